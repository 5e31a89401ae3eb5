#include "content/gesture_objects.h"

#include "framework/kolvat_events.h"
#include "input/zorlan_behaviour.h"
#include "input/zorlan_bridge.h"
#include "input/zorlan_bridge2.h"
#include "input/zorlan_interaction_delegator.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"

namespace content {

namespace {

constexpr const char* kSwipeEvent = "ZorlanSwipeEvent";
constexpr const char* kReachEvent = "ZorlanReachEvent";
constexpr const char* kPresenceEvent = "ZorlanPresenceEvent";
constexpr const char* kExperimentalEvent = "ZorlanExperimentalEvent";

// Finds or creates by name, so registration and the prefab's builder get the same event within a
// World.
kolvat::GameEvent* Event(const char* name) {
    auto& assets = engine::World::current().assets();
    if (auto* event = assets.Find<kolvat::GameEvent>(name)) return event;
    return assets.Create<kolvat::GameEvent>(name);
}

// The delegator answers the bridge's swipe and reach events.
kolvat::GameEventListener Response(const char* label, kolvat::GameEvent* event, engine::Ref<ZorlanInteractionDelegator> delegator,
                                   void (ZorlanInteractionDelegator::*handler)(const kolvat::EventData&)) {
    kolvat::GameEventListener listener;
    listener.name = label;
    listener.gameEvent = event;
    // Captured by value, because the parameters are gone when the event fires. The delegator must
    // still exist then.
    listener.eventResponse.AddListener([delegator, handler](const kolvat::EventData& data) { ((*delegator).*handler)(data); });
    return listener;
}

void BuildBridge(engine::GameObject& root) {
    root.name = "ZorlanBridge";
    auto* bridge = root.AddComponent<ZorlanBridge>();
    bridge->_onSwipeEvent = Event(kSwipeEvent);
    bridge->_onReachEvent = Event(kReachEvent);
    bridge->_onPresEvent = Event(kPresenceEvent);
    bridge->_onExpEvent = Event(kExperimentalEvent);

    engine::Ref<ZorlanInteractionDelegator> delegator = root.AddComponent<ZorlanInteractionDelegator>();
    // The list is complete before the collection wakes: events keep pointers to its listeners.
    auto* wiring = root.AddComponent<GameEventListenerCollection>();
    // Reads the event fields set above, so those assignments must come first. Presence and
    // experimental events get no listener here.
    wiring->listners.push_back(Response("Swipe", bridge->_onSwipeEvent, delegator, &ZorlanInteractionDelegator::OnSwipe));
    wiring->listners.push_back(Response("Reach", bridge->_onReachEvent, delegator, &ZorlanInteractionDelegator::OnReach));
}

}  // namespace

void RegisterGestureContent() {
    auto& assets = engine::World::current().assets();
    const std::string name(ZorlanBehaviour::zorlanBridgeResource);
    // The prefab doubles as the mark that registration is done, which lets every AddGestureObjects
    // call come through here without creating a second one.
    if (assets.Find<engine::Prefab>(name)) return;
    for (const char* event : {kSwipeEvent, kReachEvent, kPresenceEvent, kExperimentalEvent}) Event(event);
    assets.Create<engine::Prefab>(name, name, BuildBridge);
}

void AddGestureObjects(engine::GameObject& sceneRoot) {
    RegisterGestureContent();
    // Held back so both bridges wake together, after everything here is wired.
    engine::World::BuildScope scope;
    // The desktop's swipe keys reach the bridge through its module as full swipes; the bridge's own
    // A/D substitute would swipe on the steering keys.
    engine::GameObject::Create("ZorlanBridge2", &sceneRoot.transform())->AddComponent<ZorlanBridge2>()->keyboardDebug = false;
    // The bridge outlives scenes: a second one would only remove the first with an error.
    if (engine::FindObjectOfType<ZorlanBridge>(true)) return;
    auto* prefab = engine::World::current().assets().Find<engine::Prefab>(std::string(ZorlanBehaviour::zorlanBridgeResource));
    engine::Instantiate(*prefab);
}

}  // namespace content

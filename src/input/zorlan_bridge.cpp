/*
 * Passes sensor readings on as game events. Awake clears the flags, picks a provider and
 * subscribes it; from then on the OnReceive methods check that the bridge is live and subscribed
 * to that kind, fetch the record from the provider and raise the event. The public Subscribe and
 * Unsubscribe methods only switch those checks and send nothing to the provider.
 */
#include "input/zorlan_bridge.h"

#include "input/android_input_provider.h"
#include "input/editor_input_provider.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

using engine::Debug;
using engine::NativeReading;

// Defined here, where AndroidInputProvider is a complete type: the unique_ptr member needs that to
// delete it.
ZorlanBridge::ZorlanBridge() = default;
ZorlanBridge::~ZorlanBridge() = default;

IInputProvider* ZorlanBridge::inputProvider() const {
    if (_androidProvider) return _androidProvider.get();
    return _editorProvider.get();
}

void ZorlanBridge::Awake() {
    for (ZorlanBridge* other : engine::FindObjectsOfType<ZorlanBridge>()) {
        if (other == this) continue;
        engine::Destroy(&other->gameObject());
        Debug::LogError("Duplicate ZorlanBridge detected!");
    }
    engine::DontDestroyOnLoad(&gameObject());
    // Wipes any subscription made earlier, so listeners must subscribe after this Awake, for
    // instance in Start.
    isSubedToReach = isSubedToPres = isSubedToSwipe = isSubedToExpe = false;
    SetUpProvider();
    // Comes after SetUpProvider so that the receivers are in place before the provider is
    // subscribed.
    if (IInputProvider* provider = inputProvider()) provider->Subscribe();
}

void ZorlanBridge::SetUpProvider() {
    auto android = std::make_unique<AndroidInputProvider>();
    engine::NativeModule& module = android->module();
    // This probe decides the provider: without the method, the local `android` is discarded on
    // return and the keyboard component takes its place.
    if (module.HasMethod("subscribe")) {
        // The module calls back into this bridge; the callbacks go with it (owner = this).
        module.SetReceiver(NativeReading::Presence, [this] { OnReceivePresence(); }, this);
        module.SetReceiver(NativeReading::Reach, [this] { OnReceiveReach(); }, this);
        module.SetReceiver(NativeReading::Swipe, [this] { OnReceiveSwipe(); }, this);
        module.SetReceiver(NativeReading::Experimental, [this] { OnReceiveExperimental(); }, this);
        _androidProvider = std::move(android);
        return;
    }
    Debug::LogWarning("ZorlanBridge: no gesture sensor module here; the keyboard stands in (A/D swipe, Up/Down reach)");
    EditorInputProvider* editor = gameObject().AddComponent<EditorInputProvider>();
    editor->zorlanBridge = this;
    _editorProvider = editor;
}

void ZorlanBridge::OnDestroy() {
    if (IInputProvider* provider = inputProvider()) provider->Unsubscribe();
}

// Unscaled, so the cooldown also runs out while the time scale is 0.
void ZorlanBridge::Update() { _cooldownTimer += engine::Time::unscaledDeltaTime; }

// Destruction takes effect only later in the frame, so a replaced bridge can still be called until
// then.
bool ZorlanBridge::Hearing() const { return !gameObject().destroyPending() && inputProvider(); }

// ---------------------------------------------------------------- subscription flags

namespace {
void Change(bool& flag, bool to, const char* kind) {
    if (flag == to) return;
    flag = to;
    Debug::Log(std::string("ZorlanBridge: ") + (to ? "Subscribed to " : "Unsubscribed from ") + kind);
}
}  // namespace

void ZorlanBridge::SubscribeToPresence() { Change(isSubedToPres, true, "Presence"); }
void ZorlanBridge::UnsubscribeToPresence() { Change(isSubedToPres, false, "Presence"); }
void ZorlanBridge::SubscribeToReach() { Change(isSubedToReach, true, "Reach"); }
void ZorlanBridge::UnsubscribeToReach() { Change(isSubedToReach, false, "Reach"); }
void ZorlanBridge::SubscribeToSwipe() { Change(isSubedToSwipe, true, "Swipe"); }
void ZorlanBridge::UnsubscribeToSwipe() { Change(isSubedToSwipe, false, "Swipe"); }

void ZorlanBridge::SubscribeToExperimental() {
    isSubedToExpe = true;
    Debug::Log("ZorlanBridge: Subscribed to Experimental");
}

void ZorlanBridge::UnsubscribeToExperimental() {
    isSubedToExpe = false;
    Debug::Log("ZorlanBridge: Unsubscribed from Experimental");
}

// ---------------------------------------------------------------- reception

void ZorlanBridge::OnReceiveSwipe() {
    // With _cooldownMax at 0.3, a reach 0.2 s after an accepted swipe is dropped and one after 0.4
    // s passes. The timer starts at 0, so the first 0.3 s of the bridge's life are quiet too.
    if (!Hearing() || !isSubedToSwipe || _cooldownTimer < _cooldownMax) return;
    // Restarted before the event is looked at, so even a swipe with no event set silences reaches.
    _cooldownTimer = 0;
    kolvat::EventData data = inputProvider()->GetSwipeData();
    if (_onSwipeEvent) _onSwipeEvent->Raise(data);
}

void ZorlanBridge::OnReceiveReach() {
    if (!Hearing() || !isSubedToReach || _cooldownTimer < _cooldownMax) return;
    _cooldownTimer = 0;
    kolvat::EventData data = inputProvider()->GetReachData();
    if (_onReachEvent) _onReachEvent->Raise(data);
}

void ZorlanBridge::OnReceivePresence() {
    if (!Hearing() || !isSubedToPres) return;
    kolvat::EventData data = inputProvider()->GetPresenceData();
    if (!data.Data) return;  // the keyboard has no presence readings
    Debug::Log("ZorlanBridge: Presence " + data.Data->ToString());
    if (_onPresEvent) _onPresEvent->Raise(data);
}

void ZorlanBridge::OnReceiveExperimental() {
    if (!Hearing() || !isSubedToExpe) return;
    kolvat::EventData data = inputProvider()->GetExperimentalData();
    if (!data.Data) return;
    Debug::Log("ZorlanBridge: Experimental " + data.Data->ToString());
    if (_onExpEvent) _onExpEvent->Raise(data);
}

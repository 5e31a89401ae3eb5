/*
 * Finds the scene's bridge and switches its swipe flag; only subscribing warns when there is no
 * bridge.
 */
#include "input/swipe_subscription.h"

#include "input/zorlan_bridge.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace swipe_subscription {

namespace {
ZorlanBridge* Bridge(const engine::Behaviour& listener, const char* what) {
    auto* bridge = engine::FindObjectOfType<ZorlanBridge>();
    if (!bridge)
        engine::Debug::LogWarning(std::string("'") + listener.gameObject().name + "' found no ZorlanBridge to " + what +
                                  " swipes");
    return bridge;
}
}  // namespace

void Subscribe(const engine::Behaviour& listener) {
    if (ZorlanBridge* bridge = Bridge(listener, "subscribe to")) bridge->SubscribeToSwipe();
}

// The bridge keeps one flag, not a count of listeners, so a single call here stops swipes for
// every listener of that bridge.
void Unsubscribe() {
    // Nothing to tell when the bridge went first (a scene being torn down).
    if (auto* bridge = engine::FindObjectOfType<ZorlanBridge>()) bridge->UnsubscribeToSwipe();
}

}  // namespace swipe_subscription

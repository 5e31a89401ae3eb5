#pragma once
// How the swipe listeners reach the scene's subscription bridge: found by a scene search each time.
// A scene without a bridge leaves a warning naming the listener's object instead of failing.
namespace engine {
class Behaviour;
}

namespace swipe_subscription {

void Subscribe(const engine::Behaviour& listener);
void Unsubscribe();

}  // namespace swipe_subscription

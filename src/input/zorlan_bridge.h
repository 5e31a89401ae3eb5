#pragma once
// ZorlanBridge: the subscription bridge. It subscribes the sensor's module through its input provider;
// when the module reports a reading of a kind this bridge is subscribed to, it reads the full record
// through the provider and raises that kind's game event with it (EventData::Data = the record).
//
// - Swipes and reaches share one cooldown: an accepted one silences both for _cooldownMax seconds of
//   unscaled time. Presence and experimental readings have none.
// - The newest bridge wins: when created it destroys every other bridge's object, then persists
//   across scene loads (so put it on a root object).
// - A bridge whose object is being destroyed hears nothing more.
// - Where the runtime has no working sensor module, the keyboard stands in: an EditorInputProvider is
//   added to the bridge's object and used as the provider.
#include <memory>

#include "framework/kolvat_events.h"
#include "input/input_provider.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class AndroidInputProvider;
class EditorInputProvider;

class ZorlanBridge : public engine::Behaviour {
public:
    bool isSubedToReach = false;
    bool isSubedToPres = false;
    bool isSubedToSwipe = false;
    bool isSubedToExpe = false;

    // Raised per kind; set by the scene. An unset event is simply not raised.
    kolvat::GameEvent* _onPresEvent = nullptr;
    kolvat::GameEvent* _onSwipeEvent = nullptr;
    kolvat::GameEvent* _onReachEvent = nullptr;
    kolvat::GameEvent* _onExpEvent = nullptr;

    float _cooldownMax = 0.3f;
    float _cooldownTimer = 0;  // unscaled seconds since the last accepted swipe or reach

    ZorlanBridge();
    ~ZorlanBridge() override;

    // The provider in use: the native one, or the keyboard stand-in; null before Awake.
    IInputProvider* inputProvider() const;

    // Each sets or clears one flag. Presence, reach and swipe log only a real change; the experimental
    // pair always logs.
    void SubscribeToPresence();
    void UnsubscribeToPresence();
    void SubscribeToReach();
    void UnsubscribeToReach();
    void SubscribeToSwipe();
    void UnsubscribeToSwipe();
    void SubscribeToExperimental();
    void UnsubscribeToExperimental();

    // Called by the module (or the keyboard stand-in) when a reading of that kind is ready.
    void OnReceivePresence();
    void OnReceiveReach();
    void OnReceiveSwipe();
    void OnReceiveExperimental();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Hearing() const;
    void SetUpProvider();

    std::unique_ptr<AndroidInputProvider> _androidProvider;
    engine::Ref<EditorInputProvider> _editorProvider;
};

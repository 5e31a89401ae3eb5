#pragma once
// ZorlanInteractionDelegator: hands each swipe or reach record that the subscription bridge raises to
// every registered IZorlanInteractionListener, in registration order (a listener registered twice is
// called twice). Wire OnSwipe/OnReach as the responses to the bridge's swipe and reach events.
//
// - When created: the global time scale goes to 1, the scene's listeners are registered, and from then
//   on every scene load clears the list and registers the new scene's listeners.
// - A record of the wrong type is logged as an error and reaches no listener.
// - A listener that throws ends that pass; the error goes on to the caller.
// - Listeners are components; one destroyed since it registered is skipped.
// - A delegator whose object is being destroyed hands nothing on.
#include <vector>

#include "framework/kolvat_events.h"
#include "input/zorlan_interaction_listener.h"
#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

class ZorlanInteractionDelegator : public engine::Behaviour {
public:
    std::vector<engine::Ref<IZorlanInteractionListener>> interactionListeners;

    void RegisterInteractionListener(IZorlanInteractionListener* listener);
    void ClearList();
    // Every listener component on an active object, in the engine's search order.
    void RegisterBakedListeners();

    void OnReach(const kolvat::EventData& eventData);
    void OnSwipe(const kolvat::EventData& eventData);
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Event<engine::Scene, engine::LoadSceneMode>::Token _sceneLoadedToken = 0;
};

/*
 * Hands each swipe or reach event to a list of listeners. A scene search fills the list at
 * creation and again after a scene load; listeners registered in between last until the next load
 * clears them. An event is dropped when this object awaits destruction or when it carries the
 * wrong record type.
 */
#include "input/zorlan_interaction_delegator.h"

#include "input/gesture_records.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

void ZorlanInteractionDelegator::Awake() {
    // The time scale is global and outlives a scene, so a slowed or stopped clock left by the last
    // one ends here.
    engine::Time::timeScale = 1.0f;
    _sceneLoadedToken = engine::SceneManager::sceneLoaded().Subscribe(
        this, [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    RegisterBakedListeners();
}

void ZorlanInteractionDelegator::OnDestroy() { engine::SceneManager::sceneLoaded().Unsubscribe(_sceneLoadedToken); }

void ZorlanInteractionDelegator::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    // Without this, listeners that survived the load would be listed twice and hear each gesture
    // twice.
    ClearList();
    RegisterBakedListeners();
}

// Duplicates are not filtered: a listener that the scene search finds must not register itself as
// well.
void ZorlanInteractionDelegator::RegisterInteractionListener(IZorlanInteractionListener* listener) {
    interactionListeners.emplace_back(listener);
}

void ZorlanInteractionDelegator::ClearList() { interactionListeners = {}; }

void ZorlanInteractionDelegator::RegisterBakedListeners() {
    for (IZorlanInteractionListener* listener : engine::FindObjectsOfType<IZorlanInteractionListener>())
        RegisterInteractionListener(listener);
}

namespace {
template <class Record>
const Record* RecordOf(const kolvat::EventData& eventData, const char* operation) {
    // Gives null for an empty Data as well as for a record of another type, so both end in the
    // error below.
    const auto* record = dynamic_cast<const Record*>(eventData.Data.get());
    if (!record)
        engine::Debug::LogError(std::string("ZorlanInteractionDelegator.") + operation + ": invalid cast, the event carries '" +
                                eventData.ToString() + "'");
    return record;
}
}  // namespace

void ZorlanInteractionDelegator::OnSwipe(const kolvat::EventData& eventData) {
    // A delegator being replaced (it goes with its bridge) still hears the shared events until the
    // frame ends; only the live one hands them on.
    if (gameObject().destroyPending()) return;
    const SwipeData* swipe = RecordOf<SwipeData>(eventData, "OnSwipe");
    if (!swipe) return;
    // A copy: a listener may register others or clear the list while it runs.
    const auto listeners = interactionListeners;
    // Entries that give null are skipped; a listener registered during the loop first hears the
    // next event.
    for (const auto& listener : listeners)
        if (IZorlanInteractionListener* l = listener.get()) l->OnSwipe(*swipe);
}

void ZorlanInteractionDelegator::OnReach(const kolvat::EventData& eventData) {
    if (gameObject().destroyPending()) return;
    const ReachData* reach = RecordOf<ReachData>(eventData, "OnReach");
    if (!reach) return;
    const auto listeners = interactionListeners;
    for (const auto& listener : listeners)
        if (IZorlanInteractionListener* l = listener.get()) l->OnReach(*reach);
}

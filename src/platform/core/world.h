#pragma once
// World: one engine instance — the objects, scenes, routines, assets, services and the frame loop.
//
// Exactly one World exists at a time (each test and each run makes its own); the static engine
// APIs (Time, Input, SceneManager, FindObjectOfType, Destroy…) act on it. Constructing a World
// resets time, input, the random seed and every ClassWide field.
//
// One frame (Step), in this order:
//   1 input is sampled, Input-phase hooks run      7 Tweens-phase hooks
//   2 time advances                               8 LateUpdate, then Camera-phase hooks
//   3 new behaviours join; Start for unstarted     9 Render-phase hooks
//   4 fixed steps of fixedDeltaTime scaled time:   10 end-of-frame routines, EndOfFrame hooks
//     FixedUpdate, then FixedStep hooks (triggers) 11 deferred destroys, then a pending scene
//   5 Update                                         activation: old scene torn down, new one
//   6 routines and delayed calls resume              built and woken, activeSceneChanged, sceneLoaded
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/clock.h"
#include "platform/core/event.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/type_key.h"

namespace engine {

class InputSource;
class AsyncOperation;

using SceneBuilder = std::function<void(Scene)>;

// A long-lived engine system (physics, tweens, cameras, audio…) owned by the World; see World::Service.
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    enum class Phase { Input, FixedStep, Tweens, Camera, Render, EndOfFrame };
    using HookId = uint64_t;

    explicit World(std::unique_ptr<Clock> clock = std::make_unique<SimulatedClock>(), uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    // The frame loop.
    void Step();
    void StepFrames(int frames);
    // Steps until at least `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);
    Clock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> clock) { clock_ = std::move(clock); }
    void SetInputSource(std::shared_ptr<InputSource> source) { input_ = std::move(source); }
    InputSource* inputSource() const { return input_.get(); }

    // Hooks let engine systems run at their step of the frame; lower order first.
    HookId AddHook(Phase phase, std::function<void()> fn, int order = 0);
    void RemoveHook(HookId id);

    // The service of type T, created on first use. Services outlive every object of the World.
    template <class T>
    T& Service() {
        auto& slot = services_[TypeKeyOf<T>()];
        if (!slot) {
            slot = std::make_unique<T>();
            serviceOrder_.push_back(slot.get());
        }
        return static_cast<T&>(*slot);
    }
    template <class T>
    T* FindService() const {
        auto it = services_.find(TypeKeyOf<T>());
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    AssetRegistry& assets() { return assets_; }
    detail::RoutineScheduler& routines() { return routines_; }

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent);
    void Destroy(Object* object, float delay = 0);
    void DontDestroyOnLoad(GameObject* object);
    size_t objectCount() const { return objects_.size(); }
    template <class F>
    void ForEachObject(F&& fn) const {
        for (auto& o : objects_) fn(*o);
    }

    // Holds back waking (Awake/OnEnable) of everything created while it lives. When the scope
    // ends, what it held wakes in execution order, then creation order. Scopes nest.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // Delivered to every behaviour of every active object.
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);

    // Scenes (SceneManager forwards here).
    void AddToBuildList(std::string name, SceneBuilder builder);
    // Replaces the builder of a scene in the build list (adds the scene when it is not there).
    void SetSceneBuilder(const std::string& name, SceneBuilder builder);
    void ClearBuildList() { buildList_.clear(); }
    int BuildIndexOf(std::string_view name) const;
    const std::string* BuildNameAt(int index) const;
    int buildListSize() const { return static_cast<int>(buildList_.size()); }
    // Builds a scene from the build list right now, as the first scene of a run. False if unknown.
    bool LoadFirstScene(std::string_view name);
    std::shared_ptr<AsyncOperation> RequestLoad(int buildIndex, LoadSceneMode mode, bool immediate);
    Scene activeScene() const { return Scene{activeScene_}; }
    Scene persistentScene() const { return Scene{persistentScene_}; }
    bool SetActiveScene(Scene scene);
    Event<Scene, Scene>& activeSceneChanged() { return activeSceneChanged_; }
    Event<Scene, LoadSceneMode>& sceneLoaded() { return sceneLoaded_; }

    // Engine-internal (used by GameObject, Scene, SceneManager).
    struct SceneData {
        int handle;
        std::string name;
        int buildIndex;
        bool loaded;
    };
    const SceneData* FindScene(int handle) const;
    const std::vector<SceneData>& scenes() const { return scenes_; }
    std::vector<GameObject*> RootsOf(int sceneHandle) const;
    void OnComponentAttached(Component* component);
    void OnActiveChanged(GameObject& object, bool nowActive);
    void OnEnabledChanged(Behaviour& behaviour);
    bool wakingSuspended() const { return !wakeStack_.empty(); }

private:
    enum RunList { kToStart, kFixedUpdate, kUpdate, kLateUpdate, kRunLists };
    struct Hook {
        HookId id;
        Phase phase;
        int order;
        std::function<void()> fn;
    };
    struct LoadRequest {
        std::shared_ptr<AsyncOperation> op;
        int buildIndex;
        LoadSceneMode mode;
        int requestFrame;
        bool immediate;
    };

    void RunHooks(Phase phase);
    void JoinPendingBehaviours();
    template <class Call>
    void ForEachRunnable(const char* moment, RunList list, uint8_t skipBit, Call&& call);
    bool StartIfNeeded(Behaviour* b);
    void Wake(Component* component);
    void Enable(Behaviour* b);
    void Disable(Behaviour* b);
    void ProcessDestroys();
    void DestroyNow(std::vector<GameObject*> roots, std::vector<Component*> components);
    void ProcessSceneLoads();
    void ActivateScene(LoadRequest& request);
    int NewScene(std::string name, int buildIndex);

    std::unique_ptr<Clock> clock_;
    std::shared_ptr<InputSource> input_;
    std::vector<Hook> hooks_;
    std::vector<HookId> hookBatch_;  // reused every phase
    HookId lastHook_ = 0;
    std::unordered_map<TypeKey, std::unique_ptr<WorldService>> services_;  // read every frame
    std::vector<WorldService*> serviceOrder_;
    AssetRegistry assets_;
    detail::RoutineScheduler routines_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;  // sorted by execution order, then creation
    // behaviours_ without those that can be passed over for good at one step: the started ones
    // for Start, those that do not override the moment for the others. In the same order, and
    // remade from behaviours_ at the next step after it changes or a behaviour turns out not to
    // override a moment, so the frame does not visit a thousand idle behaviours four times.
    std::vector<Behaviour*> runLists_[kRunLists];
    bool runListsStale_ = true;
    const std::vector<Behaviour*>& RunListOf(RunList which);
    std::vector<Behaviour*> joining_;     // created since the last frame's step 3
    std::vector<std::vector<Component*>> wakeStack_;
    std::vector<detail::HandleTable::Handle> destroyQueue_;
    struct DelayedDestroy {
        double at;
        detail::HandleTable::Handle target;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    double fixedAccumulator_ = 0;

    std::vector<SceneData> scenes_;
    int lastSceneHandle_ = 0;
    int activeScene_ = 0;
    int persistentScene_ = 0;
    int buildingScene_ = 0;
    std::vector<std::pair<std::string, SceneBuilder>> buildList_;
    std::deque<LoadRequest> loads_;
    Event<Scene, Scene> activeSceneChanged_;
    Event<Scene, LoadSceneMode> sceneLoaded_;

    friend class GameObject;
    friend class Transform;
};

// Free functions of the object model, acting on the current World.
void Destroy(Object* object, float delay = 0);
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    if (T* t = ref.get()) Destroy(static_cast<Object*>(t), delay);
}
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::current().ForEachObject([&](const GameObject& go) {
        if (found || go.destroyPending() || (!includeInactive && !go.activeInHierarchy())) return;
        found = go.GetComponent<T>();
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::current().ForEachObject([&](const GameObject& go) {
        if (go.destroyPending() || (!includeInactive && !go.activeInHierarchy())) return;
        for (T* t : go.GetComponents<T>()) out.push_back(t);
    });
    return out;
}

}  // namespace engine

/*
 * Runs the game one frame at a time and owns its objects, scenes, hooks and services. Step()
 * samples input, advances time, starts new behaviours, runs the fixed, update and late update
 * moments with the hooks between them, and last handles destruction and scene loads. Changes asked
 * for during a frame are mostly queued: new behaviours wait in joining_, destroys in destroyQueue_
 * and loads in loads_, so that the lists being walked stay still. Waking is the exception, since a
 * component attached outside a BuildScope wakes at once. Errors thrown by a behaviour's moments
 * are logged and the frame goes on.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <cassert>

#include "platform/core/class_wide.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/math/random.h"

namespace engine {

namespace {
// The newest World sets this and clears it when destroyed; the free functions and BuildScope reach
// their World through it.
World* gCurrent = nullptr;

std::string Describe(const Component& c) { return c.TypeName() + " on '" + c.gameObject().name + "'"; }

void LogMomentError(const Component& c, const char* moment, const char* what) {
    Debug::LogError(Describe(c) + " " + moment + ": " + what);
}

// Runs one moment of one component, turning an escaped error into a log line.
template <class F>
void Guarded(const Component& c, const char* moment, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogMomentError(c, moment, e.what());
    } catch (...) {
        LogMomentError(c, moment, "unknown error");
    }
}
}  // namespace

World::World(std::unique_ptr<Clock> clock, uint64_t seed) : clock_(std::move(clock)) {
    if (gCurrent) Debug::LogError("A second engine World was created while one exists; the newest one is current");
    gCurrent = this;
    Time::Reset();
    Input::Reset();
    Application::ResetForNewWorld();
    Random::InitState(seed);
    // Class-wide state goes back to its start before the first scenes exist, so nothing from an
    // earlier World carries over into this one.
    detail::ResetAllClassWide();
    // Both scenes have build index -1 because they do not come from the build list. Objects in the
    // first survive a Single load; the second takes objects created before a scene is loaded.
    persistentScene_ = NewScene("DontDestroyOnLoad", -1);
    activeScene_ = NewScene("Untitled", -1);
}

World::~World() {
    // Tear every object down first (their OnDisable/OnDestroy may still use services), then the
    // routines, then the services in reverse order of creation.
    std::vector<GameObject*> roots;
    // Roots are enough, because DestroyNow gathers their descendants itself.
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    DestroyNow(std::move(roots), {});
    routines_.Clear();
    // Resetting one service at a time keeps the reverse order, which clearing the container would
    // not promise. Services created earlier are still there while a later one is destroyed.
    for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it)
        for (auto& [type, service] : services_)
            if (service.get() == *it) service.reset();
    services_.clear();
    detail::ResetAllClassWide();
    // A newer World may have taken over as the current one, and it must stay so.
    if (gCurrent == this) gCurrent = nullptr;
}

// Needs a World to exist; code that may run without one asks currentOrNull() instead.
World& World::current() {
    assert(gCurrent && "no engine World exists");
    return *gCurrent;
}
World* World::currentOrNull() { return gCurrent; }

// ---------------------------------------------------------------- hooks

World::HookId World::AddHook(Phase phase, std::function<void()> fn, int order) {
    Hook hook{++lastHook_, phase, order, std::move(fn)};
    // hooks_ stays sorted by phase, then order. upper_bound puts a new hook behind its equals, so
    // hooks of the same phase and order run in the order they were added: with orders 0, 0, 10 a
    // new 0 becomes the third.
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), hook, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks_.insert(at, std::move(hook));
    return lastHook_;
}

void World::RemoveHook(HookId id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(Phase phase) {
    // Run the hooks this phase had when it began: one added meanwhile (a service created inside
    // a hook) waits for the next frame, and one removed meanwhile does not run.
    hookBatch_.clear();
    // Ids are collected rather than iterators, since a hook may add or remove hooks and so move
    // the entries. hookBatch_ is one shared buffer, so a hook must not call Step() or otherwise
    // run hooks itself.
    for (const Hook& h : hooks_)
        if (h.phase == phase) hookBatch_.push_back(h.id);
    for (HookId id : hookBatch_) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;
        auto fn = it->fn;  // the hook may remove itself while it runs
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("engine system error: ") + e.what());
        }
    }
}

// ---------------------------------------------------------------- the frame

// One frame in the order world.h numbers; the engine's comments cite those step numbers.
void World::Step() {
    // Input is sampled first, so every phase of the frame reads the same state.
    const double realDelta = clock_->NextFrame(Application::targetFrameRate);
    // A long stall counts only as maximumDeltaTime: with the default of a third of a second, a 2 s
    // pause advances the game by about 0.333 s.
    const double unscaled = std::min<double>(realDelta, Time::maximumDeltaTime);
    InputState& input = Input::State();
    input.BeginFrame();
    // Time has not advanced yet, so the sum passes the time this frame is about to have. A script
    // command due at 1.0 s is therefore applied in the first frame that reaches 1.0 s, not one
    // later.
    if (input_) input_->Sample(input, Time::unscaledTimeAsDouble + unscaled);
    RunHooks(Phase::Input);

    // Time advances once for the whole frame.
    Time::unscaledDeltaTime = static_cast<float>(unscaled);
    Time::deltaTime = static_cast<float>(unscaled * Time::timeScale);
    // The running sums are kept as doubles and the float values copied from them, so that small
    // deltas are not lost to rounding as the total grows.
    Time::unscaledTimeAsDouble += unscaled;
    Time::timeAsDouble += unscaled * Time::timeScale;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::realtimeSinceStartup = static_cast<float>(clock_->Now());
    ++Time::frameCount;

    // Behaviours created since the last frame join; Start runs before their first Update.
    JoinPendingBehaviours();
    const std::vector<Behaviour*>& toStart = RunListOf(kToStart);
    // The count is taken once and Start calls only mark the lists stale, so the list being walked
    // is not rebuilt under the loop. Behaviours that a Start creates wait in joining_ for the next
    // frame.
    for (size_t i = 0, n = toStart.size(); i < n; ++i) {
        Behaviour* b = toStart[i];
        if (b && b->awoken_ && b->enabled_ && b->gameObject_->activeInHierarchy_ && !b->started_) {
            StartIfNeeded(b);
            runListsStale_ = true;
        }
    }

    // As many fixed steps as the scaled time covers; deltaTime reads fixedDeltaTime inside them.
    const float frameDelta = Time::deltaTime;
    // What the steps do not use up carries over to the next frame. With a fixed step of 0.02, two
    // frames of 0.05 s give two steps with 0.01 left, then three steps with nothing left.
    fixedAccumulator_ += static_cast<double>(frameDelta);
    const double step = Time::fixedDeltaTime;
    // The tolerance keeps rounding from pushing a step that is just due into the next frame. A
    // fixed step of zero or less runs none, where the loop would otherwise never end.
    while (step > 0 && fixedAccumulator_ >= step - 1e-7) {
        fixedAccumulator_ -= step;
        Time::inFixedTimeStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        ForEachRunnable("FixedUpdate", kFixedUpdate, Behaviour::kSkipFixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
        RunHooks(Phase::FixedStep);
        Time::inFixedTimeStep = false;
        // Put back after each step, so Update and everything after it read the frame's delta
        // again.
        Time::deltaTime = frameDelta;
    }

    ForEachRunnable("Update", kUpdate, Behaviour::kSkipUpdate, [](Behaviour* b) { b->Update(); });
    // Routines and delayed calls resume after Update, so they see this frame's state.
    routines_.ResumeFrame();
    RunHooks(Phase::Tweens);
    // LateUpdate, then cameras, so they follow where everything moved to.
    ForEachRunnable("LateUpdate", kLateUpdate, Behaviour::kSkipLateUpdate, [](Behaviour* b) { b->LateUpdate(); });
    RunHooks(Phase::Camera);
    RunHooks(Phase::Render);
    // End-of-frame waits resume after the image is drawn.
    routines_.ResumeEndOfFrame();
    RunHooks(Phase::EndOfFrame);
    // Destroys, then scene activation: nothing is deleted while the frame still walks the lists.
    for (auto& d : delayedDestroys_)
        if (Time::timeAsDouble >= d.at) {
            destroyQueue_.push_back(d.target);
            d.target = {};
        }
    // Entries queued just above had their handle cleared, and generation 0 marks them for removal.
    // Due times are in scaled time, so a timeScale of 0 also holds back delayed destroys.
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.target.generation == 0; });
    ProcessDestroys();
    ProcessSceneLoads();
}

// The quit request is checked before each frame, so a frame that asks to quit is still finished.
void World::StepFrames(int frames) {
    for (int i = 0; i < frames && !Application::quitRequested(); ++i) Step();
}

void World::StepSeconds(double seconds) {
    // Counts unscaled time, whatever timeScale is. The small allowance avoids an extra frame when
    // the sum of deltas lands just under the target: StepSeconds(1) with frames of 0.25 s runs
    // four.
    const double end = Time::unscaledTimeAsDouble + seconds - 1e-9;
    while (Time::unscaledTimeAsDouble < end && !Application::quitRequested()) Step();
}

// Rebuilds all lists together, and only when something marked them stale. They copy the order of
// behaviours_, which is by executionOrder. Disabled and inactive behaviours stay in, so switching
// them on or off needs no rebuild; the callers check that state for each one.
const std::vector<Behaviour*>& World::RunListOf(RunList which) {
    if (runListsStale_) {
        runListsStale_ = false;
        for (auto& list : runLists_) list.clear();
        for (Behaviour* b : behaviours_) {
            if (!b) continue;
            if (!b->started_) runLists_[kToStart].push_back(b);
            if (!(b->skipMoments_ & Behaviour::kSkipFixedUpdate)) runLists_[kFixedUpdate].push_back(b);
            if (!(b->skipMoments_ & Behaviour::kSkipUpdate)) runLists_[kUpdate].push_back(b);
            if (!(b->skipMoments_ & Behaviour::kSkipLateUpdate)) runLists_[kLateUpdate].push_back(b);
        }
    }
    return runLists_[which];
}

// Runs one moment on every behaviour that can take it now. State is checked just before each call,
// so a behaviour disabled by one earlier in the list is skipped in the same pass. One that throws
// is logged and the rest still run.
template <class Call>
void World::ForEachRunnable(const char* moment, RunList list, uint8_t skipBit, Call&& call) {
    // New behaviours join at step 3, destroyed ones leave at step 11: the list holds still here
    // (a remake waits for the next step).
    const std::vector<Behaviour*>& runnable = RunListOf(list);
    for (size_t i = 0, n = runnable.size(); i < n; ++i) {
        Behaviour* b = runnable[i];
        if ((b->skipMoments_ & skipBit) || !b->enabled_ || !b->gameObject_->activeInHierarchy_ || !b->awoken_) continue;
        // Reached when a behaviour was disabled or inactive at the start step and was switched on
        // later in the frame. Start still comes before its first moment, and if Start switches it
        // off again the moment is skipped.
        if (!b->started_) {
            runListsStale_ = true;
            if (!StartIfNeeded(b)) continue;
        }
        try {
            call(b);
        } catch (const std::exception& e) {
            LogMomentError(*b, moment, e.what());
        } catch (...) {
            LogMomentError(*b, moment, "unknown error");
        }
        // The bit was clear when this behaviour's turn began, so it was set during it. The next
        // rebuild leaves the behaviour out of this list.
        if (b->skipMoments_ & skipBit) runListsStale_ = true;  // it does not override this moment
    }
}

bool World::StartIfNeeded(Behaviour* b) {
    if (b->started_) return true;
    // Set before the call, so Start runs at most once, even when it throws.
    b->started_ = true;
    Guarded(*b, "Start", [&] { b->Start(); });
    return b->enabled_ && b->gameObject_->activeInHierarchy_;
}

void World::JoinPendingBehaviours() {
    if (joining_.empty()) return;
    // Taken out of the member first, which leaves joining_ empty for behaviours created from here
    // on.
    auto joining = std::move(joining_);
    joining_.clear();
    for (Behaviour* b : joining) {
        // Equal executionOrder keeps the order of joining: a new 0 added to -10, 0, 5 lands
        // between 0 and 5. The search relies on the list being sorted, so executionOrder has to be
        // settled before a behaviour joins.
        auto at = std::upper_bound(behaviours_.begin(), behaviours_.end(), b, [](const Behaviour* x, const Behaviour* y) {
            return x->executionOrder < y->executionOrder;
        });
        behaviours_.insert(at, b);
    }
    runListsStale_ = true;
}

// ---------------------------------------------------------------- waking and enabling

World::BuildScope::BuildScope() { World::current().wakeStack_.emplace_back(); }

// Ends the holding back of Awake. The list is popped before anything wakes, so once the outermost
// scope ends, a component attached inside an Awake wakes at once. The stable sort keeps the order
// of attaching among equal executionOrder values.
World::BuildScope::~BuildScope() {
    World& w = World::current();
    auto held = std::move(w.wakeStack_.back());
    w.wakeStack_.pop_back();
    // Components are only deleted at step 11 or with the World, but a scene teardown inside a
    // scope could free one: check the handle before waking.
    if (!w.wakeStack_.empty()) {
        // Nested in another scope: everything wakes together when the outermost one ends.
        auto& outer = w.wakeStack_.back();
        outer.insert(outer.end(), held.begin(), held.end());
        return;
    }
    std::stable_sort(held.begin(), held.end(),
                     [](const Component* a, const Component* b) { return a->executionOrder < b->executionOrder; });
    for (Component* c : held)
        if (detail::HandleTable::Get().Alive(c->handle())) w.Wake(c);
}

// Joining and waking are separate: a behaviour is queued for the run lists even on an inactive
// object, and gets its Awake now, at the end of the open BuildScope, or when its object becomes
// active.
void World::OnComponentAttached(Component* component) {
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        b->inWorldList_ = true;
        joining_.push_back(b);
    }
    if (!wakeStack_.empty()) {
        wakeStack_.back().push_back(component);
    } else {
        Wake(component);
    }
}

void World::Wake(Component* c) {
    // On an inactive object nothing is marked, so OnActiveChanged can wake the component later.
    if (c->awoken_ || !c->gameObject_->activeInHierarchy_) return;
    // Set before Awake runs, so a nested call cannot wake the component twice.
    c->awoken_ = true;
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    Guarded(*b, "Awake", [&] { b->Awake(); });
    // Checked again because Awake may have disabled the behaviour or deactivated its object, and
    // then OnEnable must not follow.
    if (b->enabled_ && b->gameObject_->activeInHierarchy_) Enable(b);
}

// enabledCalled_ keeps OnEnable and OnDisable strictly in turn, however often the state is
// reported. It changes before the call, so a Disable coming from inside OnEnable still runs
// OnDisable.
void World::Enable(Behaviour* b) {
    if (b->enabledCalled_) return;
    b->enabledCalled_ = true;
    Guarded(*b, "OnEnable", [&] { b->OnEnable(); });
}

void World::Disable(Behaviour* b) {
    if (!b->enabledCalled_) return;
    b->enabledCalled_ = false;
    Guarded(*b, "OnDisable", [&] { b->OnDisable(); });
}

void World::OnEnabledChanged(Behaviour& b) {
    // Before waking or on an inactive object only the enabled flag matters; Wake() and
    // OnActiveChanged() read it when their turn comes.
    if (!b.awoken_ || !b.gameObject_->activeInHierarchy_) return;
    if (b.enabled_) {
        Enable(&b);
    } else {
        Disable(&b);
    }
}

// Covers this object's own components, not its children. The size is read on every pass because a
// callback may add components.
void World::OnActiveChanged(GameObject& object, bool nowActive) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        auto* b = dynamic_cast<Behaviour*>(c);
        if (nowActive) {
            if (!c->awoken_) {
                if (!wakeStack_.empty()) {
                    wakeStack_.back().push_back(c);
                } else {
                    Wake(c);
                }
            } else if (b && b->enabled_) {
                Enable(b);
            }
        } else if (b) {
            Disable(b);
            // Deactivating the object stops the behaviour's routines; disabling only the
            // behaviour, through OnEnabledChanged, does not.
            routines_.StopAllOf(b, false);
        }
    }
}

// The flag is set first, so handlers read the new state. Disabled behaviours are told too, as long
// as they are awake and their object is active; those still waiting in joining_ are not.
void World::SendApplicationFocus(bool focused) {
    Application::isFocused = focused;
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->awoken_ && b->gameObject_->activeInHierarchy_)
            Guarded(*b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); });
    }
}

// Reaches the same behaviours as SendApplicationFocus, but stores no state of its own.
void World::SendApplicationPause(bool paused) {
    for (size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b->awoken_ && b->gameObject_->activeInHierarchy_)
            Guarded(*b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    }
}

// ---------------------------------------------------------------- objects and destruction

GameObject* World::CreateObject(std::string name, Transform* parent) {
    // A scene under construction takes the new object, even when another scene is active; 0 means
    // none is being built.
    const int scene = buildingScene_ ? buildingScene_ : activeScene_;
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

// Only records the request; the object stays usable until ProcessDestroys() at the end of the
// frame, or a scene change, deletes it. A delayed request does not mark the object as pending, so
// it can still be destroyed sooner.
void World::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Time::timeAsDouble + delay, object->handle()});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // A repeated request is dropped, so the object is not queued twice.
        if (go->destroyPending_) return;
        go->destroyPending_ = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("A Transform cannot be destroyed on its own; destroy its GameObject ('" +
                            c->gameObject().name + "')");
            return;
        }
        if (c->destroyPending_) return;
        c->destroyPending_ = true;
    }
    destroyQueue_.push_back(object->handle());
}

void World::ProcessDestroys() {
    // OnDisable and OnDestroy may ask for more destroys. Those land in the emptied member queue
    // and are handled by another pass in the same frame.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> roots;
        std::vector<Component*> components;
        for (auto h : queue) {
            // The queue holds handles, not pointers, because an object may already have gone with
            // its parent in an earlier pass.
            Object* o = detail::HandleTable::Get().Resolve(h);
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                roots.push_back(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                components.push_back(c);
            }
        }
        DestroyNow(std::move(roots), std::move(components));
    }
}

// Adds an object before its children, which gives DestroyNow its parents-first order.
static void CollectTree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* child : go.transform().children()) CollectTree(child->gameObject(), out);
}

// Works in phases so that callbacks never meet freed memory: collect all that goes, run every
// OnDisable, then every OnDestroy, take the dying out of the lists, and only then free them.
void World::DestroyNow(std::vector<GameObject*> roots, std::vector<Component*> components) {
    // A root whose ancestor also goes is covered by that ancestor.
    std::vector<GameObject*> doomed;
    for (GameObject* root : roots) {
        bool covered = false;
        // If both A and its descendant B are listed, B is skipped here and reached once through
        // A's tree.
        for (Transform* t = root->transform().parent(); t && !covered; t = t->parent())
            covered = std::find(roots.begin(), roots.end(), &t->gameObject()) != roots.end();
        if (!covered) CollectTree(*root, doomed);
    }
    for (GameObject* go : doomed) {
        go->destroyPending_ = true;
        // destroyPending_ may also be set on objects still waiting in the queue; deleting_ marks
        // just those freed by this call.
        go->deleting_ = true;
    }

    // OnDisable, then OnDestroy, parents before children.
    std::vector<Component*> dying;
    for (GameObject* go : doomed)
        for (auto& c : go->components_) dying.push_back(c.get());
    // A component whose object also goes is already in the list, and adding it again would run its
    // callbacks twice.
    for (Component* c : components)
        if (std::find(doomed.begin(), doomed.end(), c->gameObject_) == doomed.end()) dying.push_back(c);
    for (Component* c : dying)
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (b->gameObject_->activeInHierarchy_) Disable(b);
            routines_.StopAllOf(b, true);
        }
    // A behaviour that never woke gets no OnDestroy, just as it got no Awake.
    for (Component* c : dying)
        if (auto* b = dynamic_cast<Behaviour*>(c); b && b->awoken_) Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
    // OnDestroy may have started routines on the dying; stop them again.
    for (Component* c : dying)
        if (auto* b = dynamic_cast<Behaviour*>(c)) routines_.StopAllOf(b, true);

    // Leave the lists before the memory goes.
    auto dead = [&](Behaviour* b) { return std::find(dying.begin(), dying.end(), b) != dying.end(); };
    if (!dying.empty()) {
        std::erase_if(behaviours_, dead);
        // A behaviour can die before its first frame, while it still waits here to join.
        std::erase_if(joining_, dead);
        runListsStale_ = true;
        for (auto& held : wakeStack_) std::erase_if(held, [&](Component* c) {
            return std::find(dying.begin(), dying.end(), c) != dying.end();
        });
    }

    // Single components.
    for (Component* c : components) {
        if (std::find(doomed.begin(), doomed.end(), c->gameObject_) != doomed.end()) continue;
        auto& list = c->gameObject_->components_;
        // The object owns its components, so erasing the entry frees the component.
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }

    // Whole objects: detach the tops, then free everything.
    for (GameObject* go : doomed) {
        Transform& t = go->transform();
        // Only links to a parent that stays are cut; links inside a doomed tree go with the tree.
        if (t.parent_ && !t.parent_->gameObject_->destroyPending_) {
            std::erase(t.parent_->children_, &t);
            t.parent_ = nullptr;
        }
    }
    if (!doomed.empty()) {
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->deleting_; });
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works on root objects ('" + object->name + "')");
        return;
    }
    // The persistent scene is the one ActivateScene() spares in Single mode.
    object->SetSceneRecursive(persistentScene_);
}

std::vector<GameObject*> World::RootsOf(int sceneHandle) const {
    std::vector<GameObject*> out;
    // Objects already marked for destruction are left out, although they exist until the end of
    // the frame.
    for (auto& o : objects_)
        if (o->sceneHandle_ == sceneHandle && !o->transform().parent() && !o->destroyPending_) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- scenes

int World::NewScene(std::string name, int buildIndex) {
    scenes_.push_back({++lastSceneHandle_, std::move(name), buildIndex, true});
    return lastSceneHandle_;
}

const World::SceneData* World::FindScene(int handle) const {
    for (auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

void World::AddToBuildList(std::string name, SceneBuilder builder) {
    // Names must be unique, since BuildIndexOf() returns the first match and a second entry could
    // not be found by name.
    if (BuildIndexOf(name) >= 0) {
        Debug::LogError("Scene '" + name + "' is already in the build list");
        return;
    }
    buildList_.emplace_back(std::move(name), std::move(builder));
}

void World::SetSceneBuilder(const std::string& name, SceneBuilder builder) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        buildList_.emplace_back(name, std::move(builder));
    } else {
        // Replacing in place keeps the scene's build index. A load already requested stores that
        // index, so it will use the new builder.
        buildList_[index].second = std::move(builder);
    }
}

int World::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].first == name) return static_cast<int>(i);
    return -1;
}

const std::string* World::BuildNameAt(int index) const {
    if (index < 0 || index >= static_cast<int>(buildList_.size())) return nullptr;
    return &buildList_[index].first;
}

bool World::SetActiveScene(Scene scene) {
    const SceneData* data = FindScene(scene.handle);
    if (!data || !data->loaded || scene.handle == persistentScene_) return false;
    if (activeScene_ == scene.handle) return true;
    Scene previous{activeScene_};
    // Set before the event, so listeners already see the new scene as active. Choosing the scene
    // that is active already succeeds without an event.
    activeScene_ = scene.handle;
    activeSceneChanged_.Invoke(previous, scene);
    return true;
}

bool World::LoadFirstScene(std::string_view name) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return false;
    }
    LoadRequest request{std::make_shared<AsyncOperation>(), index, LoadSceneMode::Single, Time::frameCount, true};
    // Skips the load queue: the scene is built and its events sent before this returns.
    ActivateScene(request);
    return true;
}

std::shared_ptr<AsyncOperation> World::RequestLoad(int buildIndex, LoadSceneMode mode, bool immediate) {
    if (!BuildNameAt(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The caller and the queue share the operation, so the caller can follow its progress or hold
    // back the activation. The frame number lets a load that is not immediate wait for a later
    // frame.
    loads_.push_back({op, buildIndex, mode, Time::frameCount, immediate});
    return op;
}

void World::ProcessSceneLoads() {
    // One activation per frame, in the order the loads were asked for.
    for (auto& load : loads_)
        if (load.op->progress_ < 0.9f) load.op->progress_ = 0.9f;
    if (loads_.empty()) return;
    LoadRequest& front = loads_.front();
    // Asked for in frame 10, an immediate load can activate at the end of frame 10, any other at
    // the end of frame 11. A front entry whose activation is held back also holds up those behind
    // it.
    const bool ready = front.immediate || Time::frameCount > front.requestFrame;
    if (!ready || !front.op->allowSceneActivation) return;
    // Taken off the queue before it runs, because the builder or a listener may request another
    // load.
    LoadRequest request = std::move(front);
    loads_.pop_front();
    ActivateScene(request);
}

void World::ActivateScene(LoadRequest& request) {
    // Name and builder are copied, as the builder may itself change the build list.
    const std::string name = buildList_[request.buildIndex].first;
    SceneBuilder builder = buildList_[request.buildIndex].second;
    Scene previous{activeScene_};

    if (request.mode == LoadSceneMode::Single) {
        std::vector<GameObject*> roots;
        for (auto& o : objects_)
            if (o->sceneHandle_ != persistentScene_ && !o->transform().parent()) roots.push_back(o.get());
        DestroyNow(std::move(roots), {});
        // Unloaded scenes keep their data so handles to them still read a name.
        for (auto& s : scenes_)
            if (s.handle != persistentScene_) s.loaded = false;
    }

    const int handle = NewScene(name, request.buildIndex);
    // The new scene becomes active before its builder runs; an additive load leaves the active
    // scene as it was.
    if (request.mode == LoadSceneMode::Single) activeScene_ = handle;
    {
        const int outerBuilding = buildingScene_;
        buildingScene_ = handle;
        // Holds back Awake until the closing brace, so the builder can finish wiring its objects
        // together first. buildingScene_ is restored before that, so objects created in those
        // Awakes go to the outer scene being built, or else to the active one.
        BuildScope scope;
        try {
            builder(Scene{handle});
        } catch (const std::exception& e) {
            // Objects made before the error stay and still wake, and the load is reported as done.
            Debug::LogError("Building scene '" + name + "' failed: " + e.what());
        }
        buildingScene_ = outerBuilding;
    }

    // The operation is marked done before any event, so listeners see it finished. The active
    // scene change is announced first, then the load, then the operation's own completion.
    request.op->progress_ = 1;
    request.op->done_ = true;
    if (request.mode == LoadSceneMode::Single) activeSceneChanged_.Invoke(previous, Scene{handle});
    sceneLoaded_.Invoke(Scene{handle}, request.mode);
    request.op->completed.Invoke(*request.op);
}

// ---------------------------------------------------------------- free functions

void Destroy(Object* object, float delay) { World::current().Destroy(object, delay); }
void DontDestroyOnLoad(GameObject* object) { World::current().DontDestroyOnLoad(object); }

}  // namespace engine

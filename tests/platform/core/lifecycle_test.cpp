#include <gtest/gtest.h>

#include "platform/core/class_wide.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/core/recorder.h"
#include "support/test_world.h"

using namespace engine;
using testkit::Journal;
using testkit::Recorder;

TEST(Lifecycle, CreationWakesAtOnceAndFrameRunsMomentsInOrder) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t(0.02);  // one fixed step per frame
    auto* go = GameObject::Create("A");
    go->AddComponent<Recorder>(&j, "A");
    EXPECT_EQ(j.Joined(), "A:Awake A:OnEnable") << "Awake and OnEnable run before AddComponent returns";
    j.Clear();
    t.Frames(2);
    // Start comes once, ahead of the first fixed step. The second frame repeats only Fixed, Update
    // and Late.
    EXPECT_EQ(j.Joined(), "A:Start A:Fixed A:Update A:Late A:Fixed A:Update A:Late");
}

namespace {
// Spawns a Recorder on a new object during its first Update.
class Spawner : public Behaviour {
public:
    explicit Spawner(Journal* j) : journal(j) {}
    Journal* journal;
    bool spawned = false;
    void Update() override {
        journal->Add("S:Update");
        if (spawned) return;
        // Set so that later Updates return early; otherwise every frame would add another child.
        spawned = true;
        // AddComponent wakes the child inside this Update, which puts C:Awake and C:OnEnable right
        // behind S:Update in the journal.
        GameObject::Create("child")->AddComponent<Recorder>(journal, "C");
    }
};
}  // namespace

TEST(Lifecycle, ObjectCreatedDuringAFrameStartsBeforeItsFirstUpdateNextFrame) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    Time::fixedDeltaTime = 10;  // keep fixed steps out of the journal
    GameObject::Create("S")->AddComponent<Spawner>(&j);
    t.Frames(1);
    EXPECT_EQ(j.Joined(), "S:Update C:Awake C:OnEnable") << "no Update or LateUpdate before the next frame";
    j.Clear();
    t.Frames(1);
    // C:Start comes before S:Update although S is the older object: Starts that are due run ahead
    // of the frame's updates.
    EXPECT_EQ(j.Joined(), "C:Start S:Update C:Update C:Late");
}

namespace {
class Early : public Recorder {
public:
    // Set in the constructor, so the order is fixed before any moment can run. A lower number goes
    // first, and the plain Recorder keeps the default.
    Early(Journal* j, std::string id) : Recorder(j, std::move(id), true) { executionOrder = -10; }
};
}  // namespace

TEST(Lifecycle, ExecutionOrderBeatsCreationOrder) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t(1.0);  // long frames: skip the fixed steps in the journal below
    Time::fixedDeltaTime = 10;
    GameObject::Create("late")->AddComponent<Recorder>(&j, "L");
    GameObject::Create("early")->AddComponent<Early>(&j, "E");
    j.Clear();
    t.Frames(1);
    // The order applies within each moment: both Starts, then both Updates, then both LateUpdates,
    // with E in front each time.
    EXPECT_EQ(j.Joined(), "E:Start L:Start E:Update L:Update E:Late L:Late");
}

TEST(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>(&j, "C");
    t.Frames(2);
    EXPECT_TRUE(j.entries.empty()) << "a component under an inactive parent neither wakes nor runs";
    // activeSelf is the object's own flag, which nobody cleared. activeInHierarchy also depends on
    // the parent, so it is false.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // The waking was put off, not lost: activating the parent delivers it at once, with no frame
    // in between.
    EXPECT_EQ(j.Joined(), "C:Awake C:OnEnable");
    j.Clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(j.Joined(), "C:OnDisable C:OnEnable") << "Awake runs once";
}

TEST(Lifecycle, DisablingABehaviourSkipsItsUpdatesButNotItsObject) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    // The false silences the frame moments, which leaves only waking, enabling, disabling and
    // Start in the journal.
    auto* r = GameObject::Create("A")->AddComponent<Recorder>(&j, "A", false);
    r->SetEnabled(false);
    // Repeated on purpose: setting the value it already has must not send a second OnDisable.
    r->SetEnabled(false);
    t.Frames(1);
    EXPECT_EQ(j.Joined(), "A:Awake A:OnEnable A:OnDisable") << "one OnDisable, no Start while disabled";
    j.Clear();
    r->SetEnabled(true);
    t.Frames(1);
    // Start was still owed, because the behaviour was disabled before its first frame. OnEnable
    // comes from SetEnabled itself and Start from the frame after it.
    EXPECT_EQ(j.Joined(), "A:OnEnable A:Start");
}

namespace {
// Overrides LateUpdate only: the frame learns that it has no Update and passes it over from then on.
class LateOnly : public Behaviour {
public:
    LateOnly(Journal* j, std::string id) : journal(j), name(std::move(id)) {}
    void LateUpdate() override { journal->Add(name + ":Late"); }
    Journal* journal;
    std::string name;
};
}  // namespace

// The frame keeps shorter lists of whom to visit at each step; they must follow every change:
// a behaviour found to lack a moment keeps the others, one activated late still starts, one made
// later joins in its execution order, and a destroyed one is gone.
TEST(Lifecycle, EveryStepVisitsTheSameBehavioursAsTheObjectsChange) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t(1.0);
    Time::fixedDeltaTime = 10;  // no fixed steps in the journal
    GameObject::Create("late")->AddComponent<LateOnly>(&j, "L");
    auto* a = GameObject::Create("a");
    a->AddComponent<Recorder>(&j, "A");
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(&j, "H");
    t.Frames(2);
    j.Clear();
    t.Frames(1);
    EXPECT_EQ(j.Joined(), "A:Update L:Late A:Late");

    hidden->SetActive(true);
    GameObject::Create("early")->AddComponent<Early>(&j, "E");
    j.Clear();
    t.Frames(1);
    EXPECT_EQ(j.Joined(), "E:Start H:Start E:Update A:Update H:Update E:Late L:Late A:Late H:Late");

    Destroy(a);
    t.Frames(1);
    j.Clear();
    t.Frames(1);
    EXPECT_EQ(j.Joined(), "E:Update H:Update E:Late L:Late H:Late");
}

namespace {
// Notes what it can find below itself while waking: 1 if a Recorder is there, 0 if not. A value of
// -1 means Awake has not run.
struct Partner : Behaviour {
    int seenOnAwake = -1;
    void Awake() override {
        auto* other = gameObject().GetComponentInChildren<Recorder>();
        seenOnAwake = other ? 1 : 0;
    }
};
}  // namespace

TEST(Lifecycle, InstantiateBuildsTheWholeTreeBeforeAnyAwake) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    // Partner is added before Wing exists, so waking it at once, as AddComponent does outside a
    // prefab, would leave seenOnAwake at 0. Instantiate holds back Awake until this callback
    // returns, which is why "built" comes first in the journal.
    Prefab prefab("Bird", [&](GameObject& root) {
        root.AddComponent<Partner>();
        auto* wing = GameObject::Create("Wing", &root.transform());
        wing->AddComponent<Recorder>(&j, "W", false);
        j.Add("built");
    });
    auto* partner = Instantiate<Partner>(prefab, Vector3{1, 2, 3}, Quaternion::identity);
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->seenOnAwake, 1);
    EXPECT_EQ(j.Joined(), "built W:Awake W:OnEnable");
    EXPECT_EQ(partner->gameObject().name, "Bird(Clone)");
    // Wing was given no offset, so its world position equals the one passed for the root.
    EXPECT_EQ(partner->transform().GetChild(0)->position(), (Vector3{1, 2, 3}));
}

namespace {
struct Target : Behaviour {
    int hits = 0;
};
// The counter goes up before the ref is followed, so it counts the calls even when an empty target
// cuts the rest of Update short.
struct UsesTarget : Behaviour {
    Ref<Target> target;
    int updates = 0;
    void Update() override {
        ++updates;
        target->hits++;
    }
};
}  // namespace

TEST(Lifecycle, EmptyRefIsALoggedErrorAndTheFrameGoesOn) {
    testkit::TestWorld t;
    auto* user = t.Make<UsesTarget>("User");
    // Made after User, so it would get no hits if User's error ended the frame.
    auto* after = t.Make<UsesTarget>("After");
    after->target = t.Make<Target>("Target");
    t.Frames(2);
    EXPECT_EQ(user->updates, 2);
    EXPECT_EQ(after->target->hits, 2) << "later behaviours still update";
    // One error for each of the two frames: a behaviour that fails is neither disabled nor muted,
    // and its next Update runs as usual.
    EXPECT_EQ(t.log().CountLevel(LogLevel::Error), 2);
    EXPECT_TRUE(t.log().Contains("UsesTarget on 'User' Update"));
    EXPECT_TRUE(t.log().Contains("Target"));
}

namespace {
// A plain static would carry its value from one world into the next. ClassWide wraps it so that
// each world starts from the initial value, 7 for the counter and an empty ref for main.
struct Holder {
    static inline ClassWide<Ref<Target>> main;
    static inline ClassWide<int> counter{7};
};
}  // namespace

TEST(Lifecycle, ClassWideFieldsStartFromTheirInitialValuesInEveryWorld) {
    {
        testkit::TestWorld t;
        Holder::main = t.Make<Target>();
        Holder::counter = 9;
        EXPECT_TRUE(Holder::main.get());
        EXPECT_EQ(Holder::counter.get(), 9);
    }
    // The first world has ended with its block. A ref left over from it would name a Target of
    // that world.
    testkit::TestWorld t;
    EXPECT_FALSE(Holder::main.get());
    EXPECT_EQ(Holder::counter.get(), 7);
}

TEST(Lifecycle, SearchesSkipInactiveObjectsUnlessAsked) {
    testkit::TestWorld t;
    auto* root = GameObject::Create("root");
    auto* hidden = GameObject::Create("hidden", &root->transform());
    hidden->tag = "Player";
    hidden->AddComponent<Target>();
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Target>(), nullptr);
    // The flag lets inactive objects into the search. FindWithTag is called without one, so the
    // tag is found only after activation.
    EXPECT_NE(root->GetComponentInChildren<Target>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Target>(), nullptr);
    EXPECT_EQ(FindObjectsOfType<Target>(true).size(), 1u);
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Player"), hidden);
    EXPECT_EQ(GameObject::Find("hidden"), hidden);
    // The search for parents begins at the object itself, so hidden's own Target is the match.
    EXPECT_EQ(hidden->GetComponentInParent<Target>(), hidden->GetComponent<Target>());
    EXPECT_EQ(root->transform().Find("hidden"), &hidden->transform());
}

namespace {
class Shape : public Behaviour {};
class Square final : public Shape {};
class Circle final : public Shape {};
class Plain final : public Behaviour {};
struct Padding {  // puts the Shape part of Padded away from the object's start
    virtual ~Padding() = default;
    double pad[3] = {};
};
class Padded final : public Padding, public Shape {};
struct FirstService : WorldService {};
struct SecondService : WorldService {};
}  // namespace

// Final classes are found by their exact type, bases through the cast: both must find what is
// there and nothing else, however the components are mixed on the object.
TEST(Lifecycle, LookupsFindExactFinalTypesAndEverySubtypeOfABase) {
    testkit::TestWorld t;
    auto* go = GameObject::Create("mixed");
    Circle* circle = go->AddComponent<Circle>();
    Plain* plain = go->AddComponent<Plain>();
    Square* square = go->AddComponent<Square>();
    EXPECT_EQ(go->GetComponent<Square>(), square);
    EXPECT_EQ(go->GetComponent<Circle>(), circle);
    EXPECT_EQ(go->GetComponent<Plain>(), plain);
    EXPECT_EQ(go->GetComponent<Shape>(), circle) << "the first subtype in component order";
    EXPECT_EQ(go->GetComponents<Shape>(), (std::vector<Shape*>{circle, square}));
    EXPECT_EQ(go->GetComponents<Circle>(), (std::vector<Circle*>{circle}));
    EXPECT_EQ(GameObject::Create("bare")->GetComponent<Square>(), nullptr);
    EXPECT_TRUE(go->transform().isExactly<Transform>());
    EXPECT_FALSE(square->isExactly<Shape>()) << "exactly, not a base";
    for (int pass = 0; pass < 2; ++pass) {  // the second pass reads what the first one learnt
        SCOPED_TRACE(pass);
        EXPECT_EQ(go->GetComponents<Shape>(), (std::vector<Shape*>{circle, square}));
        EXPECT_EQ(go->GetComponent<Behaviour>(), circle);
        auto* other = GameObject::Create("other");
        other->AddComponent<Plain>();
        EXPECT_EQ(other->GetComponent<Shape>(), nullptr);
        Padded* padded = other->AddComponent<Padded>();
        EXPECT_EQ(other->GetComponent<Shape>(), static_cast<Shape*>(padded));
        EXPECT_EQ(other->GetComponent<Padding>(), static_cast<Padding*>(padded)) << "not a component base";
    }

    auto& first = t.world().Service<FirstService>();
    EXPECT_NE(static_cast<WorldService*>(&first), &t.world().Service<SecondService>());
    EXPECT_EQ(&t.world().Service<FirstService>(), &first);
    EXPECT_EQ(t.world().FindService<FirstService>(), &first);
}

TEST(Lifecycle, AHookAddedByAHookWaitsForItsPhaseInTheNextFrame) {
    testkit::TestWorld t;
    int renders = 0, tweens = 0;
    bool added = false;
    t.world().AddHook(World::Phase::Render, [&] {
        ++renders;
        if (!added) {
            added = true;
            t.world().AddHook(World::Phase::Tweens, [&] { ++tweens; });
            // Order -1 places this hook ahead of the one now running, and even so it has to wait
            // for the next frame.
            t.world().AddHook(World::Phase::Render, [&] { ++renders; }, -1);
        }
    });
    t.Frames(1);
    EXPECT_EQ(renders, 1) << "the first hook ran once, the new one waits";
    EXPECT_EQ(tweens, 0);
    t.Frames(1);
    // One call from the first frame plus two from the second, when both Render hooks run.
    EXPECT_EQ(renders, 3);
    EXPECT_EQ(tweens, 1);
}

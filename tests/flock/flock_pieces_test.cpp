// The small pieces around the flock: the on-screen counter on the host, the endless corridor and
// the safe spawn points.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "flock/ai_bird.h"
#include "flock/bird_flock_counter.h"
#include "flock/bird_safe_spawns.h"
#include "flock/coridor_spawnner.h"
#include "framework/zorlan_singletons.h"
#include "levels/level_controller.h"
#include "platform/core/prefab.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"
#include "content/host.h"
#include "support/test_world.h"


namespace {

using engine::Vector3;

// Runs the counter through real scene loads: Boot builds the host that carries the registry and
// the counter, FreeFlight adds a level controller for it to read, and Chase has none. The host is
// made once, in Boot, so the later scenes depend on it outliving the scene it was built in.
class CounterTest : public ::testing::Test {
protected:
    testkit::TestWorld world;

    void SetUp() override {
        engine::SceneManager::AddToBuildList("Boot", [](engine::Scene) {
            auto* host = engine::GameObject::Create("Host");
            host->AddComponent<ZorlanSingletons>();
            content::AddFlockCounter(*host);
        });
        engine::SceneManager::AddToBuildList("FreeFlight", [](engine::Scene) {
            engine::GameObject::Create("Level")->AddComponent<LevelController>();
        });
        engine::SceneManager::AddToBuildList("Chase", [](engine::Scene) { engine::GameObject::Create("Nothing"); });
        ASSERT_TRUE(world.world().LoadFirstScene("Boot"));
        world.Frames(1);
    }

    // The label is looked up by name on each call, so no pointer is held across a scene load. A
    // missing label gives a marker text instead of an empty string, so it can't pass for a cleared
    // counter.
    std::string shown() {
        engine::GameObject* label = engine::GameObject::Find("FlockCounterText");
        return label ? label->GetComponent<engine::Text>()->text : "<no label>";
    }
    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        world.Frames(2);
    }
};

TEST_F(CounterTest, ShowsTheLevelsCountAndGoalAndStartsOverWithEachScene) {
    ASSERT_TRUE(ZorlanSingletons::main->flockCounter) << "the registry finds the counter on the host";
    EXPECT_EQ(shown(), "") << "nothing to count before a level";

    Load("FreeFlight");
    EXPECT_EQ(shown(), "0 / 10") << "a level shows its goal from the start";

    LevelController& level = *LevelController::current.get();
    AIBird* bird;
    {
        engine::World::BuildScope scope;
        bird = engine::GameObject::Create("Bird")->AddComponent<AIBird>();
        bird->SetEnabled(false);
    }
    // The same bird counts three times: a pickup is counted per call, and the label follows
    // without a frame in between.
    for (int i = 0; i < 3; ++i) level.BirdPickup(*bird);
    EXPECT_EQ(shown(), "3 / 10");

    level.flockNeeded = 5;
    ZorlanSingletons::main->flockCounter->UpdateCounter();
    EXPECT_EQ(shown(), "3 / 5") << "a new goal shows as well";

    // The level reference belongs to the scene being left and is not used past this load. Coming
    // back must show 0 / 10, so neither the 3 pickups nor the goal of 5 carries over.
    Load("Chase");
    EXPECT_EQ(shown(), "") << "a scene without a level controller clears it";
    Load("FreeFlight");
    EXPECT_EQ(shown(), "0 / 10");
}

// A piece of corridor, so tests can count the live ones.
class Piece : public engine::Behaviour {};

// At 60 frames a second and a speed of 20, a piece moves a third of a unit per frame.
struct CorridorTest : ::testing::Test {
    testkit::TestWorld world{1.0 / 60.0};
    engine::Prefab* piece = nullptr;
    CoridorSpawnner* corridor = nullptr;
    engine::Transform* target = nullptr;

    void SetUp() override {
        piece = world.world().assets().Create<engine::Prefab>(
            "Piece", "Piece", [](engine::GameObject& root) { root.AddComponent<Piece>(); });
        target = &engine::GameObject::Create("Target")->transform();
        target->SetPosition({3, 0, 0});
        corridor = world.Make<CoridorSpawnner>("Corridor");
        corridor->_platforms = {piece};
        corridor->_platformSize = 10;
        corridor->_mapSpeed = 20;
        corridor->_spawnZ = 100;
        corridor->_despawnZ = -20;
        corridor->_target = target;
    }
    static size_t Live() { return engine::FindObjectsOfType<Piece>().size(); }
};

TEST_F(CorridorTest, LaysARowOfFivePiecesEveryHalfSecondAroundTheTarget) {
    int frames = 0;
    while (Live() == 0 && frames < 60) {
        world.Frames(1);
        ++frames;
    }
    EXPECT_GT(engine::Time::time, 0.5f) << "the first row once half a second has passed";
    // Half a second is 30 frames. Frame 31 ends at 0.517 s and passes the 0.525 s limit; frame 32,
    // at 0.533 s, would be too late.
    EXPECT_LT(engine::Time::time, 0.5f + 1.5f / 60);
    ASSERT_EQ(Live(), 5u);
    std::set<float> columns;
    for (Piece* p : engine::FindObjectsOfType<Piece>()) {
        columns.insert(p->transform().position().x);
        EXPECT_NEAR(p->transform().position().z, 100 - 20 / 60.f, 1e-3f) << "made at the spawn depth, moved this frame";
        EXPECT_FLOAT_EQ(p->transform().position().y, 0);
    }
    // Five columns 10 apart with the middle one on the target: 3 - 20, 3 - 10, 3, 3 + 10, 3 + 20.
    // The set also shows that no two pieces share a column.
    EXPECT_EQ(columns, (std::set<float>{-17, -7, 3, 13, 23}));
    world.Seconds(0.52);
    EXPECT_EQ(Live(), 10u);
}

TEST_F(CorridorTest, PiecesPastTheFarEdgeAreDestroyed) {
    // A piece runs 120 units at 20 per second: it lives 6 s, so about 12 rows are out at once.
    world.Seconds(30);
    const size_t live = Live();
    // 12 rows of 5 make 60; the range allows one row more or less, as a row may be due or leaving
    // at the moment of counting.
    EXPECT_GE(live, 55u);
    EXPECT_LE(live, 65u);
    // A destroyed piece must leave the corridor's list too, or the list would grow with dead
    // entries.
    EXPECT_EQ(corridor->_activePlatforms.size(), live);
    for (Piece* p : engine::FindObjectsOfType<Piece>()) EXPECT_GE(p->transform().position().z, -20);

    world.Seconds(30);
    EXPECT_NEAR(static_cast<double>(Live()), static_cast<double>(live), 5.0) << "the corridor does not grow";
}

TEST_F(CorridorTest, WithoutTemplatesNothingHappens) {
    corridor->_platforms.clear();
    world.Seconds(2);
    EXPECT_EQ(Live(), 0u);
}

TEST(BirdSafeSpawns, TheNearestActivePointWithin200UnitsElseThePointItself) {
    testkit::TestWorld world;
    BirdSafeSpawns* spawns;
    {
        // The whole tree is built inside the scope with the component added last, so the children
        // and the inactive state of Hidden are in place when the list is made.
        engine::World::BuildScope scope;
        auto* root = engine::GameObject::Create("SafeSpawns");
        root->transform().SetPosition({1000, 0, 0});  // its own place is no spawn point
        // Positions are world positions, set after parenting: A lands at the origin although its
        // parent stands at x = 1000.
        auto point = [&](const char* name, Vector3 at, engine::Transform* parent) {
            auto* go = engine::GameObject::Create(name, parent);
            go->transform().SetPosition(at);
            return go;
        };
        engine::GameObject* a = point("A", {0, 0, 0}, &root->transform());
        point("A child", {0, 0, 100}, &a->transform());
        point("B", {300, 0, 0}, &root->transform());
        point("Hidden", {150, 0, 0}, &root->transform())->SetActive(false);
        spawns = root->AddComponent<BirdSafeSpawns>();
    }
    ASSERT_EQ(BirdSafeSpawns::main.get().get(), spawns);
    EXPECT_EQ(spawns->safeSpawnList.size(), 3u) << "children at all depths, active ones only";

    struct Case {
        Vector3 from, expected;
    };
    // From {160, 0, 0} the hidden point would be 10 away, but B at 140 wins over A at 160. From
    // {0, 0, 80} the child at 20 beats its parent at 80.
    const Case cases[] = {
        {{10, 0, 0}, {0, 0, 0}},
        {{0, 0, 80}, {0, 0, 100}},
        {{160, 0, 0}, {300, 0, 0}},         // the hidden point is not offered
        {{150, 0, -250}, {150, 0, -250}},   // 250 from every point: itself
        {{500, 0, 0}, {500, 0, 0}},         // exactly 200 is not within
    };
    for (const Case& c : cases) {
        const Vector3 got = spawns->GetClosestSpawn(c.from);
        EXPECT_EQ(got, c.expected) << c.from.x << ", " << c.from.z;
    }

    auto* second = engine::GameObject::Create("Second SafeSpawns");
    // Taken before the component is added: the Ref turns false once the object is destroyed, where
    // the raw pointer would dangle.
    engine::Ref<engine::GameObject> secondRef = second;
    second->AddComponent<BirdSafeSpawns>();
    world.Frames(1);
    EXPECT_FALSE(secondRef) << "a second one removes itself";
    EXPECT_EQ(BirdSafeSpawns::main.get().get(), spawns);
}

}  // namespace

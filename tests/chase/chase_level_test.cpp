// The test course as a real level: built from its file with the game's host, flown headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "chase/flocked_chase_bird.h"
#include "content/chase/chase_scene.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "levels/save_man.h"
#include "levels/zorlan_level.h"
#include "platform/camera/camera.h"
#include "platform/core/files.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/held_meshes.h"
#include "platform/render/mesh.h"
#include "platform/ui/ui_clicks.h"
#include "platform/spline/spline.h"
#include "support/game_world.h"

namespace {

using engine::Vector3;

// Joins the text of the lines whose level is not Info, one to a row. It serves as a failure
// message: the tests count Error lines only, so a warning shows up here beside an error but fails
// nothing by itself.
std::string Problems(const engine::LogCapture& log) {
    std::string out;
    for (const auto& line : log.lines())
        if (line.level != engine::LogLevel::Info) out += line.text + "\n";
    return out;
}

// Registers "TestCourse" with a level descriptor; with `dormantWildBird` the scene also holds a
// wild bird that never spawns, so the chase runs on instead of winning at once.
void RegisterTestCourse(bool dormantWildBird) {
    // The game's own TestCourse descriptor stays; only the scene's builder gains the dormant bird.
    // Without the dormant bird the course flies with no chased birds at all.
    engine::World::current().SetSceneBuilder("TestCourse", [dormantWildBird](engine::Scene) {
        // A failed assertion in this lambda returns from the builder alone, before
        // BuildChaseScene, and the test body keeps running with no chase in the scene.
        auto text = engine::Files::ReadAll(engine::Files::AssetPath("levels/TestCourse.json"));
        ASSERT_TRUE(text);
        content::chase::CourseFile course;
        std::string error;
        ASSERT_TRUE(content::chase::ParseCourseFile(*text, "TestCourse.json", course, error)) << error;
        // The raw section, the parsed setups and the perches are separate members, and a perch
        // brings a bird of its own, so all three are emptied to leave nothing to collect.
        if (!dormantWildBird) {
            course.chasedBirds = nlohmann::json::array();
            course.chasedBirdSetups.clear();
            course.perches.clear();
        }
        content::chase::BuildChaseScene(course, "TestCourse");
        if (!dormantWildBird) return;
        // The dormant bird is parented to the chase, so it can only be added once BuildChaseScene
        // has made one. Adding it inside the builder puts it in place before the first frame.
        auto* chase = engine::FindObjectOfType<ChaseSequence>();
        auto* bird = engine::GameObject::Create("Dormant", &chase->transform());
        bird->AddComponent<FlockedChaseBird>();
        bird->AddComponent<ChasedBird>();
        bird->AddComponent<WildBirdSpawnBehaviour>()->spawnEnabled = false;
    });
}

// Starts the level and presses Play on its introduction, which holds the chase until then.
ChaseSequence& StartTestCourse(testkit::GameWorld& game) {
    // RegisterTestCourse has to be called before this, because Start builds the scene through the
    // registered builder. The checks are EXPECT and not ASSERT because ASSERT returns without a
    // value, which a function returning a reference does not allow.
    EXPECT_TRUE(game.Start("TestCourse"));
    // The introduction needs frames to appear before its button can be clicked by name, and the
    // chase needs frames after the click to get going.
    game.Frames(2);
    EXPECT_TRUE(engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"));
    game.Frames(2);
    return *ChaseSequence::main.get().get();
}

TEST(ChaseLevel, WithoutChasedBirdsItWinsSavesTheEntryAndHandsOver) {
    // With the level's panels the win hands over through onWin; without a listener it loads the
    // demo's finish scene itself.
    for (bool panelListens : {true, false}) {
        // Each pass gets its own game, so the save and the listeners of the first pass cannot
        // answer for the second.
        testkit::GameWorld game;
        RegisterTestCourse(false);
        ASSERT_TRUE(game.Start("TestCourse"));
        ASSERT_NE(engine::GameObject::FindWithTag("elevationspline"), nullptr);
        game.Frames(2);
        ChaseSequence* chase = ChaseSequence::main.get().get();
        ASSERT_NE(chase, nullptr);
        EXPECT_FALSE(chase->winned) << "the introduction holds the chase";
        ASSERT_TRUE(engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"));
        // Clear drops the listeners the level itself added, which leaves the win with nobody to
        // hand over to. The other pass adds its counter beside them. Both must happen before the
        // next frames, since with no birds the chase wins within those two.
        if (!panelListens) chase->onWin.Clear();
        int handovers = 0;
        if (panelListens) chase->onWin.Subscribe([&] { ++handovers; });
        game.Frames(2);
        EXPECT_TRUE(chase->winned);
        ASSERT_NE(engine::Camera::main(), nullptr);

        // Until the final shot the player still flies along the course.
        game.Seconds(1.5);
        ChaserPlayer& player = *ChaserPlayer::main.get().get();
        // At 10 units per second, 1.5 s of flight covers about 15 units, so 10 leaves some slack
        // and still shows that winning did not stop the player.
        EXPECT_GT(player.splineRig->splineDist, 10);
        // The reference point is taken from the spline at the rig's own place on it, so the check
        // holds wherever the player has got to. Without touch input the player should have almost
        // no sideways offset.
        const Vector3 onCourse = chase->spline->GetWorldPosition(player.splineRig->GetCurrentTF());
        EXPECT_LT(Vector3::Distance(player.transform().position(), onCourse), 0.5f);

        if (panelListens) {
            // Once the first handover has come, five more seconds give a second one, or a scene
            // change, the time to show itself.
            ASSERT_TRUE(game.RunUntil([&] { return handovers > 0; }, 5));
            game.Seconds(5);
            EXPECT_EQ(handovers, 1);
            EXPECT_EQ(game.activeScene(), "TestCourse") << "the results panel takes over";
        } else {
            ASSERT_TRUE(game.RunUntil([&] { return game.activeScene() == "_DemoLevelFinish"; }, 15));
        }
        // Nothing collected out of nothing counts as a full score of 3, unlike 0 of 3, which rates
        // 0 in the next test.
        const ZorlanSaveData::Level& entry = SaveMan::CurrentSave().GetLevel("TestCourse");
        EXPECT_EQ(entry.rating, 3) << "every one of no birds was collected";
        EXPECT_TRUE(entry.completed);
        EXPECT_EQ(entry.totalBirdsCollected, 0);
        // Won at the first frame: 2 s, then 0.5 s of the final shot before the time is taken.
        EXPECT_GT(entry.timetaken, 2.4f);
        // The expected time is 2 + 0.5 = 2.5 s, and the window leaves a few frames of room on both
        // sides. A time taken at the moment of the win would be near 0 and fall below it.
        EXPECT_LT(entry.timetaken, 2.8f);
        std::string why;
        // Only the presence of the level's name is checked here, to show that the win alone wrote
        // the file. The values read back from disk are compared in AFinishedRunKeepsTheBestRecord.
        auto saved = engine::Files::ReadAll(game.dataDir() / "zorlan.sav", &why);
        ASSERT_TRUE(saved) << why;
        EXPECT_NE(saved->find("\"TestCourse\""), std::string::npos);
        EXPECT_EQ(game.log().CountLevel(engine::LogLevel::Error), 0) << Problems(game.log());
    }
}

TEST(ChaseLevel, RatingsAndTheSavedEntryOfAFirstRun) {
    struct Case {
        int collected, max, rating;
        bool completed;
    };
    // The rating follows the share collected and not the count: 1 of 1 gives 3 stars, while 1 of 3
    // gives 1. With three birds each one is worth a star, and 0 of 3 is the case that leaves the
    // level not completed.
    for (const Case c : {Case{1, 1, 3, true}, Case{1, 3, 1, true}, Case{2, 3, 2, true}, Case{3, 3, 3, true},
                         Case{0, 3, 0, false}}) {
        // A new game for each case is what makes it a first run. With a shared save, 0 of 3 after
        // 3 of 3 would be no new best, and the newBest check below would fail.
        testkit::GameWorld game;
        RegisterTestCourse(true);
        ChaseSequence& chase = StartTestCourse(game);
        // The stats are set by hand in place of a flight. No frame runs from here to the save, so
        // the time stays at exactly 42.
        ChaseSequence::currentStats->birdsCollected = c.collected;
        ChaseSequence::currentStats->birdsMax = c.max;
        ChaseSequence::currentStats->time = 42;
        // Reporting the same bird twice must put its id in the flock once. The calls must also
        // leave birdsCollected alone, as the saved total is still expected to equal the number set
        // above.
        chase.BirdCollected("TestCourse_bird_0");
        chase.BirdCollected("TestCourse_bird_0");
        // The rating has to be worked out before saving, since the save stores the rating held in
        // currentStats.
        chase.CalculateRating();
        EXPECT_EQ(ChaseSequence::currentStats->rating, c.rating) << c.collected << " of " << c.max;
        chase.SaveStatsToDisk();
        const auto& entry = SaveMan::CurrentSave().GetLevel("TestCourse");
        EXPECT_EQ(entry.rating, c.rating);
        EXPECT_EQ(entry.completed, c.completed);
        EXPECT_EQ(entry.totalBirdsCollected, c.collected);
        EXPECT_FLOAT_EQ(entry.timetaken, 42);
        EXPECT_TRUE(ChaseSequence::currentStats->newBest) << "a first run is the level's best";
        EXPECT_EQ(std::count(SaveMan::CurrentSave().flock.birdIds.begin(), SaveMan::CurrentSave().flock.birdIds.end(),
                             "TestCourse_bird_0"),
                  1);
        EXPECT_TRUE(std::filesystem::exists(game.dataDir() / "zorlan.sav"));
    }
}

// A finished run never lowers the record: the entry keeps the best run (stars, then birds, then
// time), and `completed` once earned stays.
TEST(ChaseLevel, AFinishedRunKeepsTheBestRecord) {
    // The four saved values that make up a level's record, used both for the state before the run
    // and for the one expected after it.
    struct Entry {
        bool completed;
        int rating, birds;
        float time;
    };
    struct Case {
        const char* what;
        Entry before;
        int runBirds;  // of 3
        float runTime;
        Entry after;
        bool newBest;
    };
    // Stars decide first: 1 of 3 birds in 30 s loses to two stars in 90 s. An equal run is no new
    // best, so a tie must be broken by a strictly better time. In the last row a stored time of 0
    // means no time yet; compared as a number it would beat 70 and the run would never be
    // recorded. That row also keeps `completed` although the run earns no star.
    const Case cases[] = {
        {"worse: no bird after three stars", {true, 3, 3, 90}, 0, 60, {true, 3, 3, 90}, false},
        {"worse: fewer stars, faster", {true, 2, 2, 90}, 1, 30, {true, 2, 2, 90}, false},
        {"equal", {true, 2, 2, 90}, 2, 90, {true, 2, 2, 90}, false},
        {"same stars, slower", {true, 3, 3, 90}, 3, 120, {true, 3, 3, 90}, false},
        {"better: more stars", {true, 1, 1, 50}, 3, 120, {true, 3, 3, 120}, true},
        {"better: same stars, faster", {true, 3, 3, 90}, 3, 75, {true, 3, 3, 75}, true},
        {"no stars again, faster", {false, 0, 0, 80}, 0, 70, {false, 0, 0, 70}, true},
        {"completed by hand, no time yet", {true, 0, 0, 0}, 0, 70, {true, 0, 0, 70}, true},
    };
    for (const Case& c : cases) {
        testkit::GameWorld game;
        RegisterTestCourse(true);
        ChaseSequence& chase = StartTestCourse(game);
        // This is a reference into the live save, so the assignments below set the record that
        // SaveStatsToDisk compares the run with.
        auto& before = SaveMan::CurrentSave().GetLevel("TestCourse");
        before.completed = c.before.completed;
        before.rating = c.before.rating;
        before.totalBirdsCollected = c.before.birds;
        before.timetaken = c.before.time;
        ChaseSequence::currentStats->birdsCollected = c.runBirds;
        // With three birds in all, the stars equal the birds collected, so runBirds also gives the
        // run's rating.
        ChaseSequence::currentStats->birdsMax = 3;
        ChaseSequence::currentStats->time = c.runTime;
        chase.CalculateRating();
        chase.SaveStatsToDisk();

        // What reaches the disk is what the game reads back next time.
        const auto text = engine::Files::ReadAll(game.dataDir() / "zorlan.sav");
        ASSERT_TRUE(text) << c.what;
        ZorlanSaveData saved;
        std::string error;
        std::vector<std::string> warnings;
        ASSERT_TRUE(ZorlanSaveData::FromJson(*text, saved, error, warnings)) << error;
        const auto& entry = saved.GetLevel("TestCourse");
        EXPECT_EQ(entry.completed, c.after.completed) << c.what;
        EXPECT_EQ(entry.rating, c.after.rating) << c.what;
        EXPECT_EQ(entry.totalBirdsCollected, c.after.birds) << c.what;
        EXPECT_FLOAT_EQ(entry.timetaken, c.after.time) << c.what;
        // In this table newBest is true in exactly the rows where the record changes, so the flag
        // and the saved entry have to agree.
        EXPECT_EQ(ChaseSequence::currentStats->newBest, c.newBest) << c.what;
    }
}

TEST(ChaseLevel, AHeadlessRunFliesTheCourseAndATouchDragSteersWithinTheLane) {
    testkit::GameWorld game;
    RegisterTestCourse(true);
    ChaseSequence& chase = StartTestCourse(game);
    ChaserPlayer& player = *ChaserPlayer::main.get().get();
    const float w = static_cast<float>(engine::Screen::width());

    // A script-like session: touch in the middle, drag left, hold, drag right, hold, let go.
    struct Step {
        double at;
        float x;  // screen widths; < 0 lets go
    };
    // The times are in seconds and must rise. The finger goes down in the middle at 2 s, reaches
    // the left at 2.5 s, crosses to the right at 8 s and lifts at 14 s, which leaves 16 s of
    // flight without touch.
    const Step script[] = {{2, 0.5f}, {2.5f, 0.2f}, {6, 0.25f}, {8, 0.8f}, {12, 0.75f}, {14, -1}};
    size_t next = 0;
    bool down = false;
    float lowest = 0, highest = 0, lastDist = 0;
    double t = 0;
    while (t < 30) {
        // At most one step is played per frame, so a press and the move after it are never merged
        // into the same frame.
        if (next < std::size(script) && t >= script[next].at) {
            const Step& s = script[next++];
            if (s.x < 0) {
                game.input().PointerUp();
                down = false;
            } else if (!down) {
                game.input().PointerDown({s.x * w, 300});
                down = true;
            } else {
                game.input().PointerMove({s.x * w, 300});
            }
        }
        game.Frames(1);
        // The script's clock is kept by hand and relies on Frames(1) advancing the game by one
        // sixtieth of a second.
        t += 1.0 / 60.0;
        // The local x is the offset from the rig, which is the place in the lane, and does not
        // depend on how the course bends.
        const float x = player.transform().localPosition.x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        ASSERT_GE(player.splineRig->splineDist, lastDist);
        lastDist = player.splineRig->splineDist;

        // The camera stays behind the player, close enough to frame it.
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        const Vector3 toPlayer = player.transform().position() - camera->transform().position();
        // The first three seconds are left out to give the camera time to settle. After that the
        // dot product with the rig's forward must be positive, which means the player is ahead of
        // the camera along the course.
        if (t > 3) {
            EXPECT_LT(toPlayer.magnitude(), 15) << "at " << t;
            EXPECT_GT(Vector3::Dot(toPlayer, player.splineRig->transform().forward()), 0) << "at " << t;
        }
    }
    EXPECT_FALSE(chase.winned);
    // The nominal distance is 30 x 10 = 300 units, and 250 allows for a slower stretch.
    EXPECT_GT(lastDist, 250) << "30 s at 10 units per second";
    EXPECT_GE(lowest, -player.width);
    EXPECT_LE(highest, player.width);
    // Both extremes start at 0, so these two checks fail if the drags never move the player, which
    // the lane limits above would let through.
    EXPECT_LT(lowest, -2.5f) << "the drag reached the left of the lane";
    EXPECT_GT(highest, 2.5f) << "and the right";

    // The placeholder ground is under the course, and rays hit it.
    engine::RaycastHit hit;
    EXPECT_TRUE(engine::Physics::Raycast(player.transform().position(), Vector3::down, hit, 500));
    EXPECT_EQ(game.log().CountLevel(engine::LogLevel::Error), 0)
        << Problems(game.log());
}

}  // namespace

TEST(ChaseLevel, LeavingALevelEmptiesItsLandscapeAndTunnelMeshesAndPlayingItAgainRefillsThem) {
    testkit::GameWorld game;
    ASSERT_TRUE(game.Start("Forest_1"));
    game.Frames(2);
    auto& assets = game.world().assets();
    std::vector<engine::Mesh*> held;
    size_t vertices = 0;
    int tunnels = 0;
    // Being held is what tells the meshes this level uses from others that are merely in the
    // store. The pointers are kept to look at the same objects after leaving and again after
    // coming back.
    for (engine::Mesh* mesh : assets.FindAll<engine::Mesh>())
        if (engine::MeshHolders(*mesh) > 0) {
            held.push_back(mesh);
            vertices += mesh->vertices.size();
            // Searching with rfind from position 0 is a prefix test, and its true or false adds 1
            // or 0 to the count.
            tunnels += mesh->name.rfind("Tunnel/Forest_1/", 0) == 0;
        }
    ASSERT_GT(tunnels, 0) << "the course's tube is held by the level";
    ASSERT_GT(held.size(), static_cast<size_t>(tunnels)) << "and so is its landscape";
    // This counts held and unheld meshes alike, so that a copy made on the second visit would show
    // in the total.
    const size_t meshAssets = assets.FindAll<engine::Mesh>().size();

    ASSERT_TRUE(engine::SceneManager::LoadScene("_DemoLevelFinish"));
    game.Frames(2);
    for (const engine::Mesh* mesh : held) {
        EXPECT_EQ(engine::MeshHolders(*mesh), 0) << mesh->name;
        // Capacity is checked instead of size because clearing a vector keeps its memory, and the
        // arrays themselves have to be released.
        EXPECT_EQ(mesh->vertices.capacity() + mesh->GetTriangles(0).capacity(), 0u) << mesh->name << " kept its arrays";
    }

    ASSERT_TRUE(engine::SceneManager::LoadScene("Forest_1"));
    game.Frames(2);
    size_t again = 0;
    // The sum runs over the old pointers, so it matches only if the same mesh objects were
    // refilled. New meshes beside empty old ones would give 0 here.
    for (const engine::Mesh* mesh : held) again += mesh->vertices.size();
    EXPECT_EQ(again, vertices) << "the same meshes, filled again";
    EXPECT_EQ(assets.FindAll<engine::Mesh>().size(), meshAssets) << "no copies";
}

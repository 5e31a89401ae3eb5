/*
 * Runs scene changes frame by frame in a test world and checks what they leave behind: the active
 * scene, the surviving objects and the order of callbacks. The tests share two registered scenes,
 * load the first by name, then step frames so a requested load can take effect. Builders,
 * recorders and event handlers write to one Journal, whose joined text shows their order.
 */
#include <gtest/gtest.h>

#include "platform/core/ref.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/core/recorder.h"
#include "support/test_world.h"

using namespace engine;
using testkit::Journal;
using testkit::Recorder;

namespace {
// Two scenes whose single object records its moments.
void AddScenes(Journal& j) {
    // Registration order sets the build index: First is 0 and Second is 1, the numbers the tests
    // below rely on.
    SceneManager::AddToBuildList("First", [&j](Scene) {
        GameObject::Create("first")->AddComponent<Recorder>(&j, "F", false);
    });
    SceneManager::AddToBuildList("Second", [&j](Scene s) {
        j.Add("build " + s.name());
        GameObject::Create("second")->AddComponent<Recorder>(&j, "S", false);
    });
}
}  // namespace

TEST(Scenes, HeldBackActivationWaitsAndThenReplacesTheScene) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    AddScenes(j);
    ASSERT_TRUE(t.world().LoadFirstScene("First"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    // A Ref turns false once its object is destroyed, so it can be tested after the switch, where
    // a raw pointer would dangle.
    Ref<GameObject> first = GameObject::Find("first");
    auto* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> kept = keeper;

    SceneManager::activeSceneChanged().Subscribe([&](Scene from, Scene to) {
        j.Add("changed " + from.name() + ">" + to.name());
    });
    SceneManager::sceneLoaded().Subscribe([&](Scene s, LoadSceneMode) { j.Add("loaded " + s.name()); });

    auto op = SceneManager::LoadSceneAsync("Second");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    EXPECT_EQ(op->progress(), 0);
    t.Frames(5);
    // Progress stops at 0.9 while activation is held back; the last tenth comes with activation.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(first) << "the old scene stays while activation is held back";
    j.Clear();

    op->allowSceneActivation = true;
    t.Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    // The old scene is torn down before the new one is built, and the new object is awake and
    // enabled before either event fires. The keeper has no recorder, so it adds nothing here.
    EXPECT_EQ(j.Joined(), "F:OnDisable F:OnDestroy build Second S:Awake S:OnEnable changed First>Second loaded Second");
    j.Clear();
    t.Frames(1);
    EXPECT_EQ(j.Joined(), "S:Start") << "the new scene's objects start on the next frame";
}

TEST(Scenes, AsyncLoadTakesAtLeastOneFrameAndPlainLoadFinishesThisFrame) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    AddScenes(j);
    t.world().LoadFirstScene("First");
    static std::shared_ptr<AsyncOperation> op;  // the loader itself goes with its scene
    // The static outlives a test run; left set from a repeated run, it would stop the Loader from
    // asking.
    op.reset();
    struct Loader : Behaviour {
        void Update() override {
            // Asks once only, since Update runs again on later frames.
            if (!op) op = SceneManager::LoadSceneAsync(1);
        }
    };
    t.Make<Loader>();
    t.Frames(1);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone()) << "not on the frame it was asked for";
    t.Frames(1);
    EXPECT_TRUE(op->isDone());
    op.reset();

    EXPECT_TRUE(SceneManager::LoadScene("First"));
    t.Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
}

TEST(Scenes, UnknownScenesAreLoggedAndChangeNothing) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    AddScenes(j);
    t.world().LoadFirstScene("First");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(SceneManager::LoadScene(7));
    EXPECT_FALSE(t.world().LoadFirstScene("Nowhere"));
    t.Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    // The two calls given the name count once each; LoadScene(7) has no name to log.
    EXPECT_EQ(t.log().Count("Nowhere"), 2);
    EXPECT_EQ(SceneManager::GetBuildIndexByName("Second"), 1);
    EXPECT_EQ(SceneManager::GetSceneNameByBuildIndex(5), "");
}

TEST(Scenes, AdditiveLoadKeepsTheActiveScene) {
    Journal j;  // outlives the world, whose teardown still writes to it
    testkit::TestWorld t;
    AddScenes(j);
    t.world().LoadFirstScene("First");
    SceneManager::LoadScene("Second", LoadSceneMode::Additive);
    t.Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(GameObject::Find("second")->scene().name(), "Second");
    // Roots are counted per scene, so the object of First is not included.
    EXPECT_EQ(SceneManager::GetSceneByName("Second").GetRootGameObjects().size(), 1u);
}

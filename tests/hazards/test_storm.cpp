// The storm: its amount and what each push of it reaches, the triggers, the rain overlay, the
// lightning, the material library, and the storm level built from its course.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "audio/play_sfx_trigger.h"
#include "chase/chase_fixture.h"
#include "chase/chaser_player.h"
#include "content/chase/course_file.h"
#include "hazards/lightning_flash.h"
#include "hazards/material_lib.h"
#include "hazards/rain_overlay.h"
#include "hazards/skybox_lerp.h"
#include "hazards/storm_controller.h"
#include "hazards/storm_trigger.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_groups.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/post_process_volume.h"
#include "platform/render/render_settings.h"
#include "platform/ui/canvas_group.h"
#include "support/game_world.h"
#include "support/test_world.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vector3;

// A storm with its sky blender, woken at once; `setup` runs before it wakes.
StormController* MakeStorm(const std::function<void(StormController&)>& setup = {}) {
    // Both components are added and linked inside the scope, so the storm already has its sky
    // blender when it wakes on return.
    engine::World::BuildScope scope;
    GameObject* go = GameObject::Create("Storm");
    auto* sky = go->AddComponent<SkyboxLerp>();
    auto* storm = go->AddComponent<StormController>();
    storm->skyboxLerp = sky;
    if (setup) setup(*storm);
    return storm;
}

// Sound groups that play silence, so tests can see what is playing.
void Listen(std::initializer_list<AudioEvent> events, bool loop = false) {
    auto& groups = engine::World::current().Service<engine::SoundGroups>();
    // One second of mono silence, shared by the clips. A group that does not loop therefore falls
    // silent by itself after about a second, which matters to tests that count what is playing
    // later on.
    static const std::vector<float> silence(48000, 0.f);
    for (AudioEvent e : events) {
        engine::SoundGroupSettings settings;
        settings.variations = {engine::AudioClip::Create(std::string(ToString(e)), 48000, 1, 48000, silence)};
        settings.loop = loop;
        // The group is registered under the event's ToString name, and Playing counts by that same
        // name.
        groups.Register(std::string(ToString(e)), settings);
    }
}
int Playing(AudioEvent e) { return engine::World::current().Service<engine::SoundGroups>().PlayingCount(ToString(e)); }

// The amount moves at a steady 0.25 per second of game time, whatever the target is.
TEST(Storm, AFullStormTakesFourSecondsOfGameTimeAndHoldsWhilePaused) {
    testkit::TestWorld t;
    StormController* storm = MakeStorm();
    storm->TransitionTo(1);
    t.Seconds(1);
    const float afterOne = storm->blend;
    EXPECT_NEAR(afterOne, 0.25f, 0.01f);

    engine::Time::timeScale = 0;
    t.Seconds(3);
    engine::Time::timeScale = 1;
    // The comparison is exact, since even a tiny creep during the pause would be a fault in the
    // time source used.
    EXPECT_EQ(storm->blend, afterOne) << "a paused game holds the storm";

    // 1 s before the pause and 2.9 s after it make 3.9 s, so the amount is about 0.975.
    t.Seconds(2.9);
    EXPECT_GT(storm->blend, 0.95f);
    EXPECT_LT(storm->blend, 1) << "3.9 s of game time";
    t.Seconds(0.15);
    // 4.05 s would carry the amount past 1; the exact match shows that the last step stops on the
    // target.
    EXPECT_EQ(storm->blend, 1);
    t.Seconds(1);
    EXPECT_EQ(storm->blend, 1) << "and it stays at its target";
}

TEST(Storm, NothingMovesBeforeTheFirstTargetAndALaterTargetClearsTheSky) {
    testkit::TestWorld t;
    // The amount is set before the storm wakes, so waking has to keep it and must not take it for
    // a target.
    StormController* storm = MakeStorm([](StormController& s) { s.blend = 0.4f; });
    t.Seconds(1);
    EXPECT_FLOAT_EQ(storm->blend, 0.4f) << "no target yet";
    storm->TransitionTo(0);
    t.Seconds(1);
    // One second takes 0.25 off: 0.4 - 0.25 = 0.15. The next second would take more than is left,
    // so the amount stops at 0 and does not go negative.
    EXPECT_NEAR(storm->blend, 0.15f, 0.01f);
    t.Seconds(1);
    EXPECT_EQ(storm->blend, 0);
}

TEST(Storm, EachPushReachesTheVolumesTheSkyTheRainAndTheListeners) {
    testkit::TestWorld t;
    auto* clearSky = Material::Create("Clear Sky");
    clearSky->SetColor("_TopColor", {0.2f, 0.6f, 1, 1});
    auto* stormSky = Material::Create("Storm Sky");
    stormSky->SetColor("_TopColor", {0.2f, 0.2f, 0.3f, 1});
    engine::RenderSettings::skybox = clearSky;
    auto* clearFx = t.Make<engine::PostProcessVolume>("Clear Fog");
    auto* stormFx = t.Make<engine::PostProcessVolume>("Storm Fog");
    auto* rain = t.Make<engine::ParticleSystem>("Rain");
    // The links are made before waking because the storm pushes its starting amount as it wakes;
    // the checks before the first frame depend on that.
    StormController* storm = MakeStorm([&](StormController& s) {
        s.skyboxLerp->mat1 = clearSky;
        s.skyboxLerp->mat2 = stormSky;
        s.postFX = clearFx;
        s.stormPostFX = stormFx;
        s.rainParticles = rain;
    });
    std::vector<float> pushed;
    // The subscription comes after the wake, so the list holds just the pushes made during the
    // transition.
    storm->OnStormChanged.Subscribe([&](float v) { pushed.push_back(v); });

    // Pushed clear when it woke.
    EXPECT_FLOAT_EQ(clearFx->weight, 1);
    EXPECT_FLOAT_EQ(stormFx->weight, 0);
    EXPECT_FLOAT_EQ(rain->emission.rateOverTimeMultiplier, 0);
    // The pointer is kept to show that later pushes recolour this one copy and do not put a new
    // material in its place.
    Material* live = engine::RenderSettings::skybox.get();
    ASSERT_NE(live, nullptr);
    EXPECT_NE(live, clearSky) << "the sky is drawn from a copy";
    EXPECT_EQ(live->GetColor("_TopColor"), clearSky->GetColor("_TopColor"));

    storm->TransitionTo(1);
    // 2 s at 0.25 per second give an amount of about 0.5. The checks below use the real amount, so
    // a rounding step does not upset them.
    t.Seconds(2);
    const float amount = storm->blend;
    ASSERT_NEAR(amount, 0.5f, 0.01f);
    // The two volumes share the weight and add up to 1, so one fades out exactly as the other
    // comes in.
    EXPECT_FLOAT_EQ(clearFx->weight, 1 - amount);
    EXPECT_FLOAT_EQ(stormFx->weight, amount);
    EXPECT_FLOAT_EQ(rain->emission.rateOverTimeMultiplier, 300 * amount);
    EXPECT_EQ(engine::RenderSettings::skybox.get(), live);
    // Blue goes from 1 to 0.3, so at half a storm it should be about 0.65.
    const Color mid = Color::Lerp(clearSky->GetColor("_TopColor"), stormSky->GetColor("_TopColor"), amount);
    EXPECT_NEAR(live->GetColor("_TopColor").b, mid.b, 1e-5f);
    EXPECT_EQ(clearSky->GetColor("_TopColor"), (Color{0.2f, 0.6f, 1, 1})) << "the sky assets stay as they are";
    ASSERT_FALSE(pushed.empty());
    EXPECT_FLOAT_EQ(pushed.back(), amount);
}

TEST(Storm, TheAmountIsPushedOnlyOnFramesWhereItChanged) {
    testkit::TestWorld t;
    StormController* storm = MakeStorm();
    int pushes = 0;
    storm->OnStormChanged.Subscribe([&](float) { ++pushes; });
    t.Frames(30);
    EXPECT_EQ(pushes, 0) << "no target";
    // A target equal to the current amount leaves nothing to move, so setting it does not count as
    // a change.
    storm->TransitionTo(0);
    t.Frames(30);
    EXPECT_EQ(pushes, 0) << "a target it is already at";
    storm->TransitionTo(1);
    t.Frames(60);
    EXPECT_EQ(pushes, 60) << "one push a frame while it moves";
    // The time runs past the end of the transition on purpose: the total then shows that the
    // pushes stopped at the target.
    t.Seconds(4);
    const int all = pushes;
    // 4 s at 60 frames a second are 240 steps; one more or less may come from rounding in the last
    // step.
    EXPECT_NEAR(all, 240, 1) << "4 s at 60 frames a second";
    t.Frames(30);
    EXPECT_EQ(pushes, all) << "a held amount pushes nothing";
}

// The link between a material and its storm variant is the name alone: "leaf" is matched with
// "Materials/storm_leaf", and "bark" has no such partner.
TEST(Storm, GeometryMaterialsAreCopiedPerSceneAndBlendOnlyWhereAStormVariantExists) {
    testkit::TestWorld t;
    auto* leaf = Material::Create("leaf");
    leaf->SetColor({0.2f, 0.8f, 0.2f, 1});
    leaf->SetFloat("_Glossiness", 0.5f);
    auto* stormLeaf = Material::Create("Materials/storm_leaf");
    stormLeaf->SetColor({0.2f, 0.3f, 0.3f, 1});
    stormLeaf->SetFloat("_Glossiness", 0.1f);
    auto* bark = Material::Create("bark");  // no storm variant
    bark->SetColor({0.5f, 0.3f, 0.1f, 1});
    auto* hidden = Material::Create("hidden");

    GameObject* geometry = GameObject::Create("Geometry");
    auto renderer = [&](const char* name, std::vector<Material*> slots) {
        auto* r = GameObject::Create(name, &geometry->transform())->AddComponent<engine::MeshRenderer>();
        r->SetSharedMaterials(std::move(slots));
        return r;
    };
    // The empty slot sits between two filled ones, so a swap that skipped it without keeping its
    // index would put the bark copy in the wrong slot.
    engine::MeshRenderer* tree = renderer("Tree", {leaf, nullptr, bark});
    engine::MeshRenderer* bush = renderer("Bush", {leaf});
    engine::MeshRenderer* asleep = renderer("Asleep", {hidden});
    asleep->gameObject().SetActive(false);
    // The geometry is set before waking, because that is when the copies are made and put on the
    // renderers.
    StormController* storm = MakeStorm([&](StormController& s) { s.geometry = geometry; });

    ASSERT_EQ(storm->lerpMaterials.size(), 2u) << "one copy per source; inactive renderers are left alone";
    // The three lists run in parallel: one index stands for a copy, its source and its storm
    // variant. A missing variant is kept as null so the indexes stay aligned.
    EXPECT_EQ(storm->lerpMaterialOriginals, (std::vector<Material*>{leaf, bark}));
    EXPECT_EQ(storm->lerpMaterialStorm, (std::vector<Material*>{stormLeaf, nullptr}));
    Material* leafCopy = storm->lerpMaterials[0];
    Material* barkCopy = storm->lerpMaterials[1];
    EXPECT_NE(leafCopy, leaf);
    EXPECT_EQ(tree->sharedMaterials(), (std::vector<Material*>{leafCopy, nullptr, barkCopy})) << "the empty slot stays empty";
    EXPECT_EQ(bush->sharedMaterials(), (std::vector<Material*>{leafCopy})) << "renderers sharing a source share its copy";
    EXPECT_EQ(asleep->sharedMaterials(), (std::vector<Material*>{hidden}));

    storm->TransitionTo(1);
    t.Seconds(2);
    const float amount = storm->blend;
    // At half a storm the green is about 0.8 - 0.5 * 0.5 = 0.55 and the glossiness about 0.3.
    EXPECT_NEAR(leafCopy->color().g, 0.8f + (0.3f - 0.8f) * amount, 1e-4f);
    EXPECT_NEAR(leafCopy->GetFloat("_Glossiness"), 0.5f + (0.1f - 0.5f) * amount, 1e-4f);
    // This brings the total to 5 s, past the 4 s a full storm takes, so the colours can be
    // compared exactly.
    t.Seconds(3);
    EXPECT_EQ(leafCopy->color(), stormLeaf->color());
    EXPECT_FLOAT_EQ(leafCopy->GetFloat("_Glossiness"), 0.1f);
    EXPECT_EQ(barkCopy->color(), bark->color()) << "no storm variant: the normal look";
    EXPECT_EQ(leaf->color(), (Color{0.2f, 0.8f, 0.2f, 1})) << "the shared source is untouched";
}

TEST(Storm, ASecondControllerRemovesItselfAndLeavesTheRainToTheFirst) {
    testkit::TestWorld t;
    // The group loops so that the rain cannot end by itself; a count of 0 then means that
    // something stopped it.
    Listen({AudioEvent::Rain}, true);
    StormController* first = MakeStorm();
    AudioMan::Play(AudioEvent::Rain);
    // A Ref is used because the object is about to be destroyed: the Ref then reads as empty,
    // where a plain pointer would dangle.
    engine::Ref<StormController> second = MakeStorm();
    t.Frames(1);
    EXPECT_FALSE(second) << "its object is destroyed";
    EXPECT_EQ(StormController::main.get().get(), first);
    // The second controller's end must not run the cleanup that belongs to the first, or the rain
    // would stop in the middle of a storm.
    EXPECT_EQ(Playing(AudioEvent::Rain), 1);

    engine::Destroy(&first->gameObject());
    t.Frames(1);
    EXPECT_FALSE(StormController::main.get()) << "a destroyed main reads as empty";
    EXPECT_EQ(Playing(AudioEvent::Rain), 0) << "the storm's end stops the rain";
    // The slot is free again after the first one is destroyed, so a new controller can take it, as
    // happens when another scene is loaded.
    StormController* next = MakeStorm();
    EXPECT_EQ(StormController::main.get().get(), next);
}

TEST(Storm, ATriggerFiresOnceForThePlayerAndNeverForAnythingElse) {
    testkit::TestWorld t;
    chasetest::ChaseFixture chase;
    StormController* storm = MakeStorm();
    GameObject* box = GameObject::Create("Storm Trigger");
    box->transform().SetPosition({0, 20, 30});
    // The box is 4 deep around z = 30, so its near face is at z = 28.
    box->AddComponent<engine::BoxCollider>(Vector3{24, 24, 4})->isTrigger = true;
    auto* trigger = box->AddComponent<StormTrigger>();
    trigger->stormTarget = 0.7f;
    int fired = 0;
    trigger->onTriggered.Subscribe([&] { ++fired; });
    // Something else with a body sits inside the volume from the start.
    GameObject* stone = GameObject::Create("Stone");
    stone->transform().SetPosition({0, 20, 30});
    stone->AddComponent<engine::Rigidbody>()->isKinematic = true;
    stone->AddComponent<engine::SphereCollider>(1.f);

    // One second is enough for the stone's overlap to be reported, while the player is still short
    // of the box.
    t.Seconds(1);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(storm->usingStormTarget);
    EXPECT_TRUE(box->activeSelf());

    t.Seconds(4);  // the player flies 10 m a second
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(storm->usingStormTarget);
    EXPECT_FLOAT_EQ(storm->stormTarget, 0.7f);
    EXPECT_FALSE(box->activeSelf()) << "it deactivates itself";
    // The call goes straight to the component, past the inactive object, so the trigger has to
    // remember for itself that it has fired.
    trigger->OnTriggerEnter(*chase.player().GetComponent<engine::Collider>());
    EXPECT_EQ(fired, 1) << "it fires once";
}

TEST(Storm, TheRainOverlaySwitchesItselfOffWhenFadedAndOnAtTheNextPush) {
    testkit::TestWorld t;
    StormController* storm = MakeStorm();
    GameObject* camera = GameObject::Create("Camera");
    // The camera is turned on all three axes, so an overlay that merely inherited its parent's
    // rotation would not come out upright.
    camera->transform().SetRotation(engine::Quaternion::Euler(10, 70, 20));
    GameObject* go = GameObject::Create("Rain Overlay", &camera->transform());
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetMaterial(Material::Create("Overlay"));
    renderer->material()->SetColor({1, 1, 1, 0});
    go->AddComponent<RainOverlay>();
    // The alpha is read from the renderer afresh at each call and not kept, because it changes
    // between the checks.
    auto alpha = [&] { return renderer->material()->color().a; };

    t.Frames(1);
    EXPECT_FALSE(go->activeSelf()) << "clear: nothing to show";
    // The overlay's object is inactive here, so it cannot wake itself by its own update; the
    // storm's push has to reach it and switch it on.
    storm->TransitionTo(1);
    t.Seconds(0.5);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_LT(engine::Quaternion::Angle(go->transform().rotation(), engine::Quaternion::identity), 0.01f)
        << "upright whatever the camera does";
    // 5 s have passed since the target was set: 4 s for the storm to fill and 1 s for the overlay
    // to catch up. A full storm gives an alpha of 0.5, not 1.
    t.Seconds(4.5);
    EXPECT_NEAR(alpha(), 0.5f, 0.01f) << "it trails the storm by its 1 s fade";

    storm->TransitionTo(0);
    // The storm itself is clear after 4 s, but the overlay lags behind it and is still above the
    // cut-off.
    t.Seconds(4);
    EXPECT_TRUE(go->activeSelf()) << "still fading";
    // 5.1 s cover the storm's 4 s and the 1 s of lag.
    t.Seconds(1.1);
    EXPECT_LE(alpha(), 0.01f);
    EXPECT_FALSE(go->activeSelf());
    t.Seconds(1);
    EXPECT_FALSE(go->activeSelf()) << "no push, no overlay";

    // Switching off must not drop the subscription, or the overlay would stay dark in a second
    // storm.
    storm->TransitionTo(1);
    t.Seconds(0.5);
    EXPECT_TRUE(go->activeSelf()) << "the pushes show it again";
    EXPECT_GT(alpha(), 0.01f);
}

TEST(Storm, TheOverlayGoesOffAtOneHundredthOfAlphaAndNotAbove) {
    struct Case {
        float alpha;
        bool staysOn;
    };
    for (const Case c : {Case{0.011f, true}, Case{0.01f, false}, Case{0, false}}) {
        // Each case gets its own world. No storm is made in it, so no push switches the overlay on
        // again or drives the alpha away from the value under test.
        testkit::TestWorld t;
        auto* renderer = t.Make<engine::MeshRenderer>("Rain Overlay");
        renderer->SetMaterial(Material::Create("Overlay"));
        renderer->material()->SetColor({1, 1, 1, c.alpha});
        renderer->gameObject().AddComponent<RainOverlay>();
        t.Frames(2);
        EXPECT_EQ(renderer->gameObject().activeSelf(), c.staysOn) << c.alpha;
    }
}

TEST(Storm, TheFlashFadesOverOneSecondAndTheThunderFollowsTwoSecondsAfterIt) {
    // Frames of 0.25 s make the fade land on exact points of its curve.
    testkit::TestWorld t(0.25);
    Listen({AudioEvent::Lightning_Flash});
    GameObject* canvas = GameObject::Create("Storm Canvas");
    GameObject* image = GameObject::Create("Flash", &canvas->transform());
    auto* group = image->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    // The image and its canvas both start inactive, so DoFlash has to activate the two of them for
    // the flash to be seen.
    image->SetActive(false);
    auto* lightning = canvas->AddComponent<LightningFlash>();
    lightning->flash = group;
    canvas->SetActive(false);
    t.Frames(1);  // a flash strikes during a frame: its first step counts that frame's time

    lightning->DoFlash();
    EXPECT_TRUE(canvas->activeSelf() && image->activeSelf());
    // 1 - (3t² - 2t³) at t = 0, 0.25, 0.5, …
    const std::vector<float> expected{1, 0.84375f, 0.5f, 0.15625f, 0, 0, 0, 0};
    // The alpha is read before each step, so entry n belongs to n * 0.25 s. At 0.25 s the curve
    // gives 1 - (0.1875 - 0.03125) = 0.84375. The eight entries reach 1.75 s, and the step after
    // the last one brings the time to 2 s, when the thunder is due.
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        EXPECT_NEAR(group->alpha, expected[frame], 1e-5f) << "at " << frame * 0.25f << " s";
        EXPECT_EQ(Playing(AudioEvent::Lightning_Flash), 0) << "no thunder before 2 s, at " << frame * 0.25f << " s";
        t.Frames(1);
    }
    EXPECT_EQ(Playing(AudioEvent::Lightning_Flash), 1) << "thunder at 2 s";
    // Half a second later the one-second clip is still sounding, so a count of 1 rules out a
    // second thunder as well as an early stop.
    t.Frames(2);
    EXPECT_EQ(Playing(AudioEvent::Lightning_Flash), 1) << "once";
}

TEST(Storm, TheLibraryFindsEachVariantByItsName) {
    testkit::TestWorld t;
    auto* rock = Material::Create("Materials/rock");
    auto* stormRock = Material::Create("Materials/storm_rock");
    auto* moss = Material::Create("moss");  // not in the folder: its name counts as it is
    auto* stormMoss = Material::Create("Materials/storm_moss");
    // Both "storm_" parts are cut from this name, while "stormy_" stays because its "storm" is not
    // followed by an underscore.
    auto* odd = Material::Create("stormy_storm_storm_fern");
    struct Case {
        Material* material;
        Material* storm;
        Material* normal;
        std::string normalPath;
    };
    // A storm material has no storm variant of its own, so asking for one gives null and not the
    // material itself. The normal of storm_moss is null too: the lookup goes to "Materials/moss",
    // and the plain "moss" made above is not under that path.
    for (const Case& c : {Case{rock, stormRock, rock, "Materials/rock"}, Case{stormRock, nullptr, rock, "Materials/rock"},
                          Case{moss, stormMoss, nullptr, "Materials/moss"},
                          Case{stormMoss, nullptr, nullptr, "Materials/moss"},
                          Case{odd, nullptr, nullptr, "Materials/stormy_fern"}}) {
        EXPECT_EQ(MaterialLib::GetStormOrNormalMat(c.material, true), c.storm) << c.material->name;
        EXPECT_EQ(MaterialLib::GetStormOrNormalMat(c.material, false), c.normal) << c.material->name;
        EXPECT_EQ(MaterialLib::NormalPath(c.material->name), c.normalPath);
    }
    EXPECT_EQ(MaterialLib::GetStormOrNormalMat(nullptr, true), nullptr);
    auto* lib = t.Make<MaterialLib>("Library");
    // The member functions give the same answers as the static lookup.
    EXPECT_EQ(lib->GetStormMat(rock), stormRock);
    EXPECT_EQ(lib->GetNormalMat(stormRock), rock);
    EXPECT_EQ(lib->GetProperties(nullptr), nullptr) << "nothing fills the shader records";
}

TEST(Storm, ACourseMarksItsLightningOnStormTriggersOnly) {
    using json = nlohmann::json;
    struct Case {
        json trigger;
        // For a rejected case this is a part of the message that has to appear, not the whole of
        // it.
        std::string error;  // empty: accepted
        bool lightning = false;
    };
    // The cases cover a flag that is given, one left out, which reads as false, a number in place
    // of a boolean, and the flag on a trigger of another type. The last two are rejected.
    const std::vector<Case> cases{
        {{{"type", "storm"}, {"at", 0.5}, {"lightning", true}}, "", true},
        {{{"type", "storm"}, {"at", 0.5}}, "", false},
        {{{"type", "storm"}, {"at", 0.5}, {"lightning", 1}}, "triggers[0].lightning"},
        {{{"type", "sound"}, {"at", 0.5}, {"soundGroup", "Rain"}, {"lightning", true}},
         "triggers[0].lightning: not a member of a \"sound\" trigger"},
    };
    testkit::TestWorld t;
    for (const Case& c : cases) {
        // Apart from the trigger the document is the same in each case, so a rejection comes from
        // the trigger. It is the single entry of its list, hence index 0 in the errors.
        json doc = {{"course", {{"points", {{0, 20, 0}, {0, 20, 100}, {0, 20, 200}, {0, 20, 300}}}}},
                    {"splineSpeed", 10},
                    {"triggers", {c.trigger}}};
        content::chase::CourseFile course;
        std::string error;
        const bool ok = content::chase::ParseCourseFile(doc.dump(), "assets/levels/Test.json", course, error);
        if (c.error.empty()) {
            // Parsing must have succeeded before triggers[0] is read on the next line.
            ASSERT_TRUE(ok) << error;
            EXPECT_EQ(course.triggers[0].lightning, c.lightning) << c.trigger.dump();
        } else {
            EXPECT_FALSE(ok) << c.trigger.dump();
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// ---- The storm level, built from its course ----

struct StormLevel : ::testing::Test {
    testkit::GameWorld game;
    // A fatal failure here keeps gtest from running the test body, so the tests can rely on a
    // started level and a live storm.
    void SetUp() override {
        ASSERT_TRUE(game.Start("Storm_1"));
        game.Frames(3);
        ASSERT_TRUE(StormController::main.get());
    }
    // It dereferences main without a check, which holds because SetUp has asserted it.
    StormController& storm() { return *StormController::main.get(); }
};

TEST_F(StormLevel, ItStartsClearWithItsStormReadyOverTheScenery) {
    EXPECT_EQ(storm().blend, 0);
    EXPECT_FALSE(storm().usingStormTarget);
    ASSERT_TRUE(storm().postFX && storm().stormPostFX && storm().skyboxLerp && storm().rainParticles);
    EXPECT_EQ(storm().postFX->gameObject().name, "Biome Fog");
    EXPECT_FLOAT_EQ(storm().postFX->weight, 1);
    EXPECT_FLOAT_EQ(storm().stormPostFX->weight, 0);
    EXPECT_EQ(storm().rainParticles->particleCount(), 0) << "no rain in clear weather";
    Material* sky = engine::RenderSettings::skybox.get();
    // The sky being drawn and the blender's own material must be one object, or blending would
    // change something that is not on screen.
    EXPECT_EQ(sky, storm().skyboxLerp->currentMat);
    EXPECT_EQ(sky->GetColor("_TopColor"), storm().skyboxLerp->mat1->GetColor("_TopColor")) << "the clear sky";
    // The two skies have to differ, or the check above would pass for a stormy sky as well.
    EXPECT_NE(storm().skyboxLerp->mat1->GetColor("_TopColor"), storm().skyboxLerp->mat2->GetColor("_TopColor"));

    // The scenery draws with the blend's copies, and its material has a storm variant.
    ASSERT_TRUE(storm().geometry);
    EXPECT_EQ(storm().geometry->name, "Terrain");
    // The lists are indexed at 0 below, so an empty one has to end the test here.
    ASSERT_FALSE(storm().lerpMaterials.empty());
    EXPECT_NE(storm().lerpMaterialStorm[0], nullptr);
    auto* chunk = storm().geometry->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_TRUE(chunk);
    EXPECT_EQ(chunk->sharedMaterial(), storm().lerpMaterials[0]);
    // At an amount of 0 the copy must look like its source, so the swap at waking cannot be seen.
    EXPECT_EQ(storm().lerpMaterials[0]->color(), storm().lerpMaterialOriginals[0]->color()) << "clear colours";
}

TEST_F(StormLevel, ItsTriggersSetTheTargetsAndTheLightningOnesFlashInsteadOfASoundTrigger) {
    for (PlaySFXTrigger* sound : engine::FindObjectsOfType<PlaySFXTrigger>())
        EXPECT_NE(sound->soundGroupName, "Lightning_Flash") << "the thunder comes with the flash, not twice";
    std::vector<StormTrigger*> triggers = engine::FindObjectsOfType<StormTrigger>();
    // Three triggers are the least this test accepts; front and back are read below, so the list
    // must not be empty.
    ASSERT_GE(triggers.size(), 3u);
    auto* flash = engine::FindObjectOfType<LightningFlash>();
    ASSERT_TRUE(flash && flash->flash);
    EXPECT_FALSE(flash->flash->gameObject().activeSelf()) << "no flash before the first lightning";

    engine::Collider& player = *engine::FindObjectOfType<ChaserPlayer>(true)->GetComponent<engine::Collider>();
    std::vector<float> targets;
    int flashes = 0;
    // The triggers are fired by hand in the order they were found. The first and last targets are
    // compared afterwards, so this order has to match the course.
    for (StormTrigger* trigger : triggers) {
        // A lightning trigger is known by having a listener, the one that starts the flash. This
        // is read before firing.
        const bool lightning = trigger->onTriggered.HasListeners();
        flashes += lightning;
        trigger->OnTriggerEnter(player);
        targets.push_back(storm().stormTarget);
        if (lightning) {
            // No frame has run since the call, so the flash is still at full strength and has not
            // begun to fade.
            EXPECT_FLOAT_EQ(flash->flash->alpha, 1) << trigger->gameObject().name;
        }
        game.Frames(1);
    }
    EXPECT_GE(flashes, 2) << "lightning in the storm";
    EXPECT_EQ(targets.front(), 0.6f);
    EXPECT_EQ(targets.back(), 1.0f);
}

// The limit is strict: 0.5 keeps the jungle and 0.51 brings the storm. No frame runs between the
// call and the checks, so the ambience follows the target at once and does not wait for the amount
// to get there.
TEST_F(StormLevel, OnlyATargetAboveHalfBringsTheStormAmbience) {
    struct Case {
        float target;
        const char* ambience;
    };
    for (const Case c : {Case{0.5f, "jungle"}, Case{0.51f, "storm"}, Case{0, "jungle"}, Case{1, "storm"}}) {
        const std::string line = std::string("crossfade ") + c.ambience;
        // The log keeps the lines of earlier cases, so the counts are taken first and compared by
        // difference. Together they show one crossfade to the expected ambience and none to
        // another.
        const int before = game.log().Count(line), others = game.log().Count("crossfade");
        storm().TransitionTo(c.target);
        EXPECT_EQ(game.log().Count(line), before + 1) << c.target;
        EXPECT_EQ(game.log().Count("crossfade"), others + 1) << c.target;
    }
}

}  // namespace

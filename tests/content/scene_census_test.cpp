// Every scene of the build list, built as the game builds it, against the table of what it must
// hold: the component types a player or the game relies on, and how many. A component that exists
// but is not placed in the scenes that need it fails here; so does one placed but left unwired.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "audio/chase_ambient_sounds.h"
#include "chase/chase_hud.h"
#include "chase/chase_sequence.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/roll_burd_roll.h"
#include "chase/smoke_boost_ring.h"
#include "content/chase/course_file.h"
#include "flight/barrel_roll_fx_controller.h"
#include "flight/burst_ring_fx.h"
#include "flight/flying_bird_animator.h"
#include "flock/flock_checkpoint.h"
#include "hazards/hazard_system.h"
#include "hazards/large_tunnel_fx_controller.h"
#include "hazards/obstacle_hit.h"
#include "hazards/simple_passive_hazard.h"
#include "hazards/small_tunnel_controller.h"
#include "hazards/storm_controller.h"
#include "hazards/storm_trigger.h"
#include "hazards/tunnel_segments.h"
#include "flight/hero_bird_camera_controller.h"
#include "framework/zorlan_singletons.h"
#include "levels/level_controller.h"
#include "levels/level_finish.h"
#include "levels/level_result_screen.h"
#include "levels/cutscene_skip.h"
#include "levels/scene_loaders.h"
#include "levels/simple_cutscene.h"
#include "platform/animation/timeline_player.h"
#include "levelselect/level_select_controller.h"
#include "ui/credits_scroller.h"
#include "ui/title_menu_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/files.h"
#include "platform/core/game_object.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "render/culling_group_system.h"
#include "render/simple_distance_culling.h"
#include "support/game_world.h"

namespace {

using content::chase::CourseFile;

// One line of the census: a component type, the name printed when it fails, and the allowed count.
struct Row {
    std::type_index type;
    std::string name;
    int min, max;  // inclusive
};
template <class T>
Row Exactly(int n, std::string name) {
    return {typeid(T), std::move(name), n, n};
}
// 1 << 30 stands for "no upper limit" and still fits in an int.
template <class T>
Row AtLeast(int n, std::string name) {
    return {typeid(T), std::move(name), n, 1 << 30};
}

// Components of every object of the active scene, inactive ones included, by exact type.
std::map<std::type_index, int> Census(std::vector<engine::Component*>& all) {
    // Appends to all without clearing it, so the caller passes an empty vector. The pointers
    // belong to the scene and are valid only while its world lives.
    std::map<std::type_index, int> counts;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (engine::Component* c : root->GetComponentsInChildren<engine::Component>(true)) {
            // typeid of the object gives its most derived type. A subclass is counted under its
            // own type and adds nothing to its base, so a row must name the exact class that is
            // placed.
            ++counts[typeid(*c)];
            all.push_back(c);
        }
    return counts;
}

// False means either that there is no such file or that the parser refused it; the error text is
// dropped. A scene whose course is refused is therefore looked up in the fixed table and reported
// as missing from it. Call this while a GameWorld is alive, because the parser looks bird kinds up
// in the assets.
bool ReadCourse(const std::string& scene, CourseFile& course) {
    const auto text = engine::Files::ReadAll(engine::Files::AssetPath("levels/" + scene + ".json"));
    if (!text) return false;
    std::string error;
    return content::chase::ParseCourseFile(*text, scene, course, error);
}

// What a chase level holds, from its course file.
std::vector<Row> ChaseRows(const CourseFile& c) {
    // Perched birds are ChasedBird components too. With 3 setups and 1 perch, birds is 4, and the
    // rows for BurstRingFX and BarrelRollFXController expect 5, one more for the player.
    const int birds = static_cast<int>(c.chasedBirdSetups.size() + c.perches.size());
    // A bird with boostRing set carries a SmokeBoostRing of its own, which is added to the rings
    // listed in the course.
    const int ringsOnBirds = static_cast<int>(std::count_if(c.chasedBirdSetups.begin(), c.chasedBirdSetups.end(),
                                                            [](const auto& b) { return b.boostRing; }));
    auto triggers = [&](auto type) {
        return static_cast<int>(std::count_if(c.triggers.begin(), c.triggers.end(), [&](const auto& t) { return t.type == type; }));
    };
    using Trigger = content::chase::TriggerSetup::Type;
    // Storm triggers share one controller: three triggers give 3 StormTrigger and 1
    // StormController, and no triggers give 0 of both.
    const int storms = triggers(Trigger::Storm);
    // The counts come from the parsed course, so editing a level needs no change here. Fixed
    // numbers are for parts that a chase level holds whatever its course says. Hazards and bushes
    // each bring one ObstacleHit, so that row is their sum.
    return {
        Exactly<ChaseSequence>(1, "ChaseSequence"),
        Exactly<ChaserPlayer>(1, "ChaserPlayer"),
        Exactly<RollBurdRoll>(1, "RollBurdRoll"),
        Exactly<ChaseSequenceCam>(1, "ChaseSequenceCam"),
        Exactly<ChasedBird>(birds, "ChasedBird"),
        Exactly<SmallTunnelController>(1, "SmallTunnelController"),
        Exactly<LargeTunnelFXController>(1, "LargeTunnelFXController"),
        Exactly<TunnelSegments>(2, "TunnelSegments"),
        Exactly<BurstRingFX>(birds + 1, "BurstRingFX"),
        Exactly<BarrelRollFXController>(birds + 1, "BarrelRollFXController"),
        Exactly<WindAmbientSound>(1, "WindAmbientSound"),
        Exactly<ContrailAmbienceSound>(1, "ContrailAmbienceSound"),
        Exactly<HazardSystem>(static_cast<int>(c.hazards.size()), "HazardSystem"),
        Exactly<SimplePassiveHazard>(static_cast<int>(c.bushes.size()), "SimplePassiveHazard"),
        Exactly<ObstacleHit>(static_cast<int>(c.hazards.size() + c.bushes.size()), "ObstacleHit"),
        Exactly<SmokeBoostRing>(static_cast<int>(c.rings.size()) + ringsOnBirds, "SmokeBoostRing"),
        Exactly<FlockCheckpoint>(static_cast<int>(c.checkpoints.size()), "FlockCheckpoint"),
        Exactly<LevelFinish>(triggers(Trigger::Finish), "LevelFinish"),
        Exactly<StormTrigger>(storms, "StormTrigger"),
        Exactly<StormController>(storms > 0 ? 1 : 0, "StormController"),
        Exactly<CullingGroupSystem>(1, "CullingGroupSystem"),
        Exactly<SimpleCullingSystem>(1, "SimpleCullingSystem"),
        AtLeast<SimpleDistanceCulling>(1, "SimpleDistanceCulling"),
        Exactly<ChaseHUD>(1, "ChaseHUD"),
    };
}

// Uses dynamic_cast, so unlike the census it finds subclasses as well. The order of the input is
// kept, and the returned pointers are borrowed.
template <class T>
std::vector<T*> Of(const std::vector<engine::Component*>& all) {
    std::vector<T*> out;
    for (engine::Component* c : all)
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

// A null material gives false, so callers can pass an unset reference directly. The match on the
// shader name is case-sensitive.
bool IsTunnelMaterial(const engine::Material* m) { return m && m->shaderName().find("Tunnel") != std::string::npos; }

// The references the effects only work through.
void ExpectChaseWiring(const std::vector<engine::Component*>& all) {
    for (ChaserPlayer* player : Of<ChaserPlayer>(all)) {
        FlyingBirdAnimator* anim = player->birdAnim.get();
        // Fatal because the next line reads through it. It leaves this function, so the remaining
        // wiring checks are skipped, while the caller still compares the counts.
        ASSERT_TRUE(anim);
        EXPECT_TRUE(anim->burstFX && anim->barrelRollFX && anim->sideTurnTransform) << "player's trick effects";
        // The glow is tested before its material is read, so an unset reference is a failed check
        // and not a crash.
        EXPECT_TRUE(player->trickModeGlow && IsTunnelMaterial(player->trickModeGlow->sharedMaterial())) << "tunnel glow";
        for (SmallTunnelController* small : Of<SmallTunnelController>(all)) {
            EXPECT_TRUE(IsTunnelMaterial(small->_tunnelMat_Small));
            // Both sides must refer to the same record; a tunnel wired to another one would show a
            // range the player does not have.
            EXPECT_EQ(small->_boostRange, player->_boostDataSO) << "the tunnel shows the player's record";
        }
    }
    for (LargeTunnelFXController* large : Of<LargeTunnelFXController>(all)) EXPECT_TRUE(IsTunnelMaterial(large->_tunnelMat_Large));
    for (ChasedBird* bird : Of<ChasedBird>(all)) {
        // Adds the bird's name to failures inside this loop, since the conditions alone do not
        // tell which bird is unwired.
        SCOPED_TRACE(bird->gameObject().name);
        EXPECT_TRUE(bird->trickModeParticles && bird->swipeDirectionParticles_Right && bird->swipeDirectionParticles_Left);
        EXPECT_TRUE(bird->_rollAnimator) << "recruits spin through it";
        // A chased bird's animator is looked up on its own object, whereas the player's is reached
        // through its birdAnim reference.
        auto* anim = bird->gameObject().GetComponent<FlyingBirdAnimator>();
        EXPECT_TRUE(anim && anim->burstFX && anim->barrelRollFX);
    }
    for (ObstacleHit* hit : Of<ObstacleHit>(all)) EXPECT_TRUE(hit->hitCanvas) << hit->gameObject().name;
    // Being placed is not enough for a sound layer: the AudioSource on the same object needs a
    // clip, looping and a mixer group. The source is tested first, so a missing one fails instead
    // of being read.
    for (engine::Behaviour* layer : Of<WindAmbientSound>(all)) {
        auto* source = layer->gameObject().GetComponent<engine::AudioSource>();
        EXPECT_TRUE(source && source->clip && source->loop && source->outputAudioMixerGroup) << "wind layer";
    }
    for (engine::Behaviour* layer : Of<ContrailAmbienceSound>(all)) {
        auto* source = layer->gameObject().GetComponent<engine::AudioSource>();
        EXPECT_TRUE(source && source->clip && source->loop && source->outputAudioMixerGroup) << "contrail layer";
    }
}

}  // namespace

// Starts each scene in turn, picks its rows from the course file or the fixed table, and compares
// them with the census. Component types without a row are ignored, so an unlisted extra does not
// fail.
TEST(SceneCensus, EverySceneOfTheBuildListHoldsWhatItNeeds) {
    std::vector<std::string> scenes;
    {
        // This world exists only to read the build list. The names are copied out and the world is
        // gone before the loop creates its own.
        testkit::GameWorld g;
        for (int i = 0; i < engine::World::current().buildListSize(); ++i)
            scenes.push_back(*engine::World::current().BuildNameAt(i));
    }
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(scenes.empty());
    // The scenes that are not built from a course file, by what they are for.
    const std::vector<Row> cutscene = {Exactly<LoadNextLevelDelay>(1, "LoadNextLevelDelay"),
                                       Exactly<SimpleCutscene>(1, "SimpleCutscene"),
                                       Exactly<engine::TimelinePlayer>(1, "TimelinePlayer"),
                                       Exactly<CutsceneSkip>(1, "CutsceneSkip")};
    // A new scene without a course file needs an entry here, or the lookup below fails. Three of
    // the scenes share the cutscene rows.
    const std::map<std::string, std::vector<Row>> fixed = {
        {"____SPLASH", {Exactly<ZorlanBooter>(1, "ZorlanBooter")}},
        {"___TITLE", {Exactly<TitleMenuController>(1, "TitleMenuController")}},
        {"__LEVELSELECT", {Exactly<LevelSelectController>(1, "LevelSelectController")}},
        {"_Credits", {Exactly<CreditsScroller>(1, "CreditsScroller")}},
        {"_Outro", cutscene},
        {"_DemoIntro", cutscene},
        {"_DemoLevelBegin", {Exactly<LevelController>(1, "LevelController"),
                             Exactly<HeroBirdCameraController>(1, "HeroBirdCameraController")}},
        {"_DemoLevelFinish", {Exactly<LevelResultScreen>(1, "LevelResultScreen")}},
        {"_DemoLevelLose", cutscene},
    };
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        // A new world for each scene keeps objects that persist across scene loads from being
        // counted again in the next one.
        testkit::GameWorld g;
        // Fatal for the whole test: if one scene does not start, the scenes after it in the list
        // are not checked.
        ASSERT_TRUE(g.Start(scene));
        std::vector<engine::Component*> all;
        const auto counts = Census(all);
        CourseFile course;
        // Every scene starts the persistent host through its loader.
        std::vector<Row> rows = {Exactly<ZorlanSingletonLoader>(1, "ZorlanSingletonLoader")};
        // Read after Start, when the assets are there. A scene with a readable course gets the
        // chase rows and the wiring checks; any other must be in the fixed table.
        if (ReadCourse(scene, course)) {
            const auto chase = ChaseRows(course);
            rows.insert(rows.end(), chase.begin(), chase.end());
            ExpectChaseWiring(all);
        } else {
            const auto it = fixed.find(scene);
            // Has to be fatal, because the next line reads through the iterator.
            ASSERT_NE(it, fixed.end()) << "a scene of the build list missing from the census table";
            rows.insert(rows.end(), it->second.begin(), it->second.end());
        }
        for (const Row& row : rows) {
            const auto it = counts.find(row.type);
            // A type never met counts as 0. That fails a row which needs one, and satisfies an
            // Exactly row of 0, such as StormController on a course without storms.
            const int n = it == counts.end() ? 0 : it->second;
            EXPECT_GE(n, row.min) << row.name;
            EXPECT_LE(n, row.max) << row.name;
        }
    }
}

/*
 * Prepares a save, starts the real level-select scene on it and drives it with pointer input for
 * the map tests. Record fills the save in memory and Open writes it to disk before starting the
 * scene, so records have to be added first. The lookups search the running scene on each call and
 * stay valid after a reload. Each pointer step also runs a frame, so its effect can be checked at
 * once.
 */
#include "levelselect/map_fixture.h"

#include <gtest/gtest.h>

#include "framework/tovachine_brain.h"
#include "levels/save_man.h"
#include "levels/zorlan_level.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/level_selectable.h"
#include "platform/camera/camera.h"
#include "platform/core/files.h"
#include "platform/core/world.h"

namespace lstest {

MapFixture::MapFixture() { save.isNew = false; }

void MapFixture::Record(const LevelRecord& r) {
    ZorlanSaveData::Level& entry = save.GetLevel(r.id);
    entry.completed = r.completed;
    entry.totalBirdsCollected = r.birds;
    entry.timetaken = r.time;
    entry.lastRating = r.lastRating;
    entry.rating = r.rating;
    // Three birds for Forest_1 add Forest_1_bird_0 to Forest_1_bird_2; zero adds none.
    for (int n = 0; n < r.birds; ++n) save.flock.AddBird(std::string(r.id) + "_bird_" + std::to_string(n));
}

void MapFixture::Open(bool settle) {
    // A failed ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(engine::Files::WriteAtomic(game.dataDir() / SaveMan::dataFilename, save.ToJson()));
    ASSERT_TRUE(game.Start("__LEVELSELECT"));
    if (settle) game.Frames(1);
}

void MapFixture::WaitForInput() {
    ASSERT_TRUE(game.RunUntil([&] { return controller().inputDelayBuffer <= 0 && !controller().animationIsLockInput; }, 20));
}

LevelSelectController& MapFixture::controller() const {
    auto* c = engine::FindObjectOfType<LevelSelectController>();
    EXPECT_NE(c, nullptr);
    return *c;
}

LevelSelectable& MapFixture::level(const std::string& scene) const {
    for (auto& l : controller().levelList)
        if (l && l->level && l->level->sceneName() == scene) return *l;
    ADD_FAILURE() << "no level " << scene << " on the map";
    // A reference must be returned, so after the failure is reported the first level stands in.
    return *controller().levelList.front();
}

TovachineBrain& MapFixture::brain() const { return *TovachineBrain::main.get(); }

engine::Vector2 MapFixture::ScreenOf(const engine::Vector3& world) const {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

engine::Vector2 MapFixture::ScreenOf(const LevelSelectable& l) const {
    // Aims three units above the level's origin.
    return ScreenOf(l.transform().position() + engine::Vector3{0, 3, 0});
}

void MapFixture::Down(engine::Vector2 at) {
    game.input().PointerDown(at);
    game.Frames(1);
}
void MapFixture::Move(engine::Vector2 to) {
    game.input().PointerMove(to);
    game.Frames(1);
}
void MapFixture::Up() {
    game.input().PointerUp();
    game.Frames(1);
}
void MapFixture::Tap(engine::Vector2 at) {
    Down(at);
    Up();
}

}  // namespace lstest

#pragma once
// The real level-select scene in a game world, opened over a save written beforehand, with the
// pointer moves a player makes.
#include <string>

#include "levels/save_data.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "support/game_world.h"

class LevelSelectController;
class LevelSelectable;
class TovachineBrain;

namespace lstest {

struct LevelRecord {
    const char* id;
    bool completed = false;
    int birds = 0;  // totalBirdsCollected; the flock also gets that many of the level's bird ids
    float time = 0;
    int lastRating = 0;
    int rating = 0;
};

class MapFixture {
public:
    testkit::GameWorld game;
    ZorlanSaveData save;  // written as the save file when the map opens

    MapFixture();
    // Sets the level's record (and adds its collected birds to the flock).
    void Record(const LevelRecord& r);
    // Writes the save and builds the map; `settle` runs a frame so that Start has run.
    void Open(bool settle = true);
    // Steps until the controller takes input (its start-up delay and any sequence are over).
    void WaitForInput();

    LevelSelectController& controller() const;
    LevelSelectable& level(const std::string& scene) const;
    TovachineBrain& brain() const;
    // Where a world point appears on the screen now (pixels, origin bottom-left).
    engine::Vector2 ScreenOf(const engine::Vector3& world) const;
    // Where the level's marker appears.
    engine::Vector2 ScreenOf(const LevelSelectable& l) const;

    // Pointer steps, one frame each.
    void Down(engine::Vector2 at);
    void Move(engine::Vector2 to);
    void Up();
    // A press and a release a frame later at the same point.
    void Tap(engine::Vector2 at);
};

}  // namespace lstest

// A chase level's course file (assets/levels/<scene>.json), read and checked as the chase scene
// does before it builds anything. A refused file names itself and leaves the output alone; an
// accepted one holds only what the scene can build from: finite places, at least four points, bird
// kinds that exist, and kept sections that can be copied and written out again.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/chase/course_file.h"
#include "fuzz_check.h"
#include "levels/bird_data.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace {

using content::chase::CourseFile;
using content::chase::CoursePlace;

// One World for the whole run, holding the game's bird kinds, as the game's does.
engine::World& GameWorld() {
    static engine::World* world = [] {
        engine::LogSetup::SetStderr(false);
        auto* w = new engine::World();
        std::string error;
        auto text = engine::Files::ReadAll(engine::Files::AssetPath("birds.json"), &error);
        std::vector<BirdData*> kinds;
        FUZZ_CHECK(text && content::LoadBirdKinds(*text, "assets/birds.json", kinds, error), error.c_str());
        return w;
    }();
    return *world;
}

bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const CoursePlace& p) { return std::isfinite(p.at) && Finite(p.offset); }
bool KindExists(const std::string& id) { return GameWorld().assets().Find<BirdData>(id) != nullptr; }

void CheckAccepted(const CourseFile& c) {
    FUZZ_CHECK(c.points.size() >= 4, "a course has at least four points");
    for (const auto& p : c.points) FUZZ_CHECK(Finite(p), "course points are finite");
    FUZZ_CHECK(std::isfinite(c.splineSpeed) && std::isfinite(c.cameraClip), "speeds are finite");
    FUZZ_CHECK(Finite(c.player.localPosition) && KindExists(c.player.kind), "the player can be built");
    for (const auto& h : c.hazards)
        FUZZ_CHECK(Finite(h.place) && Finite(h.origin) && Finite(h.destination) && Finite(h.preceder) &&
                       Finite(h.fartTrigger) && Finite(h.rotation),
                   "hazard places are finite");
    for (const auto& b : c.bushes) FUZZ_CHECK(Finite(b.place) && Finite(b.rotation), "bush places are finite");
    for (const auto& r : c.rings) FUZZ_CHECK(Finite(r.place) && Finite(r.rotation), "ring places are finite");
    for (const auto& t : c.triggers)
        FUZZ_CHECK(Finite(t.place) && Finite(t.size) && t.size.x > 0 && t.size.y > 0 && t.size.z > 0, "triggers are boxes");
    for (const auto& g : c.checkpoints) FUZZ_CHECK(Finite(g.place), "checkpoint places are finite");
    for (const auto& s : c.formation.slots) FUZZ_CHECK(Finite(s), "formation slots are finite");
    for (const auto& b : c.chasedBirdSetups) {
        FUZZ_CHECK(KindExists(b.kind), "chased birds are of known kinds");
        FUZZ_CHECK(Finite(b.spawnOffset) && b.laneChangeMin <= b.laneChangeMax && b.fartDelayRandom <= b.fartDelay,
                   "chased bird values are sound");
    }
    for (const auto& p : c.perches) FUZZ_CHECK(KindExists(p.kind) && Finite(p.place), "perched birds can be built");
    // The kept sections are copied and read by the scene builders later.
    const nlohmann::json kept[] = {c.chasedBirds, c.tutorial, c.terrain};
    for (const auto& section : kept) FUZZ_CHECK(!section.dump().empty(), "kept sections write out");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameWorld();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string file = "assets/levels/Fuzz.json";
    CourseFile course;
    course.splineSpeed = -7;
    std::string error;
    if (!content::chase::ParseCourseFile(text, file, course, error)) {
        FUZZ_CHECK(error.rfind(file + ": ", 0) == 0, "a refusal names the file");
        FUZZ_CHECK(course.splineSpeed == -7, "a refused file leaves the output alone");
        return 0;
    }
    CheckAccepted(course);
    return 0;
}

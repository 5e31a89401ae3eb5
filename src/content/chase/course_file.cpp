/*
 * Turns the text of a course file into a checked CourseFile, or into one error message naming the
 * place and the problem. ParseCourseFile parses the JSON, limits its nesting and hands the root to
 * a CourseReader, which works through the sections in a fixed order. A section reader names the
 * keys it knows and then writes the members over the defaults already in the setup struct, so a
 * member left out keeps its default. A reader that returns false has already left its message in
 * the shared JsonChecker, and the false passes up the chains of conditions unchanged. Bird kinds
 * are looked up in the current world's assets, which therefore have to be loaded before a course
 * is parsed.
 */
#include "content/chase/course_file.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "audio/audio_event.h"
#include "content/chase/json_checker.h"
#include "content/world/terrain_style.h"
#include "levels/bird_data.h"
#include "platform/core/world.h"

namespace content::chase {

namespace {

using json = nlohmann::json;
// Upper bound for numbers that have no natural limit: the largest finite float, so an accepted
// value still fits the float it is stored in.
constexpr float kBig = std::numeric_limits<float>::max();
// Camera priorities are accepted from -1000 to 1000.
constexpr int kMaxPriority = 1000;
// Far deeper than any course; copying or writing out a much deeper document overflows the stack.
constexpr int kMaxDepth = 100;

// The answer depends on which world is current and what its assets hold at the time of the call,
// so the same file can pass in one world and fail in another.
bool BirdKindExists(const std::string& id) { return engine::World::current().assets().Find<BirdData>(id) != nullptr; }

// Reads one document into one CourseFile. Lists are appended to and members are written as they
// are read, so after a failure the course is half filled and must be thrown away; ParseCourseFile
// does that by giving the reader a local one.
class CourseReader {
public:
    CourseReader(JsonChecker& check, CourseFile& out) : c(check), course(out) {}

    // At the root only `course` and `splineSpeed` are required; the other sections may be left
    // out. A file with several mistakes reports the one met first in the order of these calls,
    // which need not be the order in the file.
    bool Root(const json& root) {
        if (!c.Object(root, "", {"course", "splineSpeed", "useCameraClip", "cameraClip", "chaseReachDistance", "player",
                                 "sharedAssets", "camera", "flockFormation", "chasedBirds", "perches", "rings", "hazards",
                                 "bushes", "checkpoints", "triggers", "tutorial", "terrain"}))
            return false;
        auto course_ = root.find("course");
        if (course_ == root.end()) return c.Fail("course", "missing");
        if (!Course(*course_, "course")) return false;
        if (!c.Number(root, "", "splineSpeed", course.splineSpeed, 0, 1000, true) ||
            !c.Bool(root, "", "useCameraClip", course.useCameraClip) ||
            !c.Number(root, "", "cameraClip", course.cameraClip, 0.01f, kBig) ||
            !c.Number(root, "", "chaseReachDistance", course.chaseReachDistance, 0, kBig))
            return false;
        // At no speed the player never reaches the finish.
        if (course.splineSpeed <= 0) return c.Fail("splineSpeed", "must be above 0");
        if (auto it = root.find("player"); it != root.end() && !Player(*it, "player")) return false;
        if (auto it = root.find("sharedAssets"); it != root.end() && !Shared(*it, "sharedAssets")) return false;
        if (auto it = root.find("camera"); it != root.end() && !Camera(*it, "camera")) return false;
        if (auto it = root.find("flockFormation"); it != root.end() && !Formation(*it, "flockFormation")) return false;
        if (!CourseObstacles(root)) return false;
        if (!Checkpoints(root)) return false;
        if (!ChasedBirds(root) || !Perches(root)) return false;
        return Reserved(root);
    }

private:
    // Collects the points and measures the course on the way. The length is the sum of straight
    // distances between neighbours, not the length of the curve: points at z = 0, 10, 20 and 30
    // give 30, while four copies of one point give 0 and are refused.
    bool Course(const json& value, const std::string& path) {
        if (!c.Object(value, path, {"points"})) return false;
        auto points = value.find("points");
        const std::string at = JsonChecker::Member(path, "points");
        if (points == value.end()) return c.Fail(at, "missing");
        if (!c.Array(*points, at)) return false;
        if (points->size() < 4) return c.Fail(at, fmt::format("a course needs at least 4 points, found {}", points->size()));
        float length = 0;
        for (size_t i = 0; i < points->size(); ++i) {
            engine::Vector3 p;
            if (!c.VectorValue((*points)[i], JsonChecker::Element(at, i), p)) return false;
            // The first point has no predecessor, so n points add n - 1 distances. The distance
            // must be taken before the push, while back() is still the previous point.
            if (!course.points.empty()) length += engine::Vector3::Distance(course.points.back(), p);
            course.points.push_back(p);
        }
        if (length < 1) return c.Fail(at, "the points do not make a course (shorter than 1 unit)");
        // Coordinates that each fit a float can lie so far apart that their distance overflows to
        // infinity. Infinity is not below 1 and NaN compares false, so neither is caught by the
        // check above.
        if (!std::isfinite(length)) return c.Fail(at, "the points are too far apart to measure the course");
        return true;
    }

    // Overrides the player's defaults member by member. The numbers have lower bounds of 0, or
    // 0.01 for the width, so no speed or duration can be negative.
    bool Player(const json& value, const std::string& path) {
        auto& p = course.player;
        if (!c.Object(value, path, {"kind", "localPosition", "width", "draftingSpeed", "speedWhileStunned",
                                    "globalSpeedTrickBoostDurration", "triggerFarts", "debug", "speedMultiplier",
                                    "speedTransitionSmoothing"}))
            return false;
        if (!c.String(value, path, "kind", p.kind) || !c.Vector(value, path, "localPosition", p.localPosition) ||
            !c.Number(value, path, "width", p.width, 0.01f, 100) ||
            !c.Number(value, path, "draftingSpeed", p.draftingSpeed, 0, kBig) ||
            !c.Number(value, path, "speedWhileStunned", p.speedWhileStunned, 0, kBig) ||
            !c.Number(value, path, "globalSpeedTrickBoostDurration", p.globalSpeedTrickBoostDurration, 0, kBig) ||
            !c.Bool(value, path, "triggerFarts", p.triggerFarts) || !c.Bool(value, path, "debug", p.debug) ||
            !c.Number(value, path, "speedMultiplier", p.speedMultiplier, 0, kBig) ||
            !c.Number(value, path, "speedTransitionSmoothing", p.speedTransitionSmoothing, 0, kBig))
            return false;
        // Only a kind written in the file is looked up. The default kind of a file without one is
        // taken as it is, so its absence from the assets is not reported here.
        if (value.contains("kind") && !BirdKindExists(p.kind))
            return c.Fail(JsonChecker::Member(path, "kind"), fmt::format("no bird kind \"{}\"", p.kind));
        return true;
    }

    bool Shared(const json& value, const std::string& path) {
        auto& s = course.shared;
        if (!c.Object(value, path, {"stunTime", "stunImmunity", "tunnelZones"})) return false;
        return NonEmpty(value, path, "stunTime", s.stunTime) && NonEmpty(value, path, "stunImmunity", s.stunImmunity) &&
               NonEmpty(value, path, "tunnelZones", s.tunnelZones);
    }

    // The test is made on `out` rather than on the file's text, so it covers a default left in
    // place as well: leaving the member out passes only while its default is not empty.
    bool NonEmpty(const json& value, const std::string& path, std::string_view key, std::string& out) {
        if (!c.String(value, path, key, out)) return false;
        if (out.empty()) return c.Fail(JsonChecker::Member(path, key), "must not be empty");
        return true;
    }

    bool Camera(const json& value, const std::string& path) {
        auto& cam = course.camera;
        if (!c.Object(value, path, {"blendTime", "gameplay", "speedBoost", "intro", "flockJoin", "lookBoss", "hazard",
                                    "finalCelebration"}))
            return false;
        if (!c.Number(value, path, "blendTime", cam.blendTime, 0, 60)) return false;
        // The pointers lead straight into the course's camera section, which the Camera
        // constructor has already filled. A role given as {"fieldOfView": 60} under `gameplay`
        // therefore changes that one value and keeps priority 10 and distance 4. A new role needs
        // a row here, its key in the list above and a member in CourseFile::Camera.
        const std::pair<const char*, VirtualCameraSetup*> roles[] = {
            {"gameplay", &cam.gameplay}, {"speedBoost", &cam.speedBoost}, {"intro", &cam.intro},
            {"flockJoin", &cam.flockJoin}, {"lookBoss", &cam.lookBoss}, {"hazard", &cam.hazard},
            {"finalCelebration", &cam.finalCelebration}};
        for (auto& [key, setup] : roles)
            if (auto it = value.find(key); it != value.end() && !VirtualCamera(*it, JsonChecker::Member(path, key), *setup))
                return false;
        return true;
    }

    bool VirtualCamera(const json& value, const std::string& path, VirtualCameraSetup& v) {
        if (!c.Object(value, path, {"priority", "fieldOfView", "dutch", "farClipPlane", "cameraDistance", "screenX",
                                    "screenY", "damping", "aimScreenX", "aimScreenY", "aimDamping"}))
            return false;
        // The field of view stops at 179 because a perspective projection has no finite width at
        // 180 degrees. The clip plane and the distance start at 0.01 and so stay above zero.
        if (!c.Integer(value, path, "priority", v.priority, -kMaxPriority, kMaxPriority) ||
            !c.Number(value, path, "fieldOfView", v.fieldOfView, 1, 179) ||
            !c.Number(value, path, "dutch", v.dutch, -180, 180) ||
            !c.Number(value, path, "farClipPlane", v.farClipPlane, 0.01f, kBig) ||
            !c.Number(value, path, "cameraDistance", v.cameraDistance, 0.01f, kBig) ||
            !c.Number(value, path, "screenX", v.screenX, 0, 1) || !c.Number(value, path, "screenY", v.screenY, 0, 1) ||
            !c.Vector(value, path, "damping", v.damping) || !c.Number(value, path, "aimScreenX", v.aimScreenX, 0, 1) ||
            !c.Number(value, path, "aimScreenY", v.aimScreenY, 0, 1))
            return false;
        // The vector reader is given no range, so the sign of each axis is checked here, after the
        // whole vector has been read.
        if (v.damping.x < 0 || v.damping.y < 0 || v.damping.z < 0)
            return c.Fail(JsonChecker::Member(path, "damping"), "damping times must not be negative");
        // One pair in the file, [horizontal, vertical], fills two separate floats, so it is taken
        // apart by hand instead of through a checker call for a single member.
        if (auto it = value.find("aimDamping"); it != value.end()) {
            const std::string at = JsonChecker::Member(path, "aimDamping");
            if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
                return c.Fail(at, "expected an array of 2 numbers");
            // Read as doubles so that the range is tested before narrowing. 1e39 is a fine JSON
            // number and a fine double, but it lies above the float limit of about 3.4e38, and
            // converting it would be undefined.
            const double horizontal = (*it)[0].get<double>(), vertical = (*it)[1].get<double>();
            if (horizontal < 0 || vertical < 0) return c.Fail(at, "damping times must not be negative");
            if (horizontal > kBig || vertical > kBig) return c.Fail(at, "damping times are out of range");
            v.aimHorizontalDamping = static_cast<float>(horizontal);
            v.aimVerticalDamping = static_cast<float>(vertical);
        }
        return true;
    }

    // Reads the flock's formation. `ringSpeed` may be negative, unlike the scale and the height,
    // which must stay above zero.
    bool Formation(const json& value, const std::string& path) {
        auto& f = course.formation;
        if (!c.Object(value, path, {"scale", "slots", "ringSpeed", "ringHeight"})) return false;
        if (!c.Number(value, path, "scale", f.scale, 0.001f, kBig) ||
            !c.Number(value, path, "ringSpeed", f.ringSpeed, -3600, 3600) ||
            !c.Number(value, path, "ringHeight", f.ringHeight, 0.01f, 100))
            return false;
        auto slots = value.find("slots");
        // Without `slots` the list stays as it was, and an empty array adds nothing either. Slots
        // are kept in file order, so a slot's index is its position in the array.
        if (slots == value.end()) return true;
        const std::string at = JsonChecker::Member(path, "slots");
        if (!c.Array(*slots, at)) return false;
        for (size_t i = 0; i < slots->size(); ++i) {
            engine::Vector3 slot;
            if (!c.VectorValue((*slots)[i], JsonChecker::Element(at, i), slot)) return false;
            f.slots.push_back(slot);
        }
        return true;
    }

    // Sections the later parts of the chase read; their inner shape is checked when they are built.
    bool Reserved(const json& root) {
        // The tutorial may be null as well as an object, and null is stored like any other value.
        // The copy recurses through the nested JSON, which the depth limit in ParseCourseFile
        // keeps within bounds.
        if (auto it = root.find("tutorial"); it != root.end()) {
            if (!it->is_null() && !it->is_object()) return c.Fail("tutorial", "expected an object or null");
            course.tutorial = *it;
        }
        if (auto it = root.find("terrain"); it != root.end()) {
            if (!c.Object(*it, "terrain", {"style", "seed", "clearance", "width"})) return false;
            // The style is read only to be checked and then dropped; the course keeps the whole
            // terrain object as JSON. Checking the name here turns a misspelt style into a load
            // error with a path.
            std::string style;
            if (!c.String(*it, "terrain", "style", style)) return false;
            if (it->contains("style") && !world::TerrainStyle::IsBiomeName(style))
                return c.Fail("terrain.style", fmt::format("no terrain style \"{}\" (forest, canyon, jungle, storm, "
                                                           "storm_forest, storm_canyon, storm_jungle)", style));
            course.terrain = *it;
        }
        return true;
    }

    // The flock checkpoints: gates that demand a flock size.
    bool Checkpoints(const json& root) {
        return Entries(root, "checkpoints", course.checkpoints, &CourseReader::Checkpoint);
    }

    // A gate without a name is called after its position, so the first one in the list becomes
    // "Checkpoint 1".
    bool Checkpoint(const json& value, const std::string& path, int index, CheckpointSetup& g) {
        if (!c.Object(value, path, {"name", "at", "offset", "requiredBirds", "width", "height"})) return false;
        if (!Name(value, path, g.name, fmt::format("Checkpoint {}", index + 1)) || !Place(value, path, g.place))
            return false;
        // The number of birds decides whether the gate can be passed, so it has to be written out
        // instead of falling back on a default. An explicit 0 is accepted.
        if (!value.contains("requiredBirds")) return c.Fail(JsonChecker::Member(path, "requiredBirds"), "missing");
        return c.Integer(value, path, "requiredBirds", g.requiredBirds, 0, 1000) &&
               c.Number(value, path, "width", g.width, 2, 1000) && c.Number(value, path, "height", g.height, 1, 1000);
    }

    // What the player meets along the course: hazards, bushes, rings and triggers.
    bool CourseObstacles(const json& root) {
        return Entries(root, "hazards", course.hazards, &CourseReader::Hazard) &&
               Entries(root, "bushes", course.bushes, &CourseReader::Bush) &&
               Entries(root, "rings", course.rings, &CourseReader::Ring) &&
               Entries(root, "triggers", course.triggers, &CourseReader::Trigger);
    }

    // Reads the list under `key`, handing each element to the member function `read` with its path
    // and its index from 0. A missing list counts as an empty one. Each element gets a fresh
    // Setup, so nothing carries over from the entry before, and it joins `out` only once it has
    // been read completely. The first bad entry ends the reading.
    template <class Setup>
    bool Entries(const json& root, const char* key, std::vector<Setup>& out,
                 bool (CourseReader::*read)(const json&, const std::string&, int, Setup&)) {
        auto it = root.find(key);
        if (it == root.end()) return true;
        if (!c.Array(*it, key)) return false;
        for (size_t i = 0; i < it->size(); ++i) {
            Setup setup;
            if (!(this->*read)((*it)[i], JsonChecker::Element(key, i), static_cast<int>(i), setup)) return false;
            out.push_back(std::move(setup));
        }
        return true;
    }

    // `at` and `offset` of `value`; `at` is required unless a default is given.
    bool Place(const json& value, const std::string& path, CoursePlace& out, std::optional<float> defaultAt = {}) {
        // The default goes in first, so a missing `at` leaves it standing. SubPlace passes the
        // place's own current value: with a hazard at 0.4, an end that gives only an offset stays
        // at 0.4. `at` is a fraction of the course from 0 to 1.
        if (defaultAt) out.at = *defaultAt;
        return c.Number(value, path, "at", out.at, 0, 1, !defaultAt) && c.Vector(value, path, "offset", out.offset);
    }

    // A place of a hazard's own (its ends, its fart trigger): what it leaves out stays as in `out`.
    bool SubPlace(const json& value, const std::string& path, CoursePlace& out) {
        return c.Object(value, path, {"at", "offset"}) && Place(value, path, out, out.at);
    }

    // The fallback is stored first and replaced only if the file gives a name. Callers build it
    // from the entry's position, so inserting an entry renames the unnamed ones behind it;
    // anything that has to find an object by name should rely on a name written in the file.
    bool Name(const json& value, const std::string& path, std::string& out, std::string fallback) {
        out = std::move(fallback);
        if (!c.String(value, path, "name", out)) return false;
        if (out.empty()) return c.Fail(JsonChecker::Member(path, "name"), "must not be empty");
        return true;
    }

    // A string member naming one of `names`; `out` becomes its index.
    bool Choice(const json& value, const std::string& path, std::string_view key,
                std::initializer_list<std::string_view> names, int& out, bool required = false) {
        // Read into a scratch string so that `out` changes only on a match. If the key is absent,
        // `out` keeps the caller's preset; the callers preset 0, which makes the first name in the
        // list the default.
        std::string text;
        if (!c.String(value, path, key, text, required)) return false;
        if (!value.contains(std::string(key))) return true;
        int index = 0;
        std::string listed;
        // The index doubles as an enum value, because most callers cast it, so the names must
        // stand in the order of the enumerators. While searching, the loop also gathers the names
        // for the message: "up" as a ring direction gives "up" is not one of "omni", "left",
        // "right".
        for (std::string_view name : names) {
            if (name == text) {
                out = index;
                return true;
            }
            listed += fmt::format("{}\"{}\"", index++ == 0 ? "" : ", ", name);
        }
        return c.Fail(JsonChecker::Member(path, key), fmt::format("\"{}\" is not one of {}", text, listed));
    }

    // Reads the hazard itself first and then its optional parts `move`, `preceder` and
    // `fartTrigger`. Each part is switched on by being present, even as an object that leaves its
    // optional members out.
    bool Hazard(const json& value, const std::string& path, int index, HazardSetup& h) {
        if (!c.Object(value, path, {"name", "at", "offset", "rotation", "prop", "propSize", "seed", "dangerZoneSize",
                                    "stunDurration", "ignoreY", "move", "preceder", "fartTrigger"}))
            return false;
        int prop = 0;
        // The position gives each hazard its own default seed, 1 for the first. Inserting a hazard
        // shifts the default seeds of those behind it, so a look that must stay needs its seed in
        // the file.
        h.seed = index + 1;
        if (!Name(value, path, h.name, fmt::format("Hazard {}", index + 1)) || !Place(value, path, h.place) ||
            !c.Vector(value, path, "rotation", h.rotation) ||
            !Choice(value, path, "prop", {"boulder", "log", "none"}, prop) ||
            !c.Number(value, path, "propSize", h.propSize, 0.01f, 1000) ||
            !c.Integer(value, path, "seed", h.seed, 0, INT_MAX) ||
            !c.Number(value, path, "dangerZoneSize", h.dangerZoneSize, 0.01f, 1000) ||
            !c.Number(value, path, "stunDurration", h.stunDurration, 0, 60) || !c.Bool(value, path, "ignoreY", h.ignoreY))
            return false;
        h.prop = static_cast<HazardSetup::Prop>(prop);
        // The hazard's own places start at its place.
        h.origin = h.destination = h.preceder = h.fartTrigger = h.place;
        // These parts must be read after the place has been copied to the four places above,
        // because they override it piece by piece. With a hazard at 0.5, a destination that gives
        // only an offset is still at 0.5; copying later would wipe out what the parts had read.
        if (auto it = value.find("move"); it != value.end() && !HazardMove(*it, JsonChecker::Member(path, "move"), h))
            return false;
        if (auto it = value.find("preceder");
            it != value.end() && !HazardPreceder(*it, JsonChecker::Member(path, "preceder"), h))
            return false;
        if (auto it = value.find("fartTrigger"); it != value.end()) {
            h.isActiveGesture = true;
            if (!SubPlace(*it, JsonChecker::Member(path, "fartTrigger"), h.fartTrigger)) return false;
        }
        return true;
    }

    // Without an `origin` the movement starts at the hazard's own place. The destination starts
    // there too, so it must be given or there would be nowhere to travel. The travel time is at
    // least 0.01, which keeps it above zero.
    bool HazardMove(const json& value, const std::string& path, HazardSetup& h) {
        if (!c.Object(value, path, {"origin", "destination", "travelDurration", "pingPong"})) return false;
        h.shouldMove = true;
        if (auto it = value.find("origin"); it != value.end() && !SubPlace(*it, JsonChecker::Member(path, "origin"), h.origin))
            return false;
        auto destination = value.find("destination");
        if (destination == value.end()) return c.Fail(JsonChecker::Member(path, "destination"), "missing");
        return SubPlace(*destination, JsonChecker::Member(path, "destination"), h.destination) &&
               c.Number(value, path, "travelDurration", h.travelDurration, 0.01f, 3600) &&
               c.Bool(value, path, "pingPong", h.pingPong);
    }

    bool HazardPreceder(const json& value, const std::string& path, HazardSetup& h) {
        if (!c.Object(value, path, {"at", "offset", "starterRange", "camDurration", "cameraLook"})) return false;
        h.usesPreceder = true;
        // The place's members sit beside the preceder's others in one object, so Place is called
        // directly; SubPlace would allow `at` and `offset` alone. What is left out stays at the
        // hazard's place.
        return Place(value, path, h.preceder, h.preceder.at) &&
               c.Number(value, path, "starterRange", h.starterRange, 0.01f, 10000) &&
               c.Number(value, path, "camDurration", h.precederCamDurration, 0, 60) &&
               c.Bool(value, path, "cameraLook", h.precederCameraLook);
    }

    bool Bush(const json& value, const std::string& path, int index, BushSetup& b) {
        if (!c.Object(value, path, {"name", "at", "offset", "rotation", "size", "seed"})) return false;
        // Seeds by position as for hazards, but counted within the bushes: the first bush has seed
        // 1 too.
        b.seed = index + 1;
        return Name(value, path, b.name, fmt::format("Bush {}", index + 1)) && Place(value, path, b.place) &&
               c.Vector(value, path, "rotation", b.rotation) && c.Number(value, path, "size", b.size, 0.01f, 100) &&
               c.Integer(value, path, "seed", b.seed, 0, INT_MAX);
    }

    bool Ring(const json& value, const std::string& path, int index, RingSetup& r) {
        if (!c.Object(value, path, {"name", "at", "offset", "rotation", "trick", "direction", "tutorial", "scale"}))
            return false;
        // A ring that gives no direction stays at 0, the omni ring.
        int direction = 0;
        if (!Name(value, path, r.name, fmt::format("Ring {}", index + 1)) || !Place(value, path, r.place) ||
            !c.Vector(value, path, "rotation", r.rotation) || !c.Bool(value, path, "trick", r.isTrick) ||
            !Choice(value, path, "direction", {"omni", "left", "right"}, direction) ||
            !c.Bool(value, path, "tutorial", r.tutorialQuicktime) || !c.Number(value, path, "scale", r.scale, 0.01f, 100))
            return false;
        r.direction = static_cast<SwipeDir>(direction);
        return true;
    }

    // The type is required and read before everything else, because the fallback name and the set
    // of allowed members both depend on it.
    bool Trigger(const json& value, const std::string& path, int index, TriggerSetup& t) {
        if (!c.Object(value, path, {"type", "name", "at", "offset", "rotation", "size", "stormTarget", "lightning",
                                    "soundGroup", "action"}))
            return false;
        int type = 0;
        if (!Choice(value, path, "type", {"storm", "sound", "finish"}, type, true)) return false;
        t.type = static_cast<TriggerSetup::Type>(type);
        // Indexed by the number Choice returned, so it must keep the order of the names there. The
        // number in the name counts all triggers, not those of one type: an unnamed sound trigger
        // in third place is "Sound Trigger 3" even if it is the only sound.
        static constexpr const char* kTypeNames[] = {"Storm", "Sound", "Finish"};
        if (!Name(value, path, t.name, fmt::format("{} Trigger {}", kTypeNames[type], index + 1)) ||
            !Place(value, path, t.place) || !c.Vector(value, path, "rotation", t.rotation) ||
            !c.Vector(value, path, "size", t.size))
            return false;
        // A side of zero would leave the trigger box without volume. The test is made on the final
        // size, whether it came from the file or from the default.
        if (t.size.x <= 0 || t.size.y <= 0 || t.size.z <= 0)
            return c.Fail(JsonChecker::Member(path, "size"), "every side must be above 0");
        // Each kind's own members, and no other kind's.
        const bool storm = t.type == TriggerSetup::Type::Storm, sound = t.type == TriggerSetup::Type::Sound;
        // Pairs each special member with whether this type may have it. `lightning` on a finish
        // trigger is refused as not a member of a "finish" trigger instead of being silently
        // ignored. Reading `type` as a string is sound here, since Choice has already required it
        // to be one.
        for (const auto& [key, allowed] :
             {std::pair{"stormTarget", storm}, {"lightning", storm}, {"soundGroup", sound}, {"action", sound}})
            if (!allowed && value.contains(key))
                return c.Fail(JsonChecker::Member(path, key), fmt::format("not a member of a \"{}\" trigger",
                                                                          value["type"].get<std::string>()));
        if (storm)
            return c.Number(value, path, "stormTarget", t.stormTarget, 0, 1) && c.Bool(value, path, "lightning", t.lightning);
        // A finish trigger has no members of its own, so it is complete at this point. What
        // follows is for sound triggers.
        if (!sound) return true;
        int action = 0;
        if (!c.String(value, path, "soundGroup", t.soundGroup, true) ||
            !Choice(value, path, "action", {"play", "stop"}, action))
            return false;
        if (t.soundGroup.empty()) return c.Fail(JsonChecker::Member(path, "soundGroup"), "must not be empty");
        // The group is kept as text, but it is resolved once here so that a misspelt name fails
        // while the course loads.
        if (!AudioEventFromString(t.soundGroup))
            return c.Fail(JsonChecker::Member(path, "soundGroup"), fmt::format("no sound group \"{}\"", t.soundGroup));
        // Without an `action` the index stays 0, which means play.
        t.stopSound = action == 1;
        return true;
    }

    // The chased birds: wild birds and bosses, with their spawn rules, wandering and tunnels.
    bool ChasedBirds(const json& root) {
        auto it = root.find("chasedBirds");
        if (it == root.end()) return true;
        if (!c.Array(*it, "chasedBirds")) return false;
        int wild = 0;
        for (size_t i = 0; i < it->size(); ++i) {
            ChasedBirdSetup bird;
            // The default number is the count of wild birds before this one, and the entry may
            // replace it. A boss gets it too, but the second pass overwrites it.
            bird.birdIdNum = wild;
            if (!ReadChasedBird((*it)[i], JsonChecker::Element("chasedBirds", i), static_cast<int>(i), bird)) return false;
            if (bird.role == ChasedBirdSetup::Role::Wild) ++wild;
            course.chasedBirdSetups.push_back(std::move(bird));
        }
        // A boss is one of the level's birds like the wild ones: it takes the first number none
        // of the wild birds (nor an earlier boss) holds.
        std::vector<int> taken;
        for (const ChasedBirdSetup& b : course.chasedBirdSetups)
            if (b.role == ChasedBirdSetup::Role::Wild) taken.push_back(b.birdIdNum);
        for (ChasedBirdSetup& b : course.chasedBirdSetups) {
            if (b.role != ChasedBirdSetup::Role::Boss) continue;
            // Looks for the lowest free number, which may be a gap. If the first wild bird asks
            // for 5 and the second takes its default 1, the boss gets 0. Each boss's number is
            // added to `taken`, so the next boss moves on to another.
            int n = 0;
            while (std::find(taken.begin(), taken.end(), n) != taken.end()) ++n;
            b.birdIdNum = n;
            taken.push_back(n);
        }
        // The section is kept as raw JSON beside the setups made from it.
        course.chasedBirds = *it;
        return true;
    }

    // Works in layers: the setup's own defaults, then the flight traits of the bird's kind, then
    // the entry's members. Name, kind and role come first because the later steps depend on them.
    bool ReadChasedBird(const json& value, const std::string& path, int index, ChasedBirdSetup& b) {
        if (!c.Object(value, path, {"name", "kind", "role", "birdIdNum", "safetyDelay", "laneChangeRange", "swipeMode",
                                    "fartDelay", "fartDelayRandom", "spawn", "laneWidth", "minChangeLaneTime",
                                    "maxChangeLaneTime", "panSpeed", "noiseAmount", "reachDistance", "playerBoostPower",
                                    "speedBoostSpeed", "deadZones", "maxFartDurration", "fartRadius", "boostRing"}))
            return false;
        int role = 0, swipeMode = 0;
        if (!Name(value, path, b.name, fmt::format("Bird {}", index + 1)) || !BirdKind(value, path, b.kind) ||
            !Choice(value, path, "role", {"wild", "boss"}, role))
            return false;
        b.role = static_cast<ChasedBirdSetup::Role>(role);
        // The kind's way of flying, unless the entry says otherwise member by member.
        if (const BirdData* kind = engine::World::current().assets().Find<BirdData>(b.kind)) {
            // BirdKind has already refused an unknown kind, so the traits are there to copy. They
            // must be copied before the numbers below are read, or they would overwrite what the
            // entry says. `reachDistance` and `playerBoostPower` are not among the traits and keep
            // the setup's defaults.
            const FlightTraits& f = kind->flight;
            b.laneWidth = f.laneWidth;
            b.panSpeed = f.panSpeed;
            b.minChangeLaneTime = f.minChangeLaneTime;
            b.maxChangeLaneTime = f.maxChangeLaneTime;
            b.maxFartDurration = f.maxFartDurration;
            b.fartRadius = f.fartRadius;
            b.speedBoostSpeed = f.speedBoostSpeed;
            b.noiseAmount = f.noiseAmount;
        }
        // Each role's own members, and not the other's.
        const bool boss = b.role == ChasedBirdSetup::Role::Boss;
        // A bird without a role is wild, so an entry that gives `swipeMode` but forgets the role
        // is refused here as not a member of a "wild" bird. `laneChangeRange` is not in the table
        // and is open to both roles.
        for (const auto& [key, allowed] : {std::pair{"birdIdNum", !boss}, {"safetyDelay", !boss}, {"swipeMode", boss}, {"fartDelay", boss}, {"fartDelayRandom", boss}})
            if (!allowed && value.contains(key))
                return c.Fail(JsonChecker::Member(path, key), fmt::format("not a member of a \"{}\" bird", boss ? "boss" : "wild"));
        if (!c.Integer(value, path, "birdIdNum", b.birdIdNum, 0, 1000) ||
            !c.Number(value, path, "safetyDelay", b.safetyDelay, 0, 3600) || !Range2(value, path, "laneChangeRange", b.laneChangeMin, b.laneChangeMax) ||
            !Choice(value, path, "swipeMode", {"omni", "barrels", "random"}, swipeMode) ||
            !c.Number(value, path, "fartDelay", b.fartDelay, 0, 3600) ||
            !c.Number(value, path, "fartDelayRandom", b.fartDelayRandom, 0, 3600))
            return false;
        b.swipeMode = static_cast<SwipeMode>(swipeMode);
        // Compares the final values, so a spread given alone is measured against the default
        // delay. A delay of 3 with a spread of 4 could reach 3 - 4 = -1 and is refused; equal
        // values are allowed, since they only reach 0.
        if (b.fartDelayRandom > b.fartDelay)
            return c.Fail(JsonChecker::Member(path, "fartDelayRandom"), "must not be above fartDelay (a delay would go below 0)");
        if (auto it = value.find("spawn"); it != value.end() && !SpawnRule(*it, JsonChecker::Member(path, "spawn"), b))
            return false;
        if (!c.Number(value, path, "laneWidth", b.laneWidth, 0, 100) ||
            !c.Number(value, path, "minChangeLaneTime", b.minChangeLaneTime, 0, 3600) ||
            !c.Number(value, path, "maxChangeLaneTime", b.maxChangeLaneTime, 0, 3600) ||
            !c.Number(value, path, "panSpeed", b.panSpeed, 0, 1000) || !c.Number(value, path, "noiseAmount", b.noiseAmount, 0, 100) ||
            !c.Number(value, path, "reachDistance", b.reachDistance, 0, 1000) ||
            !c.Number(value, path, "playerBoostPower", b.playerBoostPower, 0, 100) ||
            !c.Number(value, path, "speedBoostSpeed", b.speedBoostSpeed, 0, 1000) ||
            !c.Number(value, path, "maxFartDurration", b.maxFartDurration, 0, 3600) ||
            !c.Number(value, path, "fartRadius", b.fartRadius, 0, 100) || !c.Bool(value, path, "boostRing", b.boostRing))
            return false;
        // The two times may come from different layers. If the kind's maximum is 4 and the entry
        // gives only a minimum of 5, the course is refused, and the path names `maxChangeLaneTime`
        // although the entry does not contain it.
        if (b.minChangeLaneTime > b.maxChangeLaneTime)
            return c.Fail(JsonChecker::Member(path, "maxChangeLaneTime"), "must not be below minChangeLaneTime");
        auto zones = value.find("deadZones");
        if (zones == value.end()) return true;
        const std::string at = JsonChecker::Member(path, "deadZones");
        if (!c.Array(*zones, at)) return false;
        for (size_t i = 0; i < zones->size(); ++i) {
            const std::string zoneAt = JsonChecker::Element(at, i);
            const json& zone = (*zones)[i];
            ChasedBirdSetup::DeadZone z;
            // Both ends are required and are fractions from 0 to 1. A zone must have some length,
            // so 0.2 to 0.2 is refused along with a reversed pair. Zones are kept in file order.
            if (!c.Object(zone, zoneAt, {"name", "start", "end"}) ||
                !Name(zone, zoneAt, z.name, fmt::format("Dead zone {}", i + 1)) ||
                !c.Number(zone, zoneAt, "start", z.start, 0, 1, true) || !c.Number(zone, zoneAt, "end", z.end, 0, 1, true))
                return false;
            if (z.end <= z.start) return c.Fail(JsonChecker::Member(zoneAt, "end"), "must be above start");
            b.deadZones.push_back(std::move(z));
        }
        return true;
    }

    // The rule is switched by its `enabled` member. Its presence alone changes nothing, unlike a
    // hazard's `move` or `preceder`.
    bool SpawnRule(const json& value, const std::string& path, ChasedBirdSetup& b) {
        return c.Object(value, path, {"enabled", "withBirdCount", "birdCount", "delay", "offset", "lookAtWhenSpawn",
                                      "panelPopup"}) &&
               c.Bool(value, path, "enabled", b.spawnEnabled) && c.Bool(value, path, "withBirdCount", b.spawnWithBirdCount) &&
               c.Integer(value, path, "birdCount", b.birdCount, 0, 1000) &&
               c.Number(value, path, "delay", b.spawnDelay, 0, 3600) && c.Vector(value, path, "offset", b.spawnOffset) &&
               c.Bool(value, path, "lookAtWhenSpawn", b.lookAtWhenSpawn) && c.Bool(value, path, "panelPopup", b.panelPopup);
    }

    // A pair [min, max] of numbers, each 0..3600, min not above max.
    bool Range2(const json& value, const std::string& path, std::string_view key, float& min, float& max) {
        auto it = value.find(std::string(key));
        if (it == value.end()) return true;
        const std::string at = JsonChecker::Member(path, key);
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
            return c.Fail(at, "expected an array of 2 numbers");
        const double lo = (*it)[0].get<double>(), hi = (*it)[1].get<double>();
        // Three comparisons cover both numbers: with lo not above hi, the lower limit on lo also
        // holds for hi and the upper limit on hi also holds for lo. [3, 3] is a valid fixed value,
        // [5, 2] is refused. A range that is left out keeps both defaults.
        if (lo < 0 || hi > 3600 || lo > hi) return c.Fail(at, "expected [min, max] with 0 <= min <= max <= 3600");
        min = static_cast<float>(lo);
        max = static_cast<float>(hi);
        return true;
    }

    // Chased birds and perches must name their kind, unlike the player, and the kind must exist in
    // the assets.
    bool BirdKind(const json& value, const std::string& path, std::string& out) {
        if (!c.String(value, path, "kind", out, true)) return false;
        if (!BirdKindExists(out)) return c.Fail(JsonChecker::Member(path, "kind"), fmt::format("no bird kind \"{}\"", out));
        return true;
    }

    // Birds waiting beside the course.
    bool Perches(const json& root) { return Entries(root, "perches", course.perches, &CourseReader::Perch); }

    // The calls run from left to right and stop at the first failure, so the checker's message
    // belongs to the first bad member in this order.
    bool Perch(const json& value, const std::string& path, int index, PerchSetup& p) {
        return c.Object(value, path, {"name", "kind", "at", "offset", "rotation", "radius"}) &&
               Name(value, path, p.name, fmt::format("Perch {}", index + 1)) && BirdKind(value, path, p.kind) &&
               Place(value, path, p.place) && c.Vector(value, path, "rotation", p.rotation) &&
               c.Number(value, path, "radius", p.radius, 0.01f, 100);
    }

    // Both references are borrowed from ParseCourseFile's locals, which outlive the reader.
    JsonChecker& c;
    CourseFile& course;
};

}  // namespace

// Starting values for the seven cameras, in place before the file's are read. Only `gameplay`,
// `intro` and `finalCelebration` are given a priority here (10, 30 and 40); the other four keep
// that of VirtualCameraSetup, as does each value not set below. A change here reaches every course
// that leaves the value out.
CourseFile::Camera::Camera() {
    gameplay.priority = 10;
    gameplay.fieldOfView = 75;
    gameplay.cameraDistance = 4;
    gameplay.screenY = 0.6f;
    gameplay.damping = {0.3f, 0.3f, 0.3f};
    speedBoost.fieldOfView = 90;
    speedBoost.cameraDistance = 2.5f;
    speedBoost.damping = {0.2f, 0.2f, 0.2f};
    intro.priority = 30;
    intro.fieldOfView = 50;
    intro.cameraDistance = 12;
    intro.screenY = 0.5f;
    flockJoin.fieldOfView = 70;
    flockJoin.cameraDistance = 6;
    lookBoss.fieldOfView = 70;
    lookBoss.cameraDistance = 5;
    hazard.fieldOfView = 70;
    hazard.cameraDistance = 5;
    finalCelebration.priority = 40;
    finalCelebration.fieldOfView = 75;
}

// `text` is the file's content; `file` is not opened here and serves only the messages and the
// course's own record. On failure `error` is set and `out` is left untouched; on success `error`
// is not written, so callers should go by the return value.
bool ParseCourseFile(const std::string& text, const std::string& file, CourseFile& out, std::string& error) {
    JsonChecker check(file);
    json root;
    int depth = 0;
    try {
        // The callback sees each parse event with its nesting depth and keeps the maximum.
        // Returning true keeps every value in the document. Measuring during the parse avoids a
        // recursive walk over a document that may be too deep for one.
        root = json::parse(text, [&depth](int d, json::parse_event_t, json&) {
            depth = std::max(depth, d);
            return true;
        });
    } catch (const json::exception& e) {  // a syntax error, or a number beyond a double (out_of_range)
        // Empty text ends up here too, as a syntax error. The path is empty because there is no
        // document yet to point into.
        check.Fail("", fmt::format("not valid JSON ({})", e.what()));
        error = check.error();
        return false;
    }
    // Must come before the reader runs, since the reader copies whole sections such as `tutorial`
    // and `chasedBirds`.
    if (depth > kMaxDepth) {
        check.Fail("", fmt::format("nested deeper than {} levels", kMaxDepth));
        error = check.error();
        return false;
    }
    // Filled locally so that a failure halfway through leaves the caller's course as it was.
    CourseFile course;
    course.file = file;
    if (!CourseReader(check, course).Root(root)) {
        error = check.error();
        return false;
    }
    out = std::move(course);
    return true;
}

}  // namespace content::chase

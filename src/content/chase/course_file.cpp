#include "content/chase/course_file.h"

#include <limits>

#include <fmt/format.h>

#include "content/chase/json_checker.h"
#include "levels/bird_data.h"
#include "platform/core/world.h"

namespace content::chase {

namespace {

using json = nlohmann::json;
constexpr float kBig = std::numeric_limits<float>::max();
constexpr int kMaxPriority = 1000;

bool BirdKindExists(const std::string& id) { return engine::World::current().assets().Find<BirdData>(id) != nullptr; }

class CourseReader {
public:
    CourseReader(JsonChecker& check, CourseFile& out) : c(check), course(out) {}

    bool Root(const json& root) {
        if (!c.Object(root, "", {"course", "splineSpeed", "useCameraClip", "cameraClip", "chaseReachDistance", "player",
                                 "sharedAssets", "camera", "flockFormation", "chasedBirds", "rings", "hazards",
                                 "checkpoints", "triggers", "tutorial", "terrain"}))
            return false;
        auto course_ = root.find("course");
        if (course_ == root.end()) return c.Fail("course", "missing");
        if (!Course(*course_, "course")) return false;
        if (!c.Number(root, "", "splineSpeed", course.splineSpeed, 0, 1000, true) ||
            !c.Bool(root, "", "useCameraClip", course.useCameraClip) ||
            !c.Number(root, "", "cameraClip", course.cameraClip, 0.01f, kBig) ||
            !c.Number(root, "", "chaseReachDistance", course.chaseReachDistance, 0, kBig))
            return false;
        if (auto it = root.find("player"); it != root.end() && !Player(*it, "player")) return false;
        if (auto it = root.find("sharedAssets"); it != root.end() && !Shared(*it, "sharedAssets")) return false;
        if (auto it = root.find("camera"); it != root.end() && !Camera(*it, "camera")) return false;
        if (auto it = root.find("flockFormation"); it != root.end() && !Formation(*it, "flockFormation")) return false;
        return Reserved(root);
    }

private:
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
            if (!course.points.empty()) length += engine::Vector3::Distance(course.points.back(), p);
            course.points.push_back(p);
        }
        if (length < 1) return c.Fail(at, "the points do not make a course (shorter than 1 unit)");
        return true;
    }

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
        if (!c.Integer(value, path, "priority", v.priority, -kMaxPriority, kMaxPriority) ||
            !c.Number(value, path, "fieldOfView", v.fieldOfView, 1, 179) ||
            !c.Number(value, path, "dutch", v.dutch, -180, 180) ||
            !c.Number(value, path, "farClipPlane", v.farClipPlane, 0.01f, kBig) ||
            !c.Number(value, path, "cameraDistance", v.cameraDistance, 0.01f, kBig) ||
            !c.Number(value, path, "screenX", v.screenX, 0, 1) || !c.Number(value, path, "screenY", v.screenY, 0, 1) ||
            !c.Vector(value, path, "damping", v.damping) || !c.Number(value, path, "aimScreenX", v.aimScreenX, 0, 1) ||
            !c.Number(value, path, "aimScreenY", v.aimScreenY, 0, 1))
            return false;
        if (v.damping.x < 0 || v.damping.y < 0 || v.damping.z < 0)
            return c.Fail(JsonChecker::Member(path, "damping"), "damping times must not be negative");
        if (auto it = value.find("aimDamping"); it != value.end()) {
            const std::string at = JsonChecker::Member(path, "aimDamping");
            if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
                return c.Fail(at, "expected an array of 2 numbers");
            v.aimHorizontalDamping = (*it)[0].get<float>();
            v.aimVerticalDamping = (*it)[1].get<float>();
            if (v.aimHorizontalDamping < 0 || v.aimVerticalDamping < 0) return c.Fail(at, "damping times must not be negative");
        }
        return true;
    }

    bool Formation(const json& value, const std::string& path) {
        auto& f = course.formation;
        if (!c.Object(value, path, {"scale", "slots"})) return false;
        if (!c.Number(value, path, "scale", f.scale, 0.001f, kBig)) return false;
        auto slots = value.find("slots");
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
        const std::pair<const char*, json*> arrays[] = {{"chasedBirds", &course.chasedBirds}, {"rings", &course.rings},
                                                         {"hazards", &course.hazards}, {"checkpoints", &course.checkpoints},
                                                         {"triggers", &course.triggers}};
        for (auto& [key, out] : arrays) {
            auto it = root.find(key);
            if (it == root.end()) continue;
            if (!c.Array(*it, key)) return false;
            *out = *it;
        }
        for (size_t i = 0; i < course.chasedBirds.size(); ++i) {
            const std::string at = JsonChecker::Element("chasedBirds", i);
            const json& bird = course.chasedBirds[i];
            if (!bird.is_object()) return c.Fail(at, "expected an object");
            std::string kind;
            if (!c.String(bird, at, "kind", kind, true)) return false;
            if (!BirdKindExists(kind)) return c.Fail(JsonChecker::Member(at, "kind"), fmt::format("no bird kind \"{}\"", kind));
        }
        if (auto it = root.find("tutorial"); it != root.end()) {
            if (!it->is_null() && !it->is_object()) return c.Fail("tutorial", "expected an object or null");
            course.tutorial = *it;
        }
        if (auto it = root.find("terrain"); it != root.end()) {
            if (!c.Object(*it, "terrain", {"style", "seed", "clearance", "width"})) return false;
            std::string style;
            if (!c.String(*it, "terrain", "style", style)) return false;
            course.terrain = *it;
        }
        return true;
    }

    JsonChecker& c;
    CourseFile& course;
};

}  // namespace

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

bool ParseCourseFile(const std::string& text, const std::string& file, CourseFile& out, std::string& error) {
    JsonChecker check(file);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        check.Fail("", fmt::format("not valid JSON ({})", e.what()));
        error = check.error();
        return false;
    }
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

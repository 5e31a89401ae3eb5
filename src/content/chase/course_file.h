#pragma once
// A chase level's course file (assets/levels/<scene name>.json; the format is described in
// assets/levels/README.md): the course, the chase's speed, the player, the shared assets, the camera
// rig and the flock formation, plus the sections later parts of the chase fill in, kept as data.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/vector3.h"

namespace content::chase {

// One virtual camera: its lens, its framing body and its composer aim (a role without a body or an
// aim ignores those values).
struct VirtualCameraSetup {
    int priority = 0;
    float fieldOfView = 60;
    float dutch = 0;
    float farClipPlane = 1000;
    float cameraDistance = 4;
    float screenX = 0.5f;
    float screenY = 0.6f;
    engine::Vector3 damping{1, 1, 1};
    float aimScreenX = 0.5f;
    float aimScreenY = 0.5f;
    float aimHorizontalDamping = 0.5f;
    float aimVerticalDamping = 0.5f;
};

struct CourseFile {
    std::string file;  // as named in messages

    std::vector<engine::Vector3> points;  // world space, at least four
    float splineSpeed = 0;
    bool useCameraClip = false;
    float cameraClip = 1000;
    float chaseReachDistance = 3;

    struct Player {
        std::string kind = "Swallow";  // the bird kind it is drawn as
        engine::Vector3 localPosition{0, 0, 0};  // relative to its rig at the course's start
        float width = 3;
        float draftingSpeed = 1.5f;
        float speedWhileStunned = 0;
        float globalSpeedTrickBoostDurration = 0;
        bool triggerFarts = true;
        bool debug = false;
        float speedMultiplier = 1;
        float speedTransitionSmoothing = 2;
    } player;

    // Names of the shared assets; found by name, or made, so that every scene using a name shares it.
    struct Shared {
        std::string stunTime = "ChaseStunTime";
        std::string stunImmunity = "ChaseStunImmunity";
        std::string tunnelZones = "ChaseTunnelZones";
    } shared;

    struct Camera {
        float blendTime = 1;  // seconds of the brain's default blend
        VirtualCameraSetup gameplay, speedBoost, intro, flockJoin, lookBoss, hazard, finalCelebration;
        Camera();
    } camera;

    struct Formation {
        float scale = 0.5f;
        std::vector<engine::Vector3> slots;
    } formation;

    // Kept as they are for now; only the bird kinds the chased birds name are checked.
    nlohmann::json chasedBirds = nlohmann::json::array();
    nlohmann::json rings = nlohmann::json::array();
    nlohmann::json hazards = nlohmann::json::array();
    nlohmann::json checkpoints = nlohmann::json::array();
    nlohmann::json triggers = nlohmann::json::array();
    nlohmann::json tutorial = nullptr;
    nlohmann::json terrain = nlohmann::json::object();
};

// Parses and checks `text`. False, with one message naming `file`, the JSON path and the problem,
// on the first problem: malformed JSON, an unknown member, a wrong type or range, fewer than four
// course points, or a bird kind that the World's assets do not hold.
bool ParseCourseFile(const std::string& text, const std::string& file, CourseFile& out, std::string& error);

}  // namespace content::chase

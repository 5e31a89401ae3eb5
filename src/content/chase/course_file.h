#pragma once
// A chase level's course file (assets/levels/<scene name>.json; the format is described in
// docs/level-format.md): the course, the chase's speed, the player, the shared assets, the camera
// rig and the flock formation, plus the sections later parts of the chase fill in, kept as data.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chase/chase_boss_bird.h"
#include "input/swipe_dir.h"
#include "platform/math/vector3.h"

namespace content::chase {

// A place on the course: `at` along it (normalised distance, 0 start .. 1 end) and an offset in the
// course's frame there (x right of the course, y up, z ahead).
struct CoursePlace {
    float at = 0;
    engine::Vector3 offset{0, 0, 0};
};

// A hazard: a danger sphere with a prop drawn at its centre; it may move between two places, wait
// for the player to reach a preceder place, and be an active-gesture hazard (one with a fart trigger).
struct HazardSetup {
    enum class Prop { Boulder, Log, None };

    std::string name;
    CoursePlace place;                     // the danger zone's place when it does not move
    engine::Vector3 rotation{0, 0, 0};     // the prop's, Euler degrees in the course frame
    Prop prop = Prop::Boulder;
    float propSize = 0;                    // 0: the prop's own size
    int seed = 1;
    float dangerZoneSize = 3;
    float stunDurration = 1;
    bool ignoreY = false;
    bool shouldMove = false;
    CoursePlace origin, destination;
    float travelDurration = 2;
    bool pingPong = false;
    bool usesPreceder = false;
    CoursePlace preceder;
    float starterRange = 10;
    float precederCamDurration = 2.5f;
    bool precederCameraLook = true;        // the chase camera looks at the danger zone
    bool isActiveGesture = false;
    CoursePlace fartTrigger;
};

// A bush: it stuns the player briefly once when flown into.
struct BushSetup {
    std::string name;
    CoursePlace place;
    engine::Vector3 rotation{0, 0, 0};
    float size = 2.5f;
    int seed = 1;
};

// A smoke ring: flying through it starts the chase's swipe wait, or its trick wait.
struct RingSetup {
    std::string name;
    CoursePlace place;
    engine::Vector3 rotation{0, 0, 0};
    bool isTrick = false;
    SwipeDir direction = SwipeDir::Omni;
    bool tutorialQuicktime = true;
    float scale = 1;
};

// A box across the course that acts once when the player flies into it.
struct TriggerSetup {
    enum class Type { Storm, Sound, Finish };

    Type type = Type::Finish;
    std::string name;
    CoursePlace place;
    engine::Vector3 rotation{0, 0, 0};
    engine::Vector3 size{24, 24, 4};
    float stormTarget = 1;        // storm
    bool lightning = false;       // storm: a lightning flash (and its thunder) as it fires
    std::string soundGroup;       // sound
    bool stopSound = false;       // sound: stop the group rather than play it
};

// A flock checkpoint: a gate across the course that fails the chase when the player flies through
// it with fewer than `requiredBirds` birds. `at` and `offset` place the middle of its opening.
struct CheckpointSetup {
    std::string name;
    CoursePlace place;
    int requiredBirds = 0;
    float width = 14;
    float height = 11;
};

// A chased bird: its kind (the model and catalogue entry it is drawn from), its role, its spawn
// rule, how it wanders, and its tunnels. The defaults are the components' own, except that a bird
// spawns by flock count unless told otherwise.
struct ChasedBirdSetup {
    enum class Role { Wild, Boss };
    struct DeadZone {
        std::string name;
        float start = 0, end = 0;  // TF
    };

    std::string name;
    std::string kind;
    Role role = Role::Wild;
    // Wild birds.
    // The bird's index among the level's birds (a wild bird's default: its place among the wild
    // birds; a boss: the first index no wild bird holds).
    int birdIdNum = 0;
    float safetyDelay = 1;
    // Both roles.
    float laneChangeMin = 6, laneChangeMax = 10;  // seconds between lane requests (they move nothing)
    // Boss.
    SwipeMode swipeMode = SwipeMode::Omni;
    float fartDelay = 10;
    float fartDelayRandom = 1;
    // The spawn rule.
    bool spawnEnabled = true;
    bool spawnWithBirdCount = true;
    int birdCount = 0;  // flock size at which it spawns
    float spawnDelay = 0.5f;
    engine::Vector3 spawnOffset{0, 10, 10};  // sideways, up and ahead of the player; ahead is the bird's largest lead
    bool lookAtWhenSpawn = false;
    bool panelPopup = false;
    // Wandering.
    float laneWidth = 0;
    float minChangeLaneTime = 0, maxChangeLaneTime = 0;
    float panSpeed = 0;
    float noiseAmount = 0.1f;
    // Reaching, boosting and tunnels.
    float reachDistance = 2;
    float playerBoostPower = 1;
    float speedBoostSpeed = 7;
    std::vector<DeadZone> deadZones;
    float maxFartDurration = 0;
    float fartRadius = 0;
    bool boostRing = false;  // a hidden smoke ring on the bird emits its tunnel sounds
};

// A bird waiting on a perch beside the course, recruited on the spot when the player flies through
// the perch's trigger sphere.
struct PerchSetup {
    std::string name;
    std::string kind;
    CoursePlace place;
    engine::Vector3 rotation{0, 0, 0};
    float radius = 2;  // of the trigger sphere
};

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
        float ringSpeed = 180;   // the celebration ring's turn, degrees per second
        float ringHeight = 1.5f;  // how far above the player the ring's birds circle
    } formation;

    std::vector<HazardSetup> hazards;
    std::vector<BushSetup> bushes;
    std::vector<RingSetup> rings;
    std::vector<TriggerSetup> triggers;

    // The chased birds as written, and as read.
    nlohmann::json chasedBirds = nlohmann::json::array();
    std::vector<ChasedBirdSetup> chasedBirdSetups;
    std::vector<PerchSetup> perches;
    std::vector<CheckpointSetup> checkpoints;
    nlohmann::json tutorial = nullptr;
    nlohmann::json terrain = nlohmann::json::object();
};

// Parses and checks `text`. False, with one message naming `file`, the JSON path and the problem,
// on the first problem: malformed JSON, an unknown member, a wrong type or range, fewer than four
// course points, or a bird kind that the World's assets do not hold.
bool ParseCourseFile(const std::string& text, const std::string& file, CourseFile& out, std::string& error);

}  // namespace content::chase

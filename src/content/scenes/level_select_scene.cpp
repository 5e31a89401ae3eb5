// The level select ("__LEVELSELECT"): a valley map of four regions — forest, canyon, jungle and
// storm, each its own terrain, their rims the ridges between them — with every gameplay level on
// it in play order, a free camera on two linked camera splines, and the flock viewer.
//
//   Main Camera                 Camera tagged "MainCamera" + TovachineBrain
//   LevelSelect DOF             global PostProcessVolume + DOFControl
//   Map                         the terrains "Terrain_<region>", the trail, clouds
//   Levels                      LevelSelectController::levelSelectables; one child per level:
//     Level_<scene>             LevelSelectable + SphereCollider (what a tap hits), marker art,
//       LevelCam                its camera (first VirtualCamera below, deactivated when created)
//       DiveCam                 the Play dive camera (inactive)
//       Stars                   LevelStars: Star1..Star3, each with Filled and Unfilled
//   LevelCameras                LevelIntroductionCameras
//   CameraSpline_A / _B         the free camera's splines; ScrollWrapper_A / _B ride them (B starts
//                               inactive, linked A.topLink = B, B.bottomLink = A), each carrying a
//                               ScrollCam (A's is the controller's levelselectCam)
//   InterestPoints              PointOfInterestManager; OverviewInterestPoint rings at each level
//                               and along the trail; Play pulses them from the focused level
//   FlockStage                  PlayerLSFlock: a perching tree, the backdrop "FlockBackdrop",
//                               FlockViewCam, FlockDetailCam; the formation and birds are made
//                               before its first frame
//   LevelSelectController
//   LevelSelectCanvas           LevelSelectUI (levelSelectUI)
//     LevelSelectOverlay        levelSelectCgroup: the title band MapTitle and its hint
//     LevelSelectPanel          LevelSelectPanel on the card: LevelSelect_LevelNumber,
//                               LevelSelect_LevelTitle, LevelSelect_AuxInfo, LockedLevelPanel,
//                               buttons LevelSelect_PlayButton, FlockViewButton,
//                               LevelSelect_ExitFocusButton; LevelSelect_LockedPlayButton (no button)
//   FlockViewCanvas             FlockViewUI (flockViewCgroup): FlockViewCloseButton
//                               FlockDetailPanel: FlockDetail_Name, _Description, _Stats, _Ecosystem,
//                               _EcosystemIcon, _Icon, button FlockDetailCloseButton
//
// Every bird kind gets a flock-viewer template ("FlockViewBird/<id>") as its modelTemplate.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/birds/bird_animator_controller.h"
#include "content/birds/bird_model.h"
#include "content/scene_basics.h"
#include "content/scenes/scenes.h"
#include "content/ui_kit.h"
#include "content/world/low_poly.h"
#include "content/world/scatter.h"
#include "content/world/terrain_shape.h"
#include "content/world/world.h"
#include "content/world/world_assets.h"
#include "flock/flock_formation.h"
#include "framework/lean_anim.h"
#include "framework/simple_lerper.h"
#include "framework/tovachine_brain.h"
#include "levels/bird_data.h"
#include "levels/level_star.h"
#include "levels/level_stars.h"
#include "levels/zorlan_level.h"
#include "levelselect/flock_detail_panel.h"
#include "levelselect/flock_view_selectable.h"
#include "levelselect/level_introduction_cameras.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/level_select_panel.h"
#include "levelselect/level_select_scroll_wrapper.h"
#include "levelselect/level_selectable.h"
#include "levelselect/player_ls_flock.h"
#include "levelselect/point_of_interest_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/math/mathf.h"
#include "platform/core/prefab.h"
#include "platform/core/world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/terrain_collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/post_process_profile.h"
#include "platform/render/post_process_volume.h"
#include "platform/render/shader.h"
#include "platform/spline/spline.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using world::LowPolyMesh;

// A string that FromHex can't read gives magenta, so a mistyped literal shows on the map as a
// glaring colour and the build goes on.
Color Hex(const char* hex) { return Color::FromHex(hex).value_or(Color::magenta); }

// ---- Layout -------------------------------------------------------------------------------------

constexpr float kLevelSpacing = 45;  // metres between neighbouring levels of a region
// PlaceLevels uses this at both ends of a valley and again when it steps to the next one. A region
// with one level therefore gets a course 70 m long, with the level in the middle.
constexpr float kLeadIn = 35;        // valley before the first and after the last level of a region
// Each region's style takes this as its extent, and PlaceLevels spaces the valleys by twice this
// less 8 m. Changing it in one place only would open a gap between two grounds or pile them up.
constexpr float kExtent = 90;        // ground beyond a region's valley; the rims meet as ridges
constexpr float kCourseHeight = 10;  // the valleys' courses: the floor lies about at y = 0
// Sideways offsets in metres, taken by a level's index within its region, so each region starts
// again at -13. The sign matters too: BuildLevels turns the level's camera by the side it stands
// on.
const float kZigZag[] = {-13, 12, -9, 14};

// A region is filled in stages: Regions() gives name, style and banner, PlaceLevels adds levels,
// course and spots, and BuildLevelSelectScene sets the terrain last. Later builders rely on those
// stages having run in that order.
struct Region {
    const char* name;  // the scene names' prefix
    world::TerrainStyle style;
    Color banner;
    // Runs parallel to spots: levels[i] stands at spots[i]. The pointers refer to assets found in
    // the world's registry.
    std::vector<ZorlanLevel*> levels;
    // After PlaceLevels this holds a start point, one point per level and an end point. Even a
    // region without levels has two, so front() and back() can be used on it.
    std::vector<Vector3> course;  // the valley, straight down the middle
    // The y stays 0 in this list; BuildLevels samples the ground and puts the height into its own
    // copy of the point.
    std::vector<Vector3> spots;   // where its levels stand (y filled in from the ground)
    // Null until BuildLevelSelectScene has built the ground. GroundHeight skips a null terrain,
    // but KeepRiverInside dereferences it without a check.
    GameObject* terrain = nullptr;
};

// The order of the list is the order of the valleys along +z, and its first entry also takes in
// levels that match no region before any other level has been placed.
std::vector<Region> Regions() {
    std::vector<Region> r;
    auto forest = world::TerrainStyle::Forest();
    forest.hillHeight = 30;
    forest.scatterCount = 300;
    auto canyon = world::TerrainStyle::Canyon();
    canyon.hillHeight = 42;
    auto jungle = world::TerrainStyle::Jungle();
    jungle.hillHeight = 30;
    jungle.scatterCount = 260;
    auto storm = world::TerrainStyle::Storm(world::TerrainStyle::Forest());
    storm.hillHeight = 34;
    // The shared measures go into the styles before push_back copies them into the regions; a
    // change to these locals after that would not reach the map.
    for (auto* s : {&forest, &canyon, &jungle, &storm}) {
        s->extent = kExtent;
        s->corridorWidth = 56;
    }
    // The three empty braces stand for levels, course and spots, which PlaceLevels fills.
    r.push_back({"Forest", forest, Hex("#F2C14E"), {}, {}, {}});
    r.push_back({"Canyon", canyon, Hex("#F06A3C"), {}, {}, {}});
    r.push_back({"Jungle", jungle, Hex("#3CC3E8"), {}, {}, {}});
    r.push_back({"Storm", storm, Hex("#B58CF0"), {}, {}, {}});
    return r;
}

// The gameplay levels in play order, each in the region its scene name starts with.
std::vector<Region> PlaceLevels() {
    std::vector<Region> regions = Regions();
    std::vector<ZorlanLevel*> levels;
    // An entry must be of type Level and have an index above 0 to get onto the map; other
    // ZorlanLevel assets are left out here.
    for (ZorlanLevel* l : engine::World::current().assets().FindAll<ZorlanLevel>())
        if (l->type == ZorlanLevel::Type::Level && l->levelIndex > 0) levels.push_back(l);
    // The sort is stable, so levels that share an index keep the order in which FindAll gave them.
    std::stable_sort(levels.begin(), levels.end(), [](auto* a, auto* b) { return a->levelIndex < b->levelIndex; });
    // A level of no region's name (one added by its files alone) joins the region of the level
    // before it, so it stands on the map after that one.
    Region* previous = &regions.front();
    // Searching with rfind from position 0 can match only at the very start, which makes it a
    // prefix test. For scenes named Forest2, Bonus1 and Canyon1 in play order, Bonus1 matches
    // nothing and keeps home at Forest, while Canyon1 moves on to its own region.
    for (ZorlanLevel* l : levels) {
        Region* home = previous;
        for (Region& region : regions)
            if (l->sceneName().rfind(region.name, 0) == 0) home = &region;
        home->levels.push_back(l);
        previous = home;
    }
    // Valleys one after another along +z; neighbouring grounds overlap by a cell.
    float z = 0;
    // Here z is where a region's first level stands. With three levels from z = 0 the course
    // starts at -35, the levels stand at 0, 45 and 90, and the course ends at 125.
    for (Region& region : regions) {
        const float start = z - kLeadIn;
        region.course.push_back({0, kCourseHeight, start});
        for (size_t i = 0; i < region.levels.size(); ++i) {
            // The jungle's river runs down the valley's middle: its levels stand on the banks.
            const float side = kZigZag[i % 4] * (region.style.biome == world::Biome::Jungle ? 1.5f : 1.f);
            // With the jungle's factor the four offsets become -19.5, 18, -13.5 and 21, still
            // within the 28 m that half the corridor width allows.
            region.spots.push_back({side, 0, z + kLevelSpacing * static_cast<float>(i)});
            // The course takes the level's z but keeps x at 0, so the valley runs straight while
            // the markers zigzag across it.
            region.course.push_back({0, kCourseHeight, region.spots.back().z});
        }
        // The size is unsigned, so taking 1 from an empty list would wrap round to a huge number.
        // Raising it to 1 first gives an empty region the same length as a region with one level.
        const float end = z + kLevelSpacing * static_cast<float>(std::max<size_t>(region.levels.size(), 1) - 1) + kLeadIn;
        region.course.push_back({0, kCourseHeight, end});
        // The next course starts 172 m after this one ends. Both grounds reach 90 m beyond their
        // courses, 180 m together, which leaves the overlap of 8 m. For an end at 125 the next
        // first level stands at 332.
        z = end + 2 * kExtent - 8 + kLeadIn;
    }
    return regions;
}

// The height of the visible ground at (x, z): the highest of the region grounds there.
float GroundHeight(const std::vector<Region>& regions, float x, float z) {
    // The sentinel lies far below any ground on the map. If no region has a terrain yet it
    // survives the loop, and the caller gets 0. The test at the end compares against -1e8, so it
    // doesn't depend on an exact float match.
    float h = -1e9f;
    for (const Region& r : regions)
        if (auto* t = r.terrain ? r.terrain->GetComponent<engine::TerrainCollider>() : nullptr)
            h = std::max(h, t->SampleHeight({x, 0, z}));
    return h < -1e8f ? 0 : h;
}

// ---- Art ----------------------------------------------------------------------------------------

template <class Fill>
engine::Mesh* CachedMesh(const std::string& name, Fill fill) {
    // The name is the whole key: on a hit, fill is not called and whatever it would have drawn is
    // ignored. Anything that changes the shape has to be part of the name, as the tier count is
    // for the perches and the region's name for the markers.
    if (auto* m = engine::World::current().assets().Find<engine::Mesh>(name)) return m;
    LowPolyMesh lp;
    fill(lp);
    return lp.Build(name);
}

// Color, emission and transparent count only for the first call with a given name. Later calls get
// the existing material as it is, so two looks need two names.
engine::Material* SharedMaterial(const std::string& name, const char* shader, const Color& color, const Color& emission,
                                 bool transparent) {
    if (auto* m = engine::World::current().assets().Find<engine::Material>(name)) return m;
    auto* m = engine::Material::Create(name, engine::Shader::Find(shader));
    m->SetColor(color);
    m->SetColor("_EmissionColor", emission);
    if (transparent) m->SetRenderQueue(engine::RenderQueue::Transparent);
    return m;
}

// The material is set as shared, so objects drawn with the same one refer to a single material,
// and changing its colour would change them together.
GameObject* Drawn(const std::string& name, Transform* parent, engine::Mesh* mesh, engine::Material* material) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::MeshFilter>(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
}

// A five-pointed star in the local xy plane, its face toward -z.
void AddStar(LowPolyMesh& m, float radius, float thickness, const Color& face, const Color& rim) {
    // Ten points 36 degrees apart, starting straight up at 90. Even ones are the tips at full
    // radius, odd ones the notches at 0.45 of it: a radius of 0.85 puts the notches at about 0.38.
    Vector3 ring[10];
    for (int i = 0; i < 10; ++i) {
        const float a = engine::Mathf::Deg2Rad * (90 + 36.f * i);
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        ring[i] = {r * std::cos(a), r * std::sin(a), 0};
    }
    // The centre serves as the inside point for the triangles below; OutwardTriangle uses it to
    // tell which way is out, so the corners needn't be listed in a particular winding.
    const Vector3 front{0, 0, -thickness * 0.5f}, back{0, 0, thickness * 0.5f}, inside{0, 0, 0};
    for (int i = 0; i < 10; ++i) {
        // The remainder joins the last point to the first and closes the outline.
        const Vector3 a = ring[i], b = ring[(i + 1) % 10];
        // The middle of each face lies further out than its edge, which gives the star a faceted
        // look. At a thickness of 0.3 the edge is at z = -0.15 and the middle at -0.24.
        m.OutwardTriangle(front * 1.6f, a + front, b + front, inside, face);
        m.OutwardTriangle(back * 1.6f, a + back, b + back, inside, world::Shade(face, 0.8f));
        // The rim between front and back edge is a four-sided strip, cut here into two triangles.
        // Each step of the loop thus adds four triangles, 40 for the star.
        m.OutwardTriangle(a + front, b + front, b + back, inside, rim);
        m.OutwardTriangle(a + front, b + back, a + back, inside, rim);
    }
}

// A level's marker: a stone plinth with a glowing rim, a pole and a banner in the region's colour.
void AddMarker(LowPolyMesh& m, const Color& banner, engine::RandomStream& rng) {
    const Color stone = Hex("#B9B4A6"), stoneDark = Hex("#8E8A7E");
    // The parts are stacked by hand, each starting where the one below ends: the base runs from
    // -1.2 to 0.4, the step to 0.85, the pole to 8.05 and the cap on from there. Changing one
    // height means moving everything above it. The base starts below 0 so that it still meets the
    // ground on a slope.
    world::AddPrism(m, {0, -1.2f, 0}, 3.4f, 1.6f, 8, world::Jitter(stoneDark, rng), stoneDark);
    world::AddPrism(m, {0, 0.4f, 0}, 2.9f, 0.45f, 8, world::Jitter(stone, rng), stone);
    world::AddPrism(m, {0, 0.85f, 0}, 0.22f, 7.2f, 6, Hex("#6B4A30"), Hex("#6B4A30"));
    world::AddFrustum(m, {0, 8.05f, 0}, 0.45f, 0, 0.6f, 6, Hex("#F4E7C5"), Hex("#F4E7C5"));
    // The banner: two triangles each way, a little swallow-tailed.
    const Vector3 a{0.2f, 7.8f, 0}, b{3.6f, 7.2f, 0}, c{2.7f, 6.2f, 0}, d{3.6f, 5.2f, 0}, e{0.2f, 5.6f, 0};
    // The cloth is drawn twice, 3 cm to either side of the pole's plane. A single sheet would face
    // one way only and disappear when seen from the other side.
    for (const Vector3 o : {Vector3{0, 0, -0.03f}, Vector3{0, 0, 0.03f}}) {
        // This point lies across the pole's plane from the sheet being drawn: for the sheet at z =
        // -0.03 it is at +0.3. That makes each sheet face away from the other.
        const Vector3 inside = o * -10.f + Vector3{1.8f, 6.5f, 0};
        m.OutwardTriangle(a + o, b + o, c + o, inside, banner);
        // Corner c is the notch of the tail: it lies at x = 2.7 while the tips b and d reach 3.6.
        // All three triangles meet in it.
        m.OutwardTriangle(a + o, c + o, e + o, inside, world::Shade(banner, 0.92f));
        m.OutwardTriangle(e + o, c + o, d + o, inside, world::Shade(banner, 0.85f));
    }
}

engine::Material* GlowMaterial() {
    return SharedMaterial("LevelSelect/Glow", "Standard", Color::white, {0.55f, 0.55f, 0.5f, 1}, false);
}

// A terrain's river runs on past its ground into the next valley; the map's own river narrows to
// nothing before the valley ends instead.
void KeepRiverInside(const Region& region) {
    // Terrains without a child named Water leave by the next line, so this can be called for every
    // region whatever its biome. The region's terrain must be built already.
    Transform* water = region.terrain->transform().Find("Water");
    if (!water) return;
    // The terrain's own water is switched off and kept as a child; only the strip built below is
    // shown.
    water->gameObject().SetActive(false);
    const world::TerrainShape shape(region.style, 1);
    const float halfWidth = shape.riverHalfWidth() + 3;
    // The strip reaches 20 m past both ends of the course, well short of the 90 m of ground there.
    const float z0 = region.course.front().z - 20, z1 = region.course.back().z + 20;
    // Course height less clearance height is the level of the valley floor, and the water level is
    // measured from that floor.
    const float y = kCourseHeight - region.style.clearanceHeight + world::TerrainShape::kWaterLevel;
    LowPolyMesh river;
    engine::RandomStream rng(7);
    // The division is cut down to a whole number and the length then shared out evenly, so a piece
    // is 10 m long or slightly more and the last one ends on z1.
    const int steps = static_cast<int>((z1 - z0) / 10);
    // The width follows the distance to the nearer end, up to 30 m: zero at the end itself, half
    // at 15 m and full from 30 m on. The clamp keeps it from growing further in the middle.
    auto width = [&](float z) { return halfWidth * std::clamp(std::min(z - z0, z1 - z) / 30.f, 0.f, 1.f); };
    for (int i = 0; i < steps; ++i) {
        const float za = z0 + (z1 - z0) * i / steps, zb = z0 + (z1 - z0) * (i + 1) / steps;
        const float wa = width(za), wb = width(zb);
        // The left and right halves are separate strips that meet at x = 0, each with its own
        // shade, so the water doesn't look like one flat sheet.
        for (int k = 0; k < 2; ++k) {
            const float sa = k == 0 ? -wa : 0, sb = k == 0 ? -wb : 0, ea = k == 0 ? 0 : wa, eb = k == 0 ? 0 : wb;
            // One metre under the surface, so that both triangles turn their faces upward.
            const Vector3 below{0, y - 1, za};
            const Color c = world::Jitter(world::Shade(region.style.ground.water, k == 0 ? 0.96f : 1.04f), rng, 0.03f);
            river.OutwardTriangle({sa, y, za}, {sb, y, zb}, {eb, y, zb}, below, c);
            river.OutwardTriangle({sa, y, za}, {eb, y, zb}, {ea, y, za}, below, c);
        }
    }
    // The loop above runs even when the mesh is already cached, and its result is then dropped.
    // The scene swaps the terrain's materials before it calls this method, so the strip keeps the
    // plain vertex-lit one.
    GameObject* go = Drawn("River", &region.terrain->transform(),
                           CachedMesh(std::string("LevelSelect/River/") + region.name, [&](LowPolyMesh& m) { m = river; }),
                           world::VertexLitMaterial());
    // The strip takes the terrain's layer, so whatever selects by layer treats the two alike.
    go->layer = region.terrain->layer;
}

// ---- Levels -------------------------------------------------------------------------------------

// A virtual camera at `position` looking at `target`, tipped down by `tilt` degrees so the target
// sits above the screen's centre (the detail card covers the lower part).
engine::VirtualCamera* AimedCamera(const std::string& name, Transform* parent, Vector3 position, Vector3 target,
                                    float fov, float tilt) {
    // Position and rotation are set in world space after parenting, so callers pass world points
    // whatever the parent. Position and target must differ, or there is no direction to look in.
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    // The tilt is multiplied on the right, which applies it about the camera's own sideways axis
    // after aiming. On the left it would turn about the world's x axis and skew the view of
    // cameras that look off to one side.
    go->transform().SetRotation(Quaternion::LookRotation(target - position) * Quaternion::Euler(tilt, 0, 0));
    auto* cam = go->AddComponent<engine::VirtualCamera>();
    cam->lens.fieldOfView = fov;
    // The map is many hundreds of metres long, and the main camera gets the same far plane.
    cam->lens.farClipPlane = 2000;
    return cam;
}

// Builds one row of three stars above a marker. The meshes and the gold material are shared by
// name, so each level adds only objects. The direction `facing` runs from the level's camera to
// the row.
LevelStars* BuildStars(Transform& parent, const Vector3& facing) {
    engine::Mesh* lit = CachedMesh("LevelSelect/StarLit", [](LowPolyMesh& m) { AddStar(m, 0.85f, 0.3f, Hex("#FFD34D"), Hex("#E0A526")); });
    engine::Mesh* dim = CachedMesh("LevelSelect/StarDim", [](LowPolyMesh& m) { AddStar(m, 0.8f, 0.2f, Hex("#4A5563"), Hex("#39414C")); });
    engine::Material* gold = SharedMaterial("LevelSelect/Star", "Standard", Color::white, {0.55f, 0.42f, 0.1f, 1}, false);
    GameObject* row = GameObject::Create("Stars", &parent);
    // BuildLevels works out its facing direction with the same height of 10.6; the two numbers
    // have to change together.
    row->transform().localPosition = {0, 10.6f, 0};
    // The stars show their faces toward -z, so pointing +z along the line of sight turns the faces
    // back to the camera.
    row->transform().SetRotation(Quaternion::LookRotation(facing));
    auto* stars = row->AddComponent<LevelStars>();
    // Pointers to the three members let the loop fill them by index.
    engine::Ref<LevelStar>* slots[] = {&stars->star1, &stars->star2, &stars->star3};
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("Star" + std::to_string(i + 1), &row->transform());
        // The stars stand at x = -2, 0 and 2, the middle one 0.35 higher, which makes a shallow
        // arch.
        go->transform().localPosition = {(i - 1) * 2.0f, i == 1 ? 0.35f : 0, 0};
        auto* star = go->AddComponent<LevelStar>();
        GameObject* filled = Drawn("Filled", &go->transform(), lit, gold);
        GameObject* unfilled = Drawn("Unfilled", &go->transform(), dim, world::VertexLitMaterial());
        star->filled = filled;
        star->unfilled = unfilled;
        // Both versions exist from the start and only the unfilled one is visible, so a row shows
        // no stars earned until its state is set.
        filled->SetActive(false);
        *slots[i] = star;
    }
    return stars;
}

// Needs the terrain of every region, since a spot near a ridge may lie on a neighbour's ground.
// The returned list goes region by region and by play order within each; the trail and the prev
// and next links follow it.
std::vector<LevelSelectable*> BuildLevels(Transform& levels, const std::vector<Region>& regions) {
    std::vector<LevelSelectable*> out;
    engine::RandomStream rng(0x1E7E15ull);
    for (const Region& region : regions) {
        engine::Mesh* marker = CachedMesh(std::string("LevelSelect/Marker/") + region.name,
                                          [&](LowPolyMesh& m) { AddMarker(m, region.banner, rng); });
        // The name carries no region, so a single halo mesh serves all markers, while the marker
        // mesh above is made once per region in its banner colour.
        engine::Mesh* halo = CachedMesh("LevelSelect/Halo", [](LowPolyMesh& m) {
            world::AddTorus(m, 3.4f, 0.16f, 24, 4, Hex("#FFF6D8"), Hex("#FFE9A8"));
        });
        for (size_t i = 0; i < region.levels.size(); ++i) {
            ZorlanLevel* level = region.levels[i];
            const Vector3 spot = region.spots[i];
            Vector3 ground{spot.x, GroundHeight(regions, spot.x, spot.z), spot.z};
            GameObject* go = GameObject::Create("Level_" + level->sceneName(), &levels);
            go->transform().SetPosition(ground);
            auto* selectable = go->AddComponent<LevelSelectable>();
            selectable->level = level;
            // The sphere reaches from 1.5 m below the ground point to 9.5 m above it, so a tap on
            // the plinth, the pole or the banner hits the level.
            go->AddComponent<engine::SphereCollider>(5.5f, Vector3{0, 4, 0});

            // The camera looks on from behind, turned a little toward the valley's middle.
            const float yaw = spot.x < 0 ? 14.f : -14.f;
            // For a level left of the middle the yaw of 14 degrees swings the camera to about 10 m
            // further left and 41 m behind. From there the view runs to the right, across the
            // valley.
            const Vector3 back = Quaternion::Euler(0, yaw, 0) * Vector3{0, 23, -42};
            const Vector3 eye = ground + back;
            // Made before DiveCam, which keeps it the first VirtualCamera below the level, as the
            // layout at the top lays down.
            selectable->levelCam = AimedCamera("LevelCam", &go->transform(), eye, ground + Vector3{0, 4, 0}, 55, 9);
            // Twelve hundredths of the same offset: about 2.8 m up and 5 m behind the marker, on
            // the line from the level camera. The dive therefore goes straight in without swinging
            // sideways.
            auto* dive = AimedCamera("DiveCam", &go->transform(), ground + back * 0.12f, ground + Vector3{0, 3, 0}, 60, 0);
            dive->gameObject().SetActive(false);
            selectable->diveCam = dive;

            Drawn("Marker", &go->transform(), marker, world::VertexLitMaterial());
            GameObject* ring = Drawn("Halo", &go->transform(), halo, GlowMaterial());
            // The ring is turned to lie flat just above the plinth's top at 0.85, and its radius
            // of 3.4 carries it out past the upper step's 2.9.
            ring->transform().localPosition = {0, 0.95f, 0};
            ring->transform().localRotation = Quaternion::Euler(90, 0, 0);
            Vector3 facing = ground + Vector3{0, 10.6f, 0} - eye;
            selectable->stars = BuildStars(go->transform(), facing);
            out.push_back(selectable);
        }
    }
    // The links run across the region borders as well. The first level's prev and the last one's
    // next are left unset, which marks the ends of the map.
    for (size_t i = 0; i < out.size(); ++i) {
        if (i > 0) out[i]->prev = out[i - 1];
        if (i + 1 < out.size()) out[i]->next = out[i + 1];
    }
    return out;
}

// Stepping stones from level to level, over the ridges too; every few stones a pulse ring.
struct Trail {
    // World positions of the stones that were really laid; BuildDressing keeps its plants away
    // from them.
    std::vector<Vector3> stones;
    std::vector<Vector3> pulseSpots;  // every fourth stone
};

// Runs after BuildLevels, because it reads the positions of the placed levels, and before
// BuildDressing and BuildInterestPoints, which use what it returns.
Trail BuildTrail(Transform& map, const std::vector<Region>& regions, const std::vector<LevelSelectable*>& levels) {
    LowPolyMesh stones;
    engine::RandomStream rng(0x57015ull);
    Trail trail;
    // Counts across the whole map, so the spacing of the pulse rings carries on from one pair of
    // levels to the next.
    int count = 0;
    // Written as i + 1 < size because size - 1 would wrap round on an empty list. With no level or
    // one level the trail stays empty.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const Vector3 a = levels[i]->transform().position(), b = levels[i + 1]->transform().position();
        const float length = Vector3::Distance(a, b);
        // About 4.5 m to a step. Two levels 45 m apart along the valley at x = -13 and 12 are some
        // 51.5 m apart on level ground, which gives 11 steps and up to 10 stones, as the two ends
        // are left out.
        const int steps = static_cast<int>(length / 4.5f);
        for (int s = 1; s < steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            Vector3 p = Vector3::Lerp(a, b, t);
            // One full sine wave between the levels sways the trail by up to 4 m. It is zero at
            // both ends, so the trail still leads straight to the markers.
            p.x += std::sin(t * 6.2832f) * 4;
            // Distances are taken flat, without height, so a steep slope doesn't let a stone in
            // under a plinth.
            if ((Vector3{p.x, 0, p.z} - Vector3{a.x, 0, a.z}).magnitude() < 5 ||
                (Vector3{p.x, 0, p.z} - Vector3{b.x, 0, b.z}).magnitude() < 5)
                continue;
            // The height carried over from Lerp is replaced by the real ground, since the straight
            // line between two levels may pass through a hill or hang over a dip. The stone sinks
            // in by 5 cm.
            p.y = GroundHeight(regions, p.x, p.z) - 0.05f;
            world::AddPrism(stones, p, 0.75f + rng.Range(-0.1f, 0.15f), 0.3f, 7, world::Jitter(Hex("#EFE6CF"), rng),
                            world::Jitter(Hex("#FFF8E6"), rng), false, rng.Range(0.f, 50.f));
            trail.stones.push_back(p);
            // Only stones that were laid are counted; those skipped near a level don't upset the
            // rhythm.
            if (++count % 4 == 0) trail.pulseSpots.push_back(p);
        }
    }
    // The loop stays outside the fill function because the returned points are needed even when
    // the mesh is cached. The vertices are world positions, so Map has to stay at the origin.
    Drawn("Trail", &map, CachedMesh("LevelSelect/Trail", [&](LowPolyMesh& m) { m = stones; }), world::VertexLitMaterial());
    return trail;
}

// Trees, shrubs and rocks of the region's kind on the valley floor, clear of the levels, the
// view from each level's camera, the trail and the jungle's river.
void BuildDressing(Transform& map, const Region& region, const std::vector<Region>& regions, const Trail& trail,
                   const std::vector<LevelSelectable*>& levels, uint64_t seed) {
    using world::ScatterKind;
    // Each region gets its own seed from the scene, so its planting can be repeated and doesn't
    // depend on the other regions.
    engine::RandomStream rng(seed);
    LowPolyMesh dressing, one;
    const world::Biome biome = region.style.biome;
    const bool jungle = biome == world::Biome::Jungle;
    int placed = 0;
    // Up to 46 plants, but no more than 400 attempts, so a valley crowded with levels and stones
    // ends up sparser and the loop still ends.
    for (int tries = 0; tries < 400 && placed < 46; ++tries) {
        // 27 m to either side stays just inside the corridor's half width of 28.
        const Vector3 at{rng.Range(-27.f, 27.f), 0, rng.Range(region.course.front().z, region.course.back().z)};
        if (jungle && std::abs(at.x) < 12) continue;
        bool clear = true;
        // All levels of the map are tested, so a level of the next region near the border keeps
        // its space too.
        for (LevelSelectable* l : levels) {
            const Vector3 d = at - l->transform().position();
            // Two zones are kept free: a circle of 11 m around the level and a lane 20 m wide
            // reaching 24 m toward its camera, which looks on from the -z side. Without the lane a
            // tree could stand in front of the marker.
            if (Vector3{d.x, 0, d.z}.magnitude() < 11 || (std::abs(d.x) < 10 && d.z < 0 && d.z > -24)) clear = false;
        }
        for (const Vector3& stone : trail.stones)
            if (Vector3{at.x - stone.x, 0, at.z - stone.z}.magnitude() < 3.5f) clear = false;
        if (!clear) continue;
        // One draw decides the kind, both in the switch and in the storm test after it, so the two
        // rules look at the same number.
        const float r = rng.value();
        ScatterKind kind = ScatterKind::Shrub;
        float scale = rng.Range(0.7f, 1.2f);
        switch (biome) {
            case world::Biome::Forest:
                kind = r < 0.6f ? ScatterKind::Conifer : r < 0.85f ? ScatterKind::RoundTree : ScatterKind::Shrub;
                break;
            case world::Biome::Canyon:
                // The comma ties both assignments to the condition, so the smaller scale goes with
                // the hoodoo and a shrub keeps the scale drawn above. The jungle's broadleaf trees
                // work the same way.
                if (r < 0.3f) kind = ScatterKind::Hoodoo, scale = rng.Range(0.3f, 0.55f);
                break;
            case world::Biome::Jungle:
                if (r < 0.4f) kind = ScatterKind::Broadleaf, scale = rng.Range(0.4f, 0.6f);
                else if (r < 0.6f) kind = ScatterKind::RoundTree;
                break;
        }
        // Comes after the switch so that it can override the kind; the scale already chosen is
        // kept.
        if (region.style.storm && r < 0.7f) kind = ScatterKind::Conifer;
        // The same mesh object serves as scratch space for each plant; without clearing it,
        // earlier plants would be added again.
        one.Clear();
        world::AddScatterShape(one, region.style, kind, rng);
        // Set 20 cm into the ground, which hides the foot of a trunk on uneven terrain.
        const Vector3 base{at.x, GroundHeight(regions, at.x, at.z) - 0.2f, at.z};
        // Scale, turn and place are baked into the vertices, so a region's plants make one mesh
        // and one object. As with the trail, they are world positions below an unmoved Map.
        dressing.Append(one, engine::Matrix4x4::TRS(base, Quaternion::Euler(0, rng.Range(0.f, 360.f), 0), Vector3::one * scale));
        ++placed;
    }
    Drawn(std::string("Dressing_") + region.name, &map,
          CachedMesh(std::string("LevelSelect/Dressing/") + region.name, [&](LowPolyMesh& m) { m = dressing; }),
          world::VertexLitMaterial());
}

// Puts a large ring at each level and a small one at each pulse spot, all below the object that
// carries the manager. The rings share two meshes and one transparent material.
void BuildInterestPoints(const std::vector<LevelSelectable*>& levels, const std::vector<Vector3>& trail) {
    GameObject* root = GameObject::Create("InterestPoints");
    root->AddComponent<PointOfInterestManager>();
    engine::Material* pulse = SharedMaterial("LevelSelect/Pulse", "Standard", Color::white, {0.8f, 0.8f, 0.8f, 1}, true);
    engine::Mesh* big = CachedMesh("LevelSelect/PulseRing", [](LowPolyMesh& m) {
        world::AddTorus(m, 6, 0.35f, 28, 4, Color::white, Color::white);
    });
    engine::Mesh* small = CachedMesh("LevelSelect/PulseDot", [](LowPolyMesh& m) {
        world::AddTorus(m, 1.6f, 0.2f, 16, 4, Color::white, Color::white);
    });
    auto point = [&](const Vector3& at, engine::Mesh* mesh) {
        GameObject* go = GameObject::Create("InterestPoint", &root->transform());
        go->transform().SetPosition(at + Vector3{0, 0.6f, 0});
        auto* p = go->AddComponent<OverviewInterestPoint>();
        GameObject* ring = Drawn("Ring", &go->transform(), mesh, pulse);
        ring->transform().localRotation = Quaternion::Euler(90, 0, 0);
        // The component gets both the object to scale and its renderer. The ring is a child of its
        // own, so scaling it leaves the point's position alone.
        p->scalar = ring;
        p->render = ring->GetComponent<engine::MeshRenderer>();
    };
    for (LevelSelectable* l : levels) point(l->transform().position(), big);
    for (const Vector3& spot : trail) point(spot, small);
}

// ---- Free camera --------------------------------------------------------------------------------

LevelSelectScrollWrapper* ScrollWrapper(const char* suffix, std::vector<Vector3> points) {
    // The spline has an object of its own, apart from the wrapper that rides it; as a child of the
    // wrapper it would move along with the camera.
    GameObject* splineObject = GameObject::Create(std::string("CameraSpline_") + suffix);
    auto* spline = splineObject->AddComponent<engine::Spline>(std::move(points));
    GameObject* go = GameObject::Create(std::string("ScrollWrapper_") + suffix);
    auto* wrapper = go->AddComponent<LevelSelectScrollWrapper>();
    wrapper->cameraSpline = spline;
    wrapper->sensitivity = 32;
    // The ride starts a margin in from the spline's beginning, not on the very end.
    // BuildScrollCameras lengthens the ends to make up for it.
    wrapper->dist = LevelSelectScrollWrapper::kMargin;
    // Placed at once on the point that belongs to dist. The spline is read by its own parameter,
    // so the distance is converted first.
    go->transform().SetPosition(spline->GetWorldPosition(spline->DistanceToTF(wrapper->dist)));
    GameObject* camObject = GameObject::Create(std::string("ScrollCam_") + suffix, &go->transform());
    // Looking down by 36 degrees from 58 m up, the middle of the view meets the floor about 80 m
    // ahead, which is why the path lies some 75 m behind what it shows.
    camObject->transform().localRotation = Quaternion::Euler(36, 0, 0);
    auto* cam = camObject->AddComponent<engine::VirtualCamera>();
    cam->lens.fieldOfView = 55;
    cam->lens.farClipPlane = 2000;
    return wrapper;
}

// Two splines over the map, the second going on where the first ends; a camera 60 m over the
// valleys climbs over the ridges between them.
LevelSelectScrollWrapper* BuildScrollCameras(const std::vector<Region>& regions) {
    // Even without a single level the four regions and three ridges give nine points, enough for
    // both halves below to have a direction.
    std::vector<Vector3> points;
    const float back = 75;  // the camera looks this far ahead of where it is
    for (size_t r = 0; r < regions.size(); ++r) {
        const auto& course = regions[r].course;
        if (r > 0) {
            // Halfway between two courses. The point before it is at 58 m and so is the one after,
            // so the path rises to 95 m and comes down again as the view crosses the ridge.
            const float ridge = (regions[r - 1].course.back().z + course.front().z) * 0.5f;
            points.push_back({0, 95, ridge - back});
        }
        // The map's ends: the camera rests with the first (last) level in view.
        const size_t from = r == 0 ? 1 : 0, to = r + 1 == regions.size() ? course.size() - 1 : course.size();
        // The factor on x would soften the bends of a winding course; these courses run along x =
        // 0, so here it gives 0.
        for (size_t i = from; i < to; ++i) points.push_back({course[i].x * 0.4f, 58, course[i].z - back});
    }
    // The front moves back by two margins: one makes up for the start at dist = kMargin, the other
    // leaves room to scroll toward the near end.
    points.front().z -= 2 * LevelSelectScrollWrapper::kMargin;
    points.back().z += LevelSelectScrollWrapper::kMargin;
    // The point at the split goes into both halves. Ten points give A the indices 0 to 5 and B the
    // indices 5 to 9.
    const size_t split = points.size() / 2;
    std::vector<Vector3> a(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(split + 1));
    std::vector<Vector3> b(points.begin() + static_cast<std::ptrdiff_t>(split), points.end());
    // B begins a margin's worth before A's end, so the hand-over lands on the same spot.
    const Vector3 joinDir = (a.back() - a[a.size() - 2]).normalized();
    // B's first point is shifted back along A's last stretch, so the end of A and the start of B
    // lie on one line and share two margins of length.
    b.front() = a.back() - joinDir * (2 * LevelSelectScrollWrapper::kMargin);
    LevelSelectScrollWrapper* first = ScrollWrapper("A", a);
    LevelSelectScrollWrapper* second = ScrollWrapper("B", b);
    first->topLink = second;
    second->bottomLink = first;
    // Only one of the two rides at a time, starting with A, whose camera becomes the controller's
    // levelselectCam.
    second->gameObject().SetActive(false);
    return first;
}

// ---- Flock viewer -------------------------------------------------------------------------------

// The flock stands on tiers of perches rising away from the camera, like a choir on its steps:
// the first birds on the front perch, nearest and largest, each perch filled from its middle out.
constexpr int kBirdsPerTier = 4;
// Measured between neighbours on the front perch; TierSpacing widens it for those behind.
constexpr float kBirdSpacing = 0.78f;
constexpr float kTierRise = 0.58f, kTierDepth = 0.95f;
constexpr float kBirdScale = 0.7f;

// Counts the birds of all ZorlanLevel assets, with or without a place on the map. The stage is
// sized by this number and not by what the player has gathered, so it needn't be rebuilt as the
// flock grows.
int CollectableBirdCount() {
    size_t n = 0;
    for (ZorlanLevel* l : engine::World::current().assets().FindAll<ZorlanLevel>()) n += l->birds.size();
    return static_cast<int>(n);
}

// The slots, the logs, the backdrop and the camera all take their positions from here, so they
// stay in line when the rise or depth changes. Tier 2 is centred at y = 1.16, z = 1.9.
Vector3 TierCentre(int tier) { return {0, tier * kTierRise, tier * kTierDepth}; }
// Farther perches are a little wider, as the view widens with distance.
float TierSpacing(int tier) { return kBirdSpacing * (1 + 0.05f * tier); }

std::vector<Vector3> FlockSlots(int tiers) {
    // The order is what fills the stage from the front: index 0 to 3 is the lowest perch, 4 to 7
    // the next.
    std::vector<Vector3> slots;
    for (int tier = 0; tier < tiers; ++tier)
        for (int k = 0; k < kBirdsPerTier; ++k) {
            // Even places go right and odd ones left, so on the front perch the slots are at x =
            // 0.39, -0.39, 1.17 and -1.17. On the second, with its shift of 0.2, the first two are
            // at about 0.61 and -0.21.
            const float side = k % 2 == 0 ? 1.f : -1.f;
            // Every other perch sits half a place over, so the birds behind show between.
            const float x = (0.5f + static_cast<float>(k / 2)) * TierSpacing(tier) * side + (tier % 2 == 0 ? 0 : 0.2f);
            slots.push_back(TierCentre(tier) + Vector3{x, 0.1f, 0});
        }
    return slots;
}

// The tier count is part of the name, so a catalogue with more birds gets a new formation and not
// an older, smaller one.
const engine::Prefab* FormationTemplate(int tiers) {
    auto& assets = engine::World::current().assets();
    const std::string name = "LevelSelect/FlockFormation/" + std::to_string(tiers);
    if (auto* p = assets.Find<engine::Prefab>(name)) return p;
    const std::vector<Vector3> slots = FlockSlots(tiers);
    // The slots are captured by value because the function that builds the formation can run long
    // after this one has returned.
    return assets.Create<engine::Prefab>(name, name, [slots](GameObject& root) {
        for (size_t i = 0; i < slots.size(); ++i) {
            GameObject* slot = GameObject::Create("Slot " + std::to_string(i), &root.transform());
            slot->transform().localPosition = slots[i];
            // Half a turn makes the birds face the camera on the -z side. The added 12, -10 and 4
            // degrees take turns, so the flock doesn't stand in file.
            slot->transform().localRotation = Quaternion::Euler(0, 180 + (i % 3 == 0 ? 12.f : i % 3 == 1 ? -10.f : 4.f), 0);
            slot->AddComponent<FlockFormationPosition>();
        }
        // Added last, when the slots are already in place below the root.
        root.AddComponent<FlockFormation>();
    });
}

// Perched birds that now and then spread their wings for a moment.
const engine::AnimatorController* FlockBirdController() {
    auto& assets = engine::World::current().assets();
    if (auto* c = assets.Find<engine::AnimatorController>("LevelSelect/FlockBird")) return c;
    auto* c = assets.Create<engine::AnimatorController>("LevelSelect/FlockBird");
    // The trigger's name comes from FlockViewSelectable, so the code that fires it and the
    // transition that waits for it can't drift apart.
    c->AddTrigger(FlockViewSelectable::kGlideTrigger);
    auto& base = c->AddLayer("Base");
    base.AddState(std::string(birds::kPerched), birds::kPerchedCycleLength, true);
    base.AddState("Glide", 1.1f, false);
    base.defaultState = std::string(birds::kPerched);
    base.AddTransition(std::string(birds::kPerched), "Glide").WhenTrigger(FlockViewSelectable::kGlideTrigger).FixedDuration(0.3f);
    // No trigger is needed for the way back: the exit time of 1 waits for the glide to play
    // through, then blends for 0.45 s.
    base.AddTransition("Glide", std::string(birds::kPerched)).ExitTime(1).FixedDuration(0.45f);
    return c;
}

// Every bird kind's flock-viewer template: the bird perched, a tap target and its close-up camera.
void RegisterFlockBirdTemplates() {
    auto& assets = engine::World::current().assets();
    for (BirdData* kind : assets.FindAll<BirdData>()) {
        // A kind that has a template already keeps it, so coming back to this scene doesn't create
        // it again.
        if (kind->modelTemplate) continue;
        const std::string name = "FlockViewBird/" + kind->id();
        // The function keeps the pointer to the kind and builds the bird only when the template is
        // used, so the BirdData has to outlive the template.
        kind->modelTemplate = assets.Create<engine::Prefab>(name, name, [kind](GameObject& root) {
            // The scale on the root applies to what hangs below it too: the close-up camera's
            // offset of 3.2 becomes about 2.2 m in the world.
            root.transform().localScale = Vector3::one * kBirdScale;
            root.AddComponent<engine::Animator>()->SetController(FlockBirdController());
            root.AddComponent<engine::SphereCollider>(0.55f, Vector3{0, 0.3f, 0});
            auto* selectable = root.AddComponent<FlockViewSelectable>();
            GameObject* model = birds::BuildBirdModel(&root.transform(), *kind);
            model->transform().localPosition = {0, 0.22f, 0};
            GameObject* camObject = GameObject::Create("BirdCam", &root.transform());
            // From above in front, the valley far below behind the bird, which sits above the card.
            camObject->transform().localPosition = {0.9f, 2.5f, 3.2f};
            // Worked out in the bird's local space from the position set just before, so those two
            // statements can't change places. The aim then holds wherever the bird is put and
            // however it is turned.
            camObject->transform().localRotation =
                Quaternion::LookRotation(Vector3{0, 0.45f, 0} - camObject->transform().localPosition) * Quaternion::Euler(8, 0, 0);
            auto* cam = camObject->AddComponent<engine::VirtualCamera>();
            cam->lens.fieldOfView = 40;
            // One such camera comes with every bird, so it starts switched off and leaves the view
            // to the stage's own cameras.
            camObject->SetActive(false);
            selectable->cam = cam;
        });
    }
}

// The perches: a log per tier on two leaning side rails, leafy ends, a tree behind the top.
void AddPerches(LowPolyMesh& m, int tiers, engine::RandomStream& rng) {
    const Color bark = Hex("#7A5536"), barkDark = Hex("#5A3D27"), leaf = Hex("#3F8A4A");
    // A frustum is built standing along +y. The quarter turn lays it along +z, and LookRotation
    // then points +z from one end to the other, so a log can be given by its two ends.
    auto log = [&](const Vector3& from, const Vector3& to, float r0, float r1, const Color& c) {
        const Vector3 along = to - from;
        LowPolyMesh piece;
        world::AddFrustum(piece, {0, 0, 0}, r0, r1, along.magnitude(), 6, world::Jitter(c, rng), c, 0, true);
        m.Append(piece, engine::Matrix4x4::TRS(from, Quaternion::LookRotation(along) * Quaternion::Euler(90, 0, 0), Vector3::one));
    };
    const Vector3 top = TierCentre(tiers - 1);
    for (int tier = 0; tier < tiers; ++tier) {
        // Two places to each side plus 0.55 m of bare wood: 2.11 m on the front perch, where the
        // outermost bird sits at 1.17.
        const float half = (kBirdsPerTier / 2) * TierSpacing(tier) + 0.55f;
        const Vector3 c = TierCentre(tier) + Vector3{0, -0.05f, 0};
        log(c + Vector3{-half, 0, 0}, c + Vector3{half, 0.02f, 0}, 0.1f, 0.09f, bark);
        for (float side : {-1.f, 1.f})
            world::AddBlob(m, c + Vector3{side * (half + 0.15f), 0.12f, 0}, {0.42f, 0.3f, 0.36f}, 1, 0.25f, leaf, rng);
    }
    // The rails take the width of the top perch, the widest. They start lower, in front and a
    // little further in, so they lean outward as they climb past the logs.
    const float railX = (kBirdsPerTier / 2) * TierSpacing(tiers - 1) + 0.4f;
    for (float side : {-1.f, 1.f})
        log(Vector3{side * (railX - 0.3f), -3.f, -1.5f}, top + Vector3{side * railX, 0.3f, 0.2f}, 0.16f, 0.1f, barkDark);
    world::AddFrustum(m, top + Vector3{0, -4, 2.2f}, 0.6f, 0.35f, 7, 7, barkDark, bark);
    world::AddBlob(m, top + Vector3{0, 3.2f, 2.4f}, {3.2f, 1.8f, 2.0f}, 2, 0.2f, leaf, rng);
    world::AddBlob(m, top + Vector3{-2.2f, 2.2f, 2.0f}, {1.8f, 1.2f, 1.4f}, 1, 0.25f, world::Shade(leaf, 0.85f), rng);
    world::AddBlob(m, top + Vector3{2.3f, 2.0f, 2.1f}, {1.7f, 1.1f, 1.3f}, 1, 0.25f, world::Shade(leaf, 0.9f), rng);
}

PlayerLSFlock* BuildFlockStage(LevelSelectController& controller) {
    // Has to happen before the flock makes its birds, which it does ahead of its first frame from
    // these templates.
    RegisterFlockBirdTemplates();
    // At least one perch's worth, so that there is a tier to build even when no level lists a
    // bird; the camera and the logs below take tiers - 1.
    const int birds = std::max(CollectableBirdCount(), kBirdsPerTier);
    // Rounds up: nine birds give (9 + 3) / 4 = 3 tiers, the last of them partly empty.
    const int tiers = (birds + kBirdsPerTier - 1) / kBirdsPerTier;

    // High over the start of the map; the backdrop hides the land behind.
    GameObject* stage = GameObject::Create("FlockStage");
    const Vector3 origin{0, 140, -160};
    stage->transform().SetPosition(origin);
    auto* flock = stage->AddComponent<PlayerLSFlock>();
    // The logs below are built from the same tier count, so every slot of the formation has a
    // perch under it.
    flock->formationTemplate = FormationTemplate(tiers);
    flock->levelSelectController = &controller;

    engine::RandomStream rng(0x7BEEull);
    Drawn("Perches", &stage->transform(),
          CachedMesh("LevelSelect/Perches/" + std::to_string(tiers), [&](LowPolyMesh& m) { AddPerches(m, tiers, rng); }),
          world::VertexLitMaterial());

    const Vector3 top = TierCentre(tiers - 1);
    engine::Mesh* quad = CachedMesh("LevelSelect/Backdrop", [](LowPolyMesh& m) {
        const Color c = Color::white;
        m.Triangle({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, c);
        m.Triangle({-1, -1, 0}, {1, 1, 0}, {1, -1, 0}, c);
    });
    // Its alpha of 0 makes the backdrop invisible at first; the flock gets the renderer as
    // flockBG.
    engine::Material* backdrop = SharedMaterial("LevelSelect/Backdrop", "Unlit/Transparent", {0.05f, 0.13f, 0.19f, 0}, Color::black, true);
    GameObject* bg = Drawn("FlockBackdrop", &stage->transform(), quad, backdrop);
    // Nine metres behind the top perch leaves room for the tree, which stands a little over 2 m
    // behind it.
    bg->transform().localPosition = top + Vector3{0, 0, 9};
    bg->transform().localScale = {60, 60, 1};
    flock->flockBG = bg->GetComponent<engine::MeshRenderer>();

    // In front of the lowest perch and above it, pitched so that the front perch sits a quarter of
    // the way up the screen and the top one near the title.
    const float back = 8, halfFov = 25;
    // Tries eye heights in steps of 5 cm. The higher the eye, the further apart the front and top
    // perches appear, until the angle between them matches the share of the screen meant for them.
    float height = 0, pitch = 0;
    for (float h = 0; h < 20; h += 0.05f) {
        // Both are angles below the horizontal, toward a point 0.3 m above the perch, about where
        // a bird's body is. The top perch is further off by its depth.
        const float front = std::atan((h - 0.3f) / back), far = std::atan((h - top.y - 0.3f) / (back + top.z));
        // Half of the half-height below the screen's centre is about 13.1 degrees at a half angle
        // of 25. Taking that off the angle to the front perch puts it a quarter of the way up.
        // Both values are stored before the test, so the pair that passes is the one kept.
        height = h, pitch = front - std::atan(0.5f * std::tan(engine::Mathf::Deg2Rad * halfFov));
        // The second term, about 18.1 degrees, puts the top perch 0.7 of the half-height above the
        // centre. Together the two perches have to be some 31.2 degrees apart.
        if (front - far >= std::atan(0.5f * std::tan(engine::Mathf::Deg2Rad * halfFov)) +
                               std::atan(0.7f * std::tan(engine::Mathf::Deg2Rad * halfFov)))
            break;
    }
    const Vector3 eye = origin + Vector3{0, height, -back};
    // A positive pitch looks down, hence the minus on the sine. The factor 10 only sets the target
    // away from the eye; the direction is what counts.
    const Vector3 look = eye + Vector3{0, -std::sin(pitch), std::cos(pitch)} * 10;
    // The field of view has to be twice the halfFov used in the search, or the perches miss their
    // places on the screen.
    flock->flockViewCam = AimedCamera("FlockViewCam", &stage->transform(), eye, look, halfFov * 2, 0);
    flock->flockViewCam->gameObject().SetActive(false);
    flock->flockDetailCam = AimedCamera("FlockDetailCam", &stage->transform(), origin + Vector3{0, 0.6f, -2.5f},
                                        origin + Vector3{0, 0.3f, 0}, 40, 0);
    flock->flockDetailCam->gameObject().SetActive(false);
    return flock;
}

// ---- UI -----------------------------------------------------------------------------------------

const Color kCard{0.06f, 0.10f, 0.17f, 0.9f};
const Color kGold{1.f, 0.82f, 0.32f, 1};
const Color kSoft{0.80f, 0.86f, 0.93f, 1};
const Color kPlay{0.28f, 0.70f, 0.36f, 1};
const Color kFlock{0.18f, 0.52f, 0.85f, 1};
const Color kLocked{0.34f, 0.37f, 0.43f, 1};
const Color kAmber{0.98f, 0.72f, 0.30f, 1};

// The text starts empty; the labels stored in a panel's fields are filled when there is a level or
// a bird to show.
engine::Text* CardLabel(Transform* card, const std::string& name, Vector2 offset, Vector2 size, int fontSize,
                        Color color = Color::white, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    return ui::Label(ui::CentredRect(card, name, offset, size), "", fontSize, color, align);
}

// An alpha of 0 alone would leave an invisible panel in the way of taps; with blocksRaycasts off
// they go through to the map.
engine::CanvasGroup* HiddenGroup(GameObject& go) {
    auto* group = go.AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    return group;
}

// Scale and target start out equal, so nothing moves until the target is changed. Unscaled time
// keeps the panel moving even while the game's clock is slowed or stopped.
SimpleLerper* ScaleLerper(GameObject& go) {
    auto* lerper = go.AddComponent<SimpleLerper>();
    lerper->localScaleControl = true;
    lerper->unscaledTime = true;
    lerper->localScaleSpeed = 9;
    lerper->localScaleTarget = {0.95f, 0.95f, 0.95f};
    go.transform().localScale = {0.95f, 0.95f, 0.95f};
    return lerper;
}

// A title in the top-left corner (the pause button keeps the top-right).
void CornerTitle(Transform* parent, const std::string& name, const std::string& title, const std::string& subtitle) {
    auto* band = ui::Rect(parent, name + "_Band", {0, 1}, {1, 1}, {0, -170}, {0, 340});
    // The band spans the whole width of the screen, so it must not catch the drags that move the
    // camera.
    ui::Image(band, {0.02f, 0.05f, 0.1f, 0.38f})->raycastTarget = false;
    ui::Label(ui::Rect(parent, name, {0, 1}, {0, 1}, {470, -150}, {860, 130}), "<b>" + title + "</b>", 92, Color::white,
              engine::TextAnchor::MiddleLeft);
    ui::Label(ui::Rect(parent, name + "_Sub", {0, 1}, {0, 1}, {470, -245}, {860, 70}), subtitle, 44, kSoft,
              engine::TextAnchor::MiddleLeft);
}

void BuildMapUI(LevelSelectController& controller) {
    engine::Canvas* canvas = ui::Canvas(nullptr, "LevelSelectCanvas", 20);
    auto* uiRect = ui::FullRect(&canvas->transform(), "LevelSelectUI");
    controller.levelSelectUI = uiRect->gameObject().AddComponent<engine::CanvasGroup>();
    controller.levelSelectUI->alpha = 0;

    auto* overlay = ui::FullRect(uiRect, "LevelSelectOverlay");
    // A second group inside levelSelectUI: the title band can fade by itself while the panel
    // beside it stays, and the outer group fades both.
    controller.levelSelectCgroup = overlay->gameObject().AddComponent<engine::CanvasGroup>();
    CornerTitle(overlay, "MapTitle", "Flock Map", "Drag to fly over the valleys, tap a level");

    // The detail card.
    auto* panelRect = ui::Rect(uiRect, "LevelSelectPanel", {0.5f, 0}, {0.5f, 0}, {0, 500}, {980, 860});
    auto* panel = panelRect->gameObject().AddComponent<LevelSelectPanel>();
    panel->panelGroup = HiddenGroup(panelRect->gameObject());
    panel->panelScaleLerper = ScaleLerper(panelRect->gameObject());
    // The card is a child so that two effects don't fight over one transform: the lerper scales
    // the panel while LeanAnim slides the card.
    auto* card = ui::FullRect(panelRect, "LevelSelect_Card");
    card->gameObject().AddComponent<engine::CanvasGroup>();
    auto* slide = card->gameObject().AddComponent<LeanAnim>();
    // The slide waits to be played; otherwise it would run while the panel is still hidden.
    slide->playOnAwake = false;
    slide->offset = {0, 160};
    slide->time = 0.9f;
    ui::Image(ui::FullRect(card, "LevelSelect_CardBackground"), kCard, engine::Image::Shape::Rounded)->cornerRadius = 48;

    panel->levelNumber = CardLabel(card, "LevelSelect_LevelNumber", {0, 340}, {900, 70}, 50, kGold);
    panel->levelTitle = CardLabel(card, "LevelSelect_LevelTitle", {0, 250}, {920, 110}, 82);
    panel->levelTitle->fontStyle = engine::FontStyle::Bold;
    panel->auxInfo = CardLabel(card, "LevelSelect_AuxInfo", {0, 160}, {900, 70}, 46, kSoft);

    auto* locked = ui::CentredRect(card, "LockedLevelPanel", {0, 60}, {880, 84});
    ui::Image(locked, {0.98f, 0.72f, 0.30f, 0.16f}, engine::Image::Shape::Rounded)->cornerRadius = 42;
    ui::Label(ui::FullRect(locked, "LockedLevelPanel_Label"), "Some of this level's birds are still out there", ui::kMinFontSize, kAmber);
    panel->lockedLevelPanel = locked->gameObject().AddComponent<LockedLevelPanel>();

    engine::Button* flockButton = ui::Button(card, "FlockViewButton", "Your flock", {-225, -110}, {410, 150}, kFlock, "icon_flock");
    engine::Button* play = ui::Button(card, "LevelSelect_PlayButton", "PLAY", {225, -110}, {410, 150}, kPlay, "icon_play");
    // Has the place and size of PLAY and starts switched off. It gets no Button, so a tap on it
    // starts nothing. The panel receives both objects and can show one in place of the other.
    auto* lockedPlay = ui::CentredRect(card, "LevelSelect_LockedPlayButton", {225, -110}, {410, 150});
    ui::Image(lockedPlay, kLocked, engine::Image::Shape::Rounded);
    const Color lockedText{0.75f, 0.78f, 0.84f, 1};
    ui::Icon(ui::Rect(lockedPlay, "LevelSelect_LockedPlayButton_Icon", {0, 0.5f}, {0, 0.5f}, {82, 0}, {75, 75}), "icon_lock", lockedText);
    auto* lockedLabel = ui::Rect(lockedPlay, "LevelSelect_LockedPlayButton_Label", {0, 0}, {1, 1}, {52, 0}, {-105, 0});
    ui::Label(lockedLabel, "LOCKED", 56, lockedText);
    lockedPlay->gameObject().SetActive(false);
    panel->playButton = &play->gameObject();
    panel->lockedPlayButton = &lockedPlay->gameObject();
    CardLabel(card, "LevelSelect_DragHint", {0, -290}, {900, 60}, ui::kMinFontSize, {0.62f, 0.68f, 0.76f, 1})->text =
        "Drag up or down for the other levels";
    engine::Button* exit = ui::IconButton(card, "LevelSelect_ExitFocusButton", "icon_close", {405, 345}, {110, 110}, kLocked);
    exit->isCancel = true;

    controller.panel = panel;
    controller.playButton = play;
    controller.viewFlockButton = flockButton;
    controller.exitFocusButton = exit;
}

void BuildFlockUI(PlayerLSFlock& flock) {
    engine::Canvas* canvas = ui::Canvas(nullptr, "FlockViewCanvas", 30);
    auto* view = ui::FullRect(&canvas->transform(), "FlockViewUI");
    // The close button lies below this group, so it can't be tapped until the viewer is shown.
    flock.flockViewCgroup = HiddenGroup(view->gameObject());
    flock.panelScaleLerper = ScaleLerper(view->gameObject());
    CornerTitle(view, "FlockViewTitle", "Your Flock", "Tap a bird to meet it");
    flock.closeFlockViewButton =
        ui::Button(view, "FlockViewCloseButton", "Back to the map", {0, 240}, {640, 150}, kFlock, "icon_map");
    flock.closeFlockViewButton->isCancel = true;
    // At the bottom of the window, whatever its height.
    auto& closeRect = static_cast<engine::RectTransform&>(flock.closeFlockViewButton->transform());
    // The button was made with an offset of 240 from its former anchor; with the anchor moved to
    // the bottom centre the same 240 counts up from the window's lower edge.
    closeRect.anchorMin = closeRect.anchorMax = {0.5f, 0};

    // Hangs from the canvas and not from the view, so it has its own fade and scale and stays
    // visible when the view behind it fades out.
    auto* detailRoot = ui::Rect(&canvas->transform(), "FlockDetailPanel", {0.5f, 0}, {0.5f, 0}, {0, 560}, {1000, 1000});
    auto* detail = detailRoot->gameObject().AddComponent<FlockDetailPanel>();
    detail->cgroup = HiddenGroup(detailRoot->gameObject());
    detail->panelScaleLerper = ScaleLerper(detailRoot->gameObject());
    detail->flockView = &flock;
    Transform* card = &detailRoot->transform();
    ui::Image(ui::FullRect(card, "FlockDetail_Background"), kCard, engine::Image::Shape::Rounded)->cornerRadius = 48;
    // The bird's portrait on a soft disc.
    ui::Image(ui::CentredRect(card, "FlockDetail_IconDisc", {-360, 380}, {190, 190}), {1, 1, 1, 0.1f}, engine::Image::Shape::Circle)
        ->raycastTarget = false;
    detail->birdIcon = ui::Image(ui::CentredRect(card, "FlockDetail_Icon", {-360, 380}, {176, 176}), Color::white,
                                 engine::Image::Shape::Icon);
    detail->birdIcon->cornerRadius = 40;
    detail->birdIcon->raycastTarget = false;
    detail->birdName = CardLabel(card, "FlockDetail_Name", {100, 410}, {700, 110}, 80, Color::white, engine::TextAnchor::MiddleLeft);
    detail->birdName->fontStyle = engine::FontStyle::Bold;
    // The ecosystem badge carries its own colours.
    detail->birdEcosystemIcon = ui::Image(ui::CentredRect(card, "FlockDetail_EcosystemIcon", {-210, 330}, {66, 66}), Color::white,
                                          engine::Image::Shape::Icon);
    detail->birdEcosystem = CardLabel(card, "FlockDetail_Ecosystem", {185, 330}, {680, 64}, 42, kGold, engine::TextAnchor::MiddleLeft);
    detail->birdDescription = CardLabel(card, "FlockDetail_Description", {0, 200}, {960, 70}, ui::kMinFontSize, kSoft);
    detail->birdStats = CardLabel(card, "FlockDetail_Stats", {0, -90}, {900, 440}, 46, Color::white, engine::TextAnchor::UpperCenter);
    detail->closeButton = ui::Button(card, "FlockDetailCloseButton", "Back to the flock", {0, -405}, {600, 130}, kFlock, "icon_back");
    detail->closeButton->isCancel = true;
    flock.flockDetail = detail;
}

// ---- The world ----------------------------------------------------------------------------------

// Clouds bank over the ridges between the valleys, where the free camera climbs over them; the
// storm valley lies in low, dark mist.
void BuildClouds(Transform& map, const std::vector<Region>& regions) {
    engine::Material* storm = SharedMaterial("LevelSelect/StormCloud", "Standard", {0.55f, 0.60f, 0.66f, 0.72f},
                                             {0.22f, 0.23f, 0.26f, 1}, true);
    engine::RandomStream rng(0xC10D5ull);
    auto cloud = [&](const Vector3& at, float scale, bool dark) {
        // The random draws come from one stream in a fixed order, so the sky looks the same on
        // each visit; a draw added here changes all clouds after it.
        GameObject* go = world::BuildCloud(&map, rng.NextUInt());
        go->transform().SetPosition(at);
        go->transform().localRotation = Quaternion::Euler(0, rng.Range(0.f, 360.f), 0);
        go->transform().localScale = Vector3::one * scale;
        if (dark)
            for (auto* renderer : go->GetComponentsInChildren<engine::MeshRenderer>()) renderer->SetSharedMaterial(storm);
    };
    // Starts at 1 because a ridge needs a valley before it. The middle is found as in
    // BuildScrollCameras, so the clouds, at 58 to 72 m, lie under the camera's climb to 95.
    for (size_t r = 1; r < regions.size(); ++r) {
        const float ridge = (regions[r - 1].course.back().z + regions[r].course.front().z) * 0.5f;
        for (int i = 0; i < 5; ++i)
            cloud({rng.Range(-50.f, 50.f), rng.Range(58.f, 72.f), ridge + rng.Range(-40.f, 40.f)}, rng.Range(1.4f, 2.2f),
                  regions[r].style.storm);
    }
    for (const Region& region : regions) {
        if (!region.style.storm) continue;
        for (int i = 0; i < 10; ++i) {
            // Left and right take turns, at least 32 m from the middle, so the centres of the
            // clouds stay off the valley floor where the levels stand.
            const float side = i % 2 == 0 ? -1.f : 1.f;
            cloud({side * rng.Range(32.f, 60.f), rng.Range(12.f, 24.f),
                   rng.Range(region.course.front().z - 20, region.course.back().z + 60)},
                  rng.Range(1.0f, 1.6f), true);
        }
    }
}

void AddDepthOfField() {
    GameObject* go = GameObject::Create("LevelSelect DOF");
    auto* volume = go->AddComponent<engine::PostProcessVolume>();
    volume->isGlobal = true;
    volume->priority = 10;
    // The profile is looked up by name first, so entering the scene again uses the one already
    // made.
    auto* profile = engine::World::current().assets().Find<engine::PostProcessProfile>("LevelSelect/DOF");
    volume->SetProfile(profile ? profile : engine::PostProcessProfile::Create("LevelSelect/DOF"));
    go->AddComponent<DOFControl>();
}

}  // namespace

void BuildLevelSelectScene(engine::Scene) {
    AddSceneBasics();
    GameObject* camera = AddMainCamera({0, 60, -60}, {0, 0, 0});
    camera->GetComponent<engine::Camera>()->farClipPlane = 2000;
    camera->AddComponent<TovachineBrain>();
    AddDepthOfField();

    // These regions live only as long as this function; the builders read them while they run, and
    // what must last goes into the scene's objects.
    std::vector<Region> regions = PlaceLevels();
    world::ApplyBiomeLook(world::TerrainStyle::Forest());
    GameObject* map = GameObject::Create("Map");
    for (size_t r = 0; r < regions.size(); ++r) {
        // Each region adds its index to the seed, so two valleys of a similar style don't get the
        // same hills.
        regions[r].terrain = world::BuildTerrain(regions[r].style, regions[r].course, 11 + r);
        regions[r].terrain->name = std::string("Terrain_") + regions[r].name;
        // Keeps the world position while changing the parent, so the ground stays where its course
        // put it.
        regions[r].terrain->transform().SetParent(&map->transform(), true);
        // The regions meet on the map, where one's rim is seen from outside, from behind.
        for (auto* ground : regions[r].terrain->GetComponentsInChildren<engine::MeshRenderer>())
            if (ground->sharedMaterial() == world::VertexLitMaterial()) ground->SetSharedMaterial(world::TwoSidedVertexLitMaterial());
        KeepRiverInside(regions[r]);
    }

    GameObject* levels = GameObject::Create("Levels");
    // Comes after the loop over all terrains: GroundHeight takes the highest ground at a point,
    // and a missing neighbour would leave markers near a border too low.
    const std::vector<LevelSelectable*> placed = BuildLevels(levels->transform(), regions);
    GameObject::Create("LevelCameras")->AddComponent<LevelIntroductionCameras>();
    const Trail trail = BuildTrail(map->transform(), regions, placed);
    for (size_t r = 0; r < regions.size(); ++r) BuildDressing(map->transform(), regions[r], regions, trail, placed, 0xD2E55ull + r);
    BuildInterestPoints(placed, trail.pulseSpots);
    BuildClouds(map->transform(), regions);

    // The controller is made empty and then handed round: the map's UI, the scroll cameras and the
    // flock stage each fill in or refer to it, so it has to exist before them.
    auto* controller = GameObject::Create("LevelSelectController")->AddComponent<LevelSelectController>();
    controller->levelSelectables = levels;
    controller->scrollwrapper = BuildScrollCameras(regions);
    controller->levelselectCam = controller->scrollwrapper->cam();
    BuildMapUI(*controller);
    PlayerLSFlock* flock = BuildFlockStage(*controller);
    // Needs the finished flock, since it stores the viewer's buttons and groups in it.
    BuildFlockUI(*flock);
    controller->lsFlock = flock;

    // Play sends a pulse across the map from the level being entered.
    engine::Ref<LevelSelectController> ref = controller;
    controller->playButton->onClick.Subscribe(controller, [ref] {
        // The manager is looked up at the click and may be missing. The pulse is held back when no
        // level is focused, when the controller has finished or while an animation locks the
        // input, so repeated taps during the dive don't send more of them.
        PointOfInterestManager* pulses = PointOfInterestManager::main.get().get();
        if (ref && ref->focusedLevel && pulses && !ref->finished && !ref->animationIsLockInput)
            pulses->Pulse(ref->focusedLevel->transform().position());
    });
}

}  // namespace content

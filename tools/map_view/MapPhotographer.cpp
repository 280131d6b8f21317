/*
 * Builds one map and photographs it from several kinds of viewpoint. The constructor sets up the
 * map, a camera and a hole, and the picture methods move these about, draw at the size of one tile
 * and copy the tiles into a sheet. Since they share one scene, each must set the lens, the pose
 * and the hole's scale that it needs. Diorama leaves the map switched off, so pictures of the map
 * have to be taken before it.
 */
#include "MapPhotographer.h"

#include "engine/core/Collections.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Opening.h"
#include "engine/render/Renderer.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "foundation/components/GameMainLight.h"
#include "match/core/maps/MapBuilder.h"
#include "match/core/maps/MapCatalog.h"

#include <fmt/format.h>

#include <chrono>

namespace tools {

using namespace engine;
using namespace game;

namespace {

constexpr IVec2 PHONE{540, 960};
constexpr IVec2 THUMBNAIL{270, 480};
constexpr IVec2 STAGE{660, 880};
constexpr int THUMBNAILS_ACROSS = 7;
// The height for views from above. That lens is orthographic, so the height doesn't change the
// scale; it has to clear the tallest thing on the map.
constexpr float OVERHEAD = 300;
constexpr double FRAME_SECONDS = 1.0 / 60;

// Draws the scene as it stands, without moving time on. The new surface size stays in force until
// the next call.
Texture Shoot(IVec2 size) {
    Screen::Get().SetSurfaceSize(size);
    Application::Get().Draw();
    return Renderer::Capture();
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Application::Get().Frame(FRAME_SECONDS);
    }
}

// Turns a line into a flat strip of the given width, as polygons on the ground.
void Trace(MeshBuilder& mesh, const Contour& line, float width, Color color) {
    for (const Contour& piece : line.Band(width)) {
        mesh.AddFloor(piece.points, 0, color);
    }
}

} // namespace

// Keeps a reference to the plan, which must therefore outlive this object.
MapPhotographer::MapPhotographer(const MapPlan& plan, bool bigger, float heading)
    : _plan(plan), _bigger(bigger), _heading(heading) {
    const auto start = std::chrono::steady_clock::now();
    _map = BuildMap(World::MainScene().Root(), plan);
    fmt::print("built in {:.2f} s\n",
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    for (const char* section : {"NormalLayout", "BiggerLayout", "ImprovedSpawns"}) {
        // NormalLayout is on when bigger is false, the other two when it is true. All three must
        // exist under the map, as the result of FindChild is used unchecked.
        _map->Object().FindChild(section)->SetActive(bigger != (section == std::string_view("NormalLayout")));
    }
    _camera = World::Create("Camera").Add<Camera>();
    // With a radius of 1, the scale that the methods set is the hole's radius.
    _hole = World::Create("Hole").Add<Opening>(1.0f).Object();
    RunFrames(3);
}

// Draws the wall in red, the movers' paths in blue, and a ring round each spot, black for spawns
// and magenta for markers. Each call makes a new object, which the caller has to hide.
SceneObject& MapPhotographer::AddGuides() const {
    MeshBuilder mesh;
    Trace(mesh, *_plan.WallOf(_bigger ? MapVariant::Bigger : MapVariant::Normal), 0.4f, Color::Hex(0xFF2020));
    for (const MoverPlan& movers : _plan.movers) {
        std::ranges::for_each(movers.paths,
                              [&](const Contour& path) { Trace(mesh, path, 0.15f, Color::Hex(0x2040FF)); });
    }
    for (const Spot& spot : _plan.spots) {
        Contour ring = Contour::Ellipse(Vec2(1));
        // The ring is made round the origin and then moved onto its spot.
        std::ranges::for_each(ring.points, [&](Vec2& point) { point += spot.position; });
        Trace(mesh, ring, 0.5f, spot.IsSpawn() ? BLACK : Color::Hex(0xFF00FF));
    }
    return World::Create("Guides")
        .Add<ModelRenderer>(mesh.ToModel(), Material{.surface = Surface::OnTop, .unlit = true})
        .Object();
}

Texture MapPhotographer::FromAbove(Vec2 center, float span) {
    const Rect box = _plan.WallOf(_bigger ? MapVariant::Bigger : MapVariant::Normal)->Box();
    SceneObject& guides = AddGuides();
    Atmosphere& air = GameMainLight::Instance->Light();
    // Pushes the fog out of reach, or it could veil a map seen from so high up. The plan's own
    // atmosphere is put back at the end.
    air.fogStart = air.fogEnd = 1e6f;
    // Hides the hole; MatchView gives it a scale again.
    _hole->SetLocalScale(0);
    // The lens takes half the height of the view. For a wall of 200 by 300 and no span, that is
    // 300 * 1.15 / 2 = 172.5, which leaves a margin round the wall.
    _camera->lens = {.orthographicSize = (span > 0 ? span : std::max(box.Width(), box.Height()) * 1.15f) / 2};
    // In two halves, because the screen is always upright.
    Texture picture(SURFACE, PixelFormat::Rgba);
    for (const int half : {0, 1}) {
        // Each half is as wide as the lens size, so its middle lies half of that to the left or
        // right of the centre: at -50 and +50 for a lens size of 100.
        const Vec3 side = RIGHT * (_camera->lens.orthographicSize * (half - 0.5f));
        _camera->Object().SetPose(OnGround(center) + side + UP * OVERHEAD, FromEuler({90, 0, 0}));
        picture.Write({half * SURFACE.x / 2, 0}, SURFACE / IVec2(2, 1),
                      Shoot(SURFACE / IVec2(2, 1)).Pixels());
    }
    guides.SetActive(false);
    air = _plan.atmosphere;
    return picture;
}

// Puts the hole at the place and the camera behind it along the heading, farther off the higher
// the level. Growth runs from 0 at level 1 to 1 at level 20, which takes the camera from 16 up and
// 13 back to 130 up and 175 back.
Texture MapPhotographer::MatchView(Vec2 place, int level, IVec2 size) {
    const float growth = (level - 1) / 19.0f;
    _hole->SetPosition(OnGround(place));
    _hole->SetLocalScale(static_cast<float>(level));
    // Clears the orthographic lens that FromAbove may have left.
    _camera->lens = {};
    _camera->Object().SetPosition(OnGround(place) +
                                  FromYaw(_heading) * Vec3(0, 16 + 114 * growth, -13 - 162 * growth));
    _camera->Object().LookAt(OnGround(place));
    // Weather needs time to fill the view: 240 frames are 4 seconds.
    RunFrames(_plan.weather == Weather::None ? 3 : 240);
    return Shoot(size);
}

Texture MapPhotographer::AtLevels(Vec2 place, const std::vector<int>& levels) {
    Texture sheet(PHONE * IVec2(CountOf(levels), 1), PixelFormat::Rgba);
    for (int column = 0; const int level : levels) {
        sheet.Write({PHONE.x * column++, 0}, PHONE, MatchView(place, level, PHONE).Pixels());
        // The figures are those of the view just drawn, so they are read before the next one.
        fmt::print("level {}: {} triangles\n", level, Renderer::Statistics().triangles);
    }
    return sheet;
}

Texture MapPhotographer::Edges(int level) {
    const Rect box = _plan.WallOf(_bigger ? MapVariant::Bigger : MapVariant::Normal)->Box();
    const Vec2 middle = box.Center();
    // The hole's radius equals its level, so this distance from the wall's box makes its rim touch
    // the side. With the north side at 100 and level 19, its middle is at 81.
    const float radius = static_cast<float>(level);
    // North, east, south and west: the hole as far out as the wall lets it go. The match turns the map, not
    // its camera, so each side is seen both ways: looking out over it, and from beyond it looking in.
    const std::pair<Vec2, float> SIDES[] = {{{middle.x, box.max.y - radius}, 0},
                                            {{box.max.x - radius, middle.y}, 90},
                                            {{middle.x, box.min.y + radius}, 180},
                                            {{box.min.x + radius, middle.y}, 270}};
    Texture sheet(PHONE * IVec2(CountOf(SIDES), 2), PixelFormat::Rgba);
    const float heading = _heading;
    for (int column = 0; const auto& [place, side] : SIDES) {
        for (const int row : {0, 1}) {
            // MatchView reads the heading from the field, so it is changed for each view and put
            // back after the loop. Row 0 looks out over the side; row 1 is turned by 180 degrees.
            _heading = heading + side + 180.0f * row;
            sheet.Write(PHONE * IVec2(column, row), PHONE, MatchView(place, level, PHONE).Pixels());
        }
        ++column;
    }
    _heading = heading;
    return sheet;
}

Texture MapPhotographer::FromSpawns() {
    const int count = std::ranges::count_if(_plan.spots, &Spot::IsSpawn);
    // Rounds the rows up: 14 spawns take 2 rows and 15 take 3. Without spawns there is still one
    // row, left empty.
    Texture sheet(THUMBNAIL * IVec2(THUMBNAILS_ACROSS, (count - 1) / THUMBNAILS_ACROSS + 1),
                  PixelFormat::Rgba);
    for (int i = 0; const Spot& spawn : _plan.spots | std::views::filter(&Spot::IsSpawn)) {
        sheet.Write(THUMBNAIL * IVec2(i % THUMBNAILS_ACROSS, i / THUMBNAILS_ACROSS), THUMBNAIL,
                    MatchView(spawn.position, 1, THUMBNAIL).Pixels());
        ++i;
    }
    return sheet;
}

// Puts the diorama on the left and the map's loading picture on the right. The map's id must be in
// the catalog, as the entry is used unchecked.
Texture MapPhotographer::Diorama() {
    _map->Object().SetActive(false);
    SceneObject& diorama = MapCatalog::BuildDiorama(World::MainScene().Root(), _plan.id);
    _hole->SetPosition(Vec3(0));
    _hole->SetLocalScale(2.4f);
    _camera->lens = {.fieldOfView = 48};
    _camera->Object().SetPosition({0, 36, -44});
    _camera->Object().LookAt(UP * 2.0f);
    Texture sheet(STAGE * IVec2(2, 1), PixelFormat::Rgba);
    sheet.Write({0, 0}, STAGE, Shoot(STAGE).Pixels());

    diorama.SetActive(false);
    _hole->SetLocalScale(0);
    const Sprite& picture = MapCatalog::Find(_plan.id)->loadingSprite;
    World::Create("Picture").Add<SpriteRenderer>(picture, Vec2(1.5f));
    // Shows 2 units from top to bottom and, at 660 by 880, 1.5 across.
    _camera->lens = {.orthographicSize = 1};
    _camera->Object().SetPose(-FORWARD * 10.0f, NO_ROTATION);
    sheet.Write({STAGE.x, 0}, STAGE, Shoot(STAGE).Pixels());
    return sheet;
}

} // namespace tools

/*
 * Reads the header of every map file on first use into one shared shelf, and answers the lookups
 * from it. Layouts and open-ground colours cost more, so they are loaded per id when first asked
 * for and then kept on the same shelf. Pictures and dioramas are planned afresh from the file each
 * time and are not kept. A scene's prepare step fills the two caches that its build step reads, so
 * the loading is already done if prepare has run first.
 */
#include "match/core/maps/MapCatalog.h"

#include "engine/core/Assets.h"
#include "engine/core/Static.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/model/Models.h"
#include "engine/scene/SceneManager.h"
#include "match/core/maps/MapBuilder.h"
#include "match/core/maps/MapMeshes.h"
#include "match/core/maps/format/MapPlanner.h"
#include "match/core/maps/format/MapSource.h"
#include "match/core/ports/MapEvents.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace game::MapCatalog {

using namespace engine;

namespace {

constexpr IVec2 LOADING_PICTURE_SIZE{768, 768};
constexpr IVec2 SHOP_PICTURE_SIZE{384, 384};
// Skins are modelled around an opening of this radius.
constexpr float SKIN_MODEL_RADIUS = 5;
constexpr std::string_view FIRST_SKIN_MODEL = "skin_default";
// Serves both as the size of the rim and as the opening cut for it, so the two always meet.
constexpr float PICTURE_HOLE_RADIUS = 2.4f;
constexpr float PICTURE_YAW = 25;
constexpr float PICTURE_PITCH = 36;
/// Beside a map's file, naming the colours of its sea, sky or space.
constexpr const char* SHORE_EXTENSION = ".shore";

// `listed` is a subset of `all` and shares its entries. `files`, `layouts` and `openGround` are
// keyed by map id, and the last two start empty. They are maps because references into them are
// handed out, and later insertions leave those valid.
struct Shelf {
    MapList listed;
    MapList all;
    std::vector<MapParametersSwitch::MapParametersPair> variants;
    std::map<std::string, std::string, std::less<>> files;
    std::map<std::string, MapPlan> layouts;
    std::map<std::string, std::vector<Color>> openGround;
};

Static<std::optional<Shelf>> shelf;

/// The hole in the middle of a map's picture wears the look that every player starts with.
ModelPicture::Item HoleRim() {
    // Scales the skin's opening of 5 down to the picture's: 2.4 / 5 = 0.48.
    return {Models::Find(FIRST_SKIN_MODEL),
            {.castsShadow = false},
            glm::scale(Mat4(1), Vec3(PICTURE_HOLE_RADIUS / SKIN_MODEL_RADIUS))};
}

void Photograph(const std::string& file, const Texture& target) {
    const MapPlan plan = MapPlanner::PlanDiorama(Outline::Load(file));
    std::vector<ModelPicture::Item> items = map_meshes::Diorama(plan);
    items.push_back(HoleRim());
    const ModelPicture picture{.items = std::move(items),
                               .size = target.Size(),
                               .yaw = PICTURE_YAW,
                               .pitch = PICTURE_PITCH,
                               .zoom = 0.98f,
                               .openingRadius = PICTURE_HOLE_RADIUS,
                               .atmosphere = plan.atmosphere};
    picture.PaintInto(target);
}

std::shared_ptr<MapParameters> Describe(const MapHeader& header, const std::string& file) {
    const auto picture = [&](IVec2 size) {
        // The bound call holds its own copy of the file name, so the painting can happen long
        // after this function has returned.
        return Sprite::FromTexture(Texture::PaintedOnDemand(size, std::bind_front(Photograph, file)));
    };
    return std::make_shared<MapParameters>(MapParameters{.id = header.id,
                                                         .mapName = header.name,
                                                         .gameScene = header.scene,
                                                         .loadingSprite = picture(LOADING_PICTURE_SIZE),
                                                         .shopPreview = picture(SHOP_PICTURE_SIZE),
                                                         .bellyFallObjects = header.belly,
                                                         .holeBellyV2Objects = header.belly});
}

/// Each variant with the map that it stands in for, which must be listed.
void PairVariants(Shelf& read, const std::map<std::string, std::string>& variantOf) {
    // Null when the list has no such id.
    const auto byId = [&](const MapList& list, std::string_view id) {
        const auto found = std::ranges::find(list, id, &MapParameters::id);
        return found == list.end() ? nullptr : *found;
    };
    for (const auto& [variant, original] : variantOf) {
        // Only listed maps are searched, so a variant of a seasonal map or of another variant is
        // refused as well.
        auto a = byId(read.listed, original);
        if (!a) {
            throw AssetError(read.files[variant], "", fmt::format("there is no listed map '{}'", original));
        }
        // The second lookup cannot fail: each key of `variantOf` was also put into `all` while the
        // files were read.
        read.variants.push_back({std::move(a), byId(read.all, variant)});
    }
}

Shelf ReadShelf() {
    Shelf read;
    // Sorted by the pair: false comes before true, so a listed map of order 9 still precedes a
    // seasonal one of order 1. Maps with equal keys stay in the order in which their files were
    // listed.
    std::multimap<std::pair<bool, int>, std::shared_ptr<MapParameters>> ordered;
    std::map<std::string, std::string> variantOf;
    for (const std::string& file : Assets::List("maps", ".map")) {
        const MapHeader header = MapHeader::Read(Outline::Load(file));
        // A failed emplace leaves the earlier entry alone, which is how the message can name the
        // file that took the id first.
        if (!read.files.emplace(header.id, file).second) {
            throw AssetError(file, "",
                             fmt::format("a map '{}' is already in {}", header.id, read.files[header.id]));
        }
        const bool unlisted = header.seasonal || !header.variantOf.empty();
        ordered.emplace(std::pair(unlisted, header.order), Describe(header, file));
        if (!header.variantOf.empty()) {
            variantOf.emplace(header.id, header.variantOf);
        }
    }
    for (const auto& [place, map] : ordered) {
        read.all.push_back(map);
        if (!place.first) {
            read.listed.push_back(map);
        }
    }
    // Counts listed maps only, so a folder with nothing but seasonal maps and variants fails too.
    if (read.listed.empty()) {
        throw AssetError("maps", "", "there is no map");
    }
    PairVariants(read, variantOf);
    return read;
}

// Nothing that ReadShelf calls may come back here: the shelf is still empty until it returns, so
// the reading would start again without end. If it throws, the shelf stays empty and the next call
// tries again.
Shelf& Maps() {
    if (!*shelf) {
        shelf = ReadShelf();
    }
    return **shelf;
}

const MapPlan& LayoutOf(const std::string& id) {
    auto& layouts = Maps().layouts;
    // The plan is made before anything is inserted, so a file that fails to load leaves no
    // half-made entry behind.
    if (!layouts.contains(id)) {
        layouts.emplace(id, MapPlanner::PlanLayout(Outline::Load(FileOf(id))));
    }
    return layouts.at(id);
}

/// `open` and the colours, as the map's own palette names them.
std::vector<Color> ReadOpenGround(const std::string& mapFile, const std::string& file) {
    // The map's file is read again here because the shore file only names colours; their values
    // come from the map's palette.
    const MapSource source(Outline::Load(mapFile));
    const Outline shore = Outline::Load(file);
    std::vector<Color> colors;
    for (const Outline& line : shore.Children()) {
        if (line.Key() != "open") {
            line.Reject("expected 'open' and the colours of the ground beyond the edge");
        }
        // One line may name several colours, and several lines add to the same list. The loop ends
        // only because ReadColor uses up words.
        for (Words words = line.Arguments(); !words.AtEnd();) {
            colors.push_back(source.ReadColor(words));
        }
    }
    return colors;
}

std::vector<Color> LoadOpenGround(const std::string& id) {
    const std::string mapFile = FileOf(id);
    // Swaps the extension: `a/b.map` gives `a/b.shore`.
    const std::string file = mapFile.substr(0, mapFile.rfind('.')) + SHORE_EXTENSION;
    return Assets::Has(file) ? ReadOpenGround(mapFile, file) : std::vector<Color>{};
}

} // namespace

const MapList& Listed() {
    return Maps().listed;
}

const MapList& All() {
    return Maps().all;
}

const std::vector<MapParametersSwitch::MapParametersPair>& Variants() {
    return Maps().variants;
}

std::shared_ptr<MapParameters> Find(std::string_view id) {
    // Searches `all` rather than `listed`, which is what lets seasonal maps and variants be found.
    const auto found = std::ranges::find(All(), id, &MapParameters::id);
    return found == All().end() ? nullptr : *found;
}

std::string FileOf(std::string_view id) {
    const auto found = Maps().files.find(id);
    return found == Maps().files.end() ? "" : found->second;
}

const std::vector<Color>& OpenGroundOf(const std::string& id) {
    auto& known = Maps().openGround;
    // A map without a shore file gets an empty list stored, so the assets are asked about it only
    // once.
    if (!known.contains(id)) {
        known.emplace(id, LoadOpenGround(id));
    }
    return known.at(id);
}

void RegisterScenes() {
    // Goes through `all`, so seasonal maps and variants get scenes too.
    for (const auto& map : All()) {
        SceneManager::Register({.name = map->gameScene,
                                .build =
                                    [id = map->id](Scene& scene) {
                                        // The event fires after BuildMap returns, so its listeners
                                        // receive a finished map. The id is captured by value
                                        // because these functions outlive the loop.
                                        MapEvents::Built.Fire(
                                            BuildMap(scene.Root(), LayoutOf(id), OpenGroundOf(id)));
                                    },
                                .prepare =
                                    [id = map->id] {
                                        // The results are dropped on purpose: the calls are made
                                        // to fill the caches.
                                        LayoutOf(id);
                                        OpenGroundOf(id);
                                    }});
    }
}

SceneObject& BuildDiorama(SceneObject& parent, std::string_view id) {
    // Does not go through LayoutOf, since a diorama is planned differently from the layout cached
    // there.
    const MapPlan plan = MapPlanner::PlanDiorama(Outline::Load(FileOf(id)));
    SceneObject& diorama = parent.CreateChild(plan.id);
    for (const auto& [model, material, pose] : map_meshes::Diorama(plan)) {
        SceneObject& object = diorama.AddChild<ModelRenderer>(model->Name(), model, material).Object();
        // Takes the pose apart again: column 3 is the position, column 2 the direction in which
        // the object's z axis points, and column 1 its up axis. With a scale of 1.5, column 1 is
        // (0, 1.5, 0), so its y is the scale. This holds only for poses made of a move, a turn
        // about the vertical and an even scale; a tilt or an uneven scale would be lost.
        object.SetLocalPosition(pose[3]);
        object.SetLocalRotation(FromYaw(HeadingOf(pose[2])));
        object.SetLocalScale(pose[1].y);
    }
    return diorama;
}

} // namespace game::MapCatalog

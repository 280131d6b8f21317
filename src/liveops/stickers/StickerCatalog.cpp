/*
 * Parses the file of sticker collections, an outline of `collection` headings with property lines
 * under them, into a catalog of data, graphics and sticker pictures. Load opens the file and hands
 * it to Read, which builds one collection at a time as a draft. The draft's data and graphic join
 * the catalog's lists only when the collection is complete, while its sticker pictures go in as
 * they are read.
 */
#include "liveops/stickers/StickerCatalog.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/model/Models.h"
#include "liveops/stickers/StickerTile.h"

#include <glm/gtc/matrix_transform.hpp>

namespace game {

using namespace engine;

namespace {

constexpr const char* FILE_NAME = "stickers/collections.stickers";
// The texts of the rejections below spell out this number and the highest rarity, so they have to
// change along with the constants.
constexpr std::size_t COLLECTION_SIZE = 9;
constexpr int MAX_RARITY = 3;

constexpr IVec2 STICKER_PIXELS{256, 256};
constexpr IVec2 HEADER_PIXELS{512, 256};
/// Three-quarters from the front, a little from above: a face, and enough of the side to tell a shape.
constexpr float STICKER_YAW = 152;
constexpr float STICKER_PITCH = 16;
/// In pixels of a 256 picture: the edge stays about 3 pixels wide when a sticker is shown at 96.
constexpr ModelPicture::DieCut DIE_CUT{.edge = 8, .shadowDrop = 5, .shadowSpread = 4};
/// Each model of a header stands this many units tall or wide, whatever its own size, with gaps of a unit.
constexpr float HEADER_MODEL_SIZE = 4;
constexpr float HEADER_GAP = 1;
/// The middle one is the collection's star: larger, and a step nearer.
constexpr float HEADER_STAR_SCALE = 1.3f;

ModelPicture StickerPicture(std::vector<ModelPicture::Item> items, float yaw, float pitch) {
    return {.items = std::move(items),
            .size = STICKER_PIXELS,
            .yaw = yaw,
            .pitch = pitch,
            .zoom = 0.98f,
            .detail = 0,
            .dieCut = DIE_CUT};
}

/// `with model x y z [turn]` beside the sticker's own model, in its units.
ModelPicture::Item ReadCompanion(Words& words) {
    SharedModel model = Models::Find(words.Word());
    const Vec3 at = words.Vector3();
    const float turn = words.NumberOr(0);
    // The turn applies first and the move after it, so a model at 2 0 0 with a turn of 90 spins on
    // its own origin there instead of swinging round the sticker.
    const Mat4 pose = glm::rotate(glm::translate(Mat4(1), at), glm::radians(turn), Vec3(UP));
    return {std::move(model), {}, pose};
}

ModelPicture ReadStickerPicture(const Outline& line, Words& words) {
    // The sticker's own model comes first and has no pose; the companions are placed relative to
    // it.
    std::vector<ModelPicture::Item> items{{Models::Find(words.Word())}};
    float yaw = STICKER_YAW;
    float pitch = STICKER_PITCH;
    // Of several 'view' lines the last one counts, while 'with' lines add up.
    for (const Outline& child : line.Children()) {
        Words more = child.Arguments();
        if (child.Key() == "view") {
            yaw = more.Number();
            pitch = more.Number();
        } else if (child.Key() == "with") {
            items.push_back(ReadCompanion(more));
        } else {
            child.Reject("a sticker has 'view' and 'with' lines");
        }
        more.End();
    }
    return StickerPicture(std::move(items), yaw, pitch);
}

// The empty check is needed because all_of is true for an empty range. An id cannot hold an
// underscore, so the picture keys, which join two ids with one, stay distinct: "ab" with "c" gives
// "ab_c", "a" with "bc" gives "a_bc".
bool IsPlainId(std::string_view id) {
    return !id.empty() &&
           std::ranges::all_of(id, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

std::string ReadId(const Outline& line, Words& words) {
    std::string id = words.Word();
    if (!IsPlainId(id)) {
        line.Reject("an id is lower-case letters and digits");
    }
    return id;
}

void ReadSticker(const Outline& line, StickerCollectionData& collection, StickerCatalog& catalog) {
    Words words = line.Arguments();
    StickerData sticker{.stickerId = ReadId(line, words)};
    sticker.rarity = words.Integer();
    sticker.stickerName = words.Word();
    if (sticker.rarity < 0 || sticker.rarity > MAX_RARITY) {
        line.Reject("a rarity is 0 to 3");
    }
    // Only this collection is searched. Another may use the same id, since the collection's id
    // leads the picture's key, as in "sea_crab" and "farm_crab".
    if (std::ranges::find(collection.entries, sticker.stickerId, &StickerData::stickerId) !=
        collection.entries.end()) {
        line.Reject("an earlier sticker of this collection has this id");
    }
    // This also takes the model's name from `words`, so the line can be ended only afterwards.
    catalog.pictures.emplace(collection.collectionId + "_" + sticker.stickerId,
                             ReadStickerPicture(line, words));
    words.End();
    collection.entries.push_back(std::move(sticker));
}

/// The models side by side, each brought to one size, the middle one larger and nearer.
Texture HeaderPicture(Words& words) {
    std::vector<SharedModel> models;
    while (!words.AtEnd()) {
        models.push_back(Models::Find(words.Word()));
    }
    ModelPicture picture = StickerPicture({}, 180, 12);
    picture.size = HEADER_PIXELS;
    float x = 0;
    for (std::size_t i = 0; i < models.size(); ++i) {
        const Bounds& bounds = models[i]->LocalBounds();
        // For an even number this is the later of the middle two: the third of four.
        const bool star = i == models.size() / 2;
        // The larger of width and height is brought to 4 units. A model 2 wide and 1 tall gets
        // scale 2 and a width of 4; as the star it gets 2.6 and 5.2. Three such models span 0 to
        // 4, 5 to 10.2 and 11.2 to 15.2.
        const float scale =
            HEADER_MODEL_SIZE / std::max(bounds.Size().x, bounds.Size().y) * (star ? HEADER_STAR_SCALE : 1);
        const float width = bounds.Size().x * scale;
        // Subtracting the scaled centre makes up for a model whose origin is not in its middle, so
        // its left edge falls on `x`.
        const Vec3 at(x + width / 2 - bounds.Center().x * scale, 0, star ? -HEADER_GAP : 0);
        picture.items.push_back({models[i], {}, glm::scale(glm::translate(Mat4(1), at), Vec3(scale))});
        x += width + HEADER_GAP;
    }
    return picture.ToTexture();
}

// A collection while its lines are being read, in the two halves that end up in separate lists of
// the catalog.
struct CollectionDraft {
    StickerCollectionData data;
    StickerCollectionGraphic graphic;
};

using ReadLine = void (*)(const Outline&, CollectionDraft&, StickerCatalog&);

// Ties the key of a line to the function that reads it. A new kind of line needs only a new row in
// the table below; lambdas without captures convert to the plain function pointer.
struct Property {
    std::string_view key;
    ReadLine read;
};

constexpr Property PROPERTIES[] = {
    {"locked",
     [](const Outline& line, CollectionDraft& draft, StickerCatalog&) {
         draft.data.locked = true;
         line.Arguments().End();
     }},
    {"tile",
     [](const Outline& line, CollectionDraft& draft, StickerCatalog&) {
         Words words = line.Arguments();
         // The colour comes from the heading, which is read before any property line, so it is
         // already set here.
         draft.graphic.tile = StickerTile::Make(words.Word(), draft.graphic.color);
         if (!draft.graphic.tile) {
             line.Reject("a tile is 'dots', 'checks' or 'stripes'");
         }
         words.End();
     }},
    {"header",
     [](const Outline& line, CollectionDraft& draft, StickerCatalog&) {
         Words words = line.Arguments();
         draft.graphic.sprite = HeaderPicture(words);
     }},
    {"sticker", [](const Outline& line, CollectionDraft& draft,
                   StickerCatalog& catalog) { ReadSticker(line, draft.data, catalog); }},
};

// The order of the reads is the file's format: id, title, main colour, then the bar's two
// background colours.
CollectionDraft ReadHeading(const Outline& line, int index) {
    if (line.Key() != "collection") {
        line.Reject("expected 'collection'");
    }
    Words words = line.Arguments();
    CollectionDraft draft;
    draft.data.collectionId = ReadId(line, words);
    draft.data.index = index;
    draft.graphic.colelctionId = draft.data.collectionId;
    draft.graphic.title = words.Word();
    draft.graphic.color = words.HexColor();
    draft.graphic.barBackgroundMainColor = words.HexColor();
    draft.graphic.barBackgroundSecondaryColor = words.HexColor();
    words.End();
    return draft;
}

void ReadCollection(const Outline& source, StickerCatalog& catalog) {
    // Both lists grow by one at the end of this function, so the count so far is the new
    // collection's position in either: 0 for the first.
    CollectionDraft draft = ReadHeading(source, static_cast<int>(catalog.graphics.size()));
    if (std::ranges::find(catalog.graphics, draft.graphic.colelctionId,
                          &StickerCollectionGraphic::colelctionId) != catalog.graphics.end()) {
        source.Reject("an earlier collection has this id");
    }
    for (const Outline& line : source.Children()) {
        const auto* property = std::ranges::find(PROPERTIES, line.Key(), &Property::key);
        if (property == std::end(PROPERTIES)) {
            // Reject must not return: `property` points past the table here and is read through
            // just below.
            line.Reject("a collection has no '" + line.Key() + "'");
        }
        property->read(line, draft, catalog);
    }
    // Checked once all lines are read, as they may come in any order; a tenth sticker is turned
    // down just like a missing one.
    if (draft.data.entries.size() != COLLECTION_SIZE || !draft.graphic.sprite || !draft.graphic.tile) {
        source.Reject("a collection has nine stickers, a header and a tile");
    }
    catalog.defaults.entries.push_back(std::move(draft.data));
    catalog.graphics.push_back(std::move(draft.graphic));
}

} // namespace

StickerCatalog StickerCatalog::Read(const Outline& file) {
    StickerCatalog catalog;
    for (const Outline& line : file.Children()) {
        ReadCollection(line, catalog);
    }
    return catalog;
}

// It is all or nothing: an AssetError in the last collection also discards those read before it,
// because the half-filled catalog is local to Read. Other kinds of exception pass through to the
// caller.
StickerCatalog StickerCatalog::Load() {
    try {
        return Read(Outline::Load(FILE_NAME));
    } catch (const AssetError& error) {
        // The collections stay out of sight; the rest of the game goes on.
        Log::Error("The sticker collections are unreadable: {}", error.what());
        return {};
    }
}

} // namespace game

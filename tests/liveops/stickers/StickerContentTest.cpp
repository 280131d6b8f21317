/*
 * Checks the sticker content the game loads, the reader that turns sticker text into a catalog,
 * and the maker of the repeating tile textures. The first two tests go through StickerContent and
 * the real assets, so an edit to the data alone can fail them. The parser tests build small texts
 * with Collection and pass them through Read, then either catch the AssetError or look into the
 * returned catalog. The last test reads pixels straight from StickerTile.
 */
#include "liveops/stickers/StickerContent.h"
#include "liveops/stickers/StickerCatalog.h"
#include "liveops/stickers/StickerTile.h"

#include "engine/core/Assets.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <set>

namespace game {
namespace {

using namespace engine;

class StickerContentTest : public EngineTest {};

/// A collection of `count` stickers of one model, as the file writes it; `extra` goes below its heading.
std::string Collection(const std::string& id, const std::string& extra = "", int count = 9) {
    std::string text =
        "collection " + id + " \"Title\" #ff0000 #00ff00 #0000ff\n  tile dots\n  header crate\n" + extra;
    // Ids start at s0 and rarities run 0, 1, 2, 3 and round again, so nine stickers get 0 1 2 3 0
    // 1 2 3 0. As `extra` is written before them, a sticker line in it becomes the first entry and
    // raises the total to `count` plus one.
    for (int i = 0; i < count; ++i) {
        text += "  sticker s" + std::to_string(i) + " " + std::to_string(i % 4) + " \"Name\" crate\n";
    }
    return text;
}

StickerCatalog Read(const std::string& text) {
    return StickerCatalog::Read(Outline::Parse(text, "test.stickers"));
}

TEST_F(StickerContentTest, TheGameHasNineCollectionsOfNineThreeOpenThenSixLocked) {
    const StickerCollectionsData collections = StickerContent::Defaults();
    ASSERT_EQ(collections.entries.size(), 9u);
    // One set serves all collections and holds the joined key, the form in which a catalog also
    // keys its pictures ("shut_odd" below). A clash between two collections therefore fails just
    // as a repeat within one does.
    std::set<std::string> ids;
    for (std::size_t i = 0; i < collections.entries.size(); ++i) {
        const StickerCollectionData& collection = collections.entries[i];
        EXPECT_EQ(collection.index, static_cast<int>(i));
        EXPECT_EQ(collection.locked, i >= 3) << collection.collectionId;
        ASSERT_EQ(collection.entries.size(), 9u);
        // Graphics and entries run in parallel: the look at position i must belong to the
        // collection at position i.
        EXPECT_EQ(StickerContent::Graphics()[i].colelctionId, collection.collectionId);
        int rarest = 0;
        int commonest = 0;
        for (const StickerData& sticker : collection.entries) {
            EXPECT_TRUE(ids.insert(collection.collectionId + "_" + sticker.stickerId).second);
            EXPECT_FALSE(sticker.collected || sticker.isNew);
            rarest += sticker.rarity == 3;
            commonest += sticker.rarity == 0;
        }
        // A few of the rarest, and more of the commonest.
        EXPECT_GE(rarest, 1) << collection.collectionId;
        EXPECT_GT(commonest, rarest) << collection.collectionId;
    }
}

TEST_F(StickerContentTest, EveryStickerHasItsOwnPictureAndEveryNameATranslation) {
    const nlohmann::json phrases = nlohmann::json::parse(Assets::Read("text/sticker_names.json"));
    for (const StickerCollectionGraphic& graphic : StickerContent::Graphics()) {
        EXPECT_TRUE(phrases.contains(graphic.title)) << graphic.title;
        EXPECT_TRUE(graphic.sprite && graphic.tile) << graphic.colelctionId;
    }
    for (const StickerCollectionData& collection : StickerContent::Defaults().entries) {
        for (const StickerData& sticker : collection.entries) {
            const Texture picture = StickerContent::Sticker(collection.collectionId, sticker.stickerId);
            ASSERT_TRUE(picture) << sticker.stickerId;
            EXPECT_EQ(picture, StickerContent::Sticker(collection.collectionId, sticker.stickerId));
            EXPECT_TRUE(phrases.contains(sticker.stickerName)) << sticker.stickerName;
            for (const char* language : {"Chinese", "Japanese", "France"}) {
                EXPECT_TRUE(phrases[sticker.stickerName].contains(language)) << sticker.stickerName;
            }
        }
    }
    const std::string first = StickerContent::Defaults().entries[0].collectionId;
    // An unknown sticker or an unknown collection gives an empty texture and must not throw. The
    // second check keeps a real sticker id, so that only the collection is wrong.
    EXPECT_FALSE(StickerContent::Sticker(first, "nobody"));
    EXPECT_FALSE(
        StickerContent::Sticker("nowhere", StickerContent::Defaults().entries[0].entries[0].stickerId));
}

TEST_F(StickerContentTest, ABrokenFileNamesItsLine) {
    // Each text is paired with a fragment that the error message must contain. Several texts also
    // break the count: `odd` with rarity 4 makes ten stickers, yet the message has to speak of
    // rarity, so the fault of a single line must be reported before the total. The repeated s0
    // works likewise, since `extra` puts it ahead of the s0 that the loop writes.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {Collection("a", "", 8), "nine stickers"},
        {Collection("a", "  sticker odd 0 \"Tenth\" crate\n"), "nine stickers"},
        {Collection("a", "  sticker s0 0 \"Again\" crate\n"), "has this id"},
        {Collection("a") + Collection("a"), "has this id"},
        {Collection("Upper"), "lower-case"},
        {Collection("a", "  sticker odd 4 \"Rare\" crate\n"), "rarity"},
        {Collection("a", "  sticker odd 0 \"Ghost\" no_such_model\n"), "no_such_model"},
        {Collection("a", "  tile plaid\n"), "tile"},
        {Collection("a", "  sparkle\n"), "sparkle"},
    };
    for (const auto& [text, problem] : cases) {
        try {
            Read(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(problem), std::string::npos) << error.what();
        }
    }
}

TEST_F(StickerContentTest, TheFileSaysItsOrderLocksLooksAndPictures) {
    // The second collection asks for eight numbered stickers because `odd` in the extra lines
    // makes the ninth. Those lines come first, so `odd` must be entry 0.
    const StickerCatalog catalog =
        Read(Collection("open") + Collection("shut",
                                             "  locked\n  sticker odd 3 \"Odd One\" barrel\n"
                                             "    view 180 30\n    with crate 1 0 0 45\n",
                                             8));
    ASSERT_EQ(catalog.defaults.entries.size(), 2u);
    const StickerCollectionData& shut = catalog.defaults.entries[1];
    EXPECT_EQ(shut.index, 1);
    EXPECT_TRUE(shut.locked);
    EXPECT_FALSE(catalog.defaults.entries[0].locked);
    EXPECT_EQ(shut.entries[0].stickerId, "odd");
    EXPECT_EQ(shut.entries[0].stickerName, "Odd One");
    EXPECT_EQ(shut.entries[0].rarity, 3);
    EXPECT_EQ(catalog.graphics[1].title, "Title");
    EXPECT_EQ(catalog.graphics[1].barBackgroundSecondaryColor, Color::Hex(0x0000ff));
    const ModelPicture& odd = catalog.pictures.at("shut_odd");
    EXPECT_EQ(odd.items.size(), 2u);
    EXPECT_EQ(odd.yaw, 180);
    EXPECT_GT(odd.dieCut.edge, 0);
}

TEST_F(StickerContentTest, ATileMeetsItselfAtEverySide) {
    // Each pattern repeats twice across the tile, so shifting it by half, wrapped round, must change nothing;
    // a seam would show as a difference.
    constexpr int HALF = StickerTile::PIXELS / 2;
    for (const char* pattern : {"dots", "checks", "stripes"}) {
        const Texture tile = StickerTile::Make(pattern, Color::Hex(0x3b9bff));
        // The modulo brings coordinates past an edge back in at the opposite side. Pixels take
        // four bytes each, in rows of PIXELS, and byte 1 is green: in a tile 64 wide, (2, 1) would
        // be read at (64 + 2) * 4 + 1 = 265.
        const auto green = [&](int x, int y) {
            return tile
                .Pixels()[((y % StickerTile::PIXELS) * StickerTile::PIXELS + x % StickerTile::PIXELS) * 4 +
                          1];
        };
        std::set<int> shades;
        for (int y = 0; y < StickerTile::PIXELS; ++y) {
            for (int x = 0; x < StickerTile::PIXELS; ++x) {
                ASSERT_EQ(green(x, y), green(x + HALF, y + HALF)) << pattern << " " << x << " " << y;
                shades.insert(green(x, y));
            }
        }
        // A flat colour would pass the shift check too, so the pattern must show at least two
        // shades.
        EXPECT_GE(shades.size(), 2u) << pattern;
        EXPECT_EQ(tile.Pixels()[3], 255);
    }
    EXPECT_FALSE(StickerTile::Make("plaid", WHITE));
}

} // namespace
} // namespace game

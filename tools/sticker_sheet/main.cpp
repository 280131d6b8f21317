/*
 * Paints the default sticker collections onto one sheet, a row for each collection and a cell for
 * each sticker, and writes it as a PNG. Painting happens in an overlay handler during a single
 * offscreen frame, whose pixels are then captured and cropped to the sheet. Coordinates in the
 * painting code rise upwards, so rows are placed down from the top of the screen and captions sit
 * at the bottom of their cells.
 */
#include "ToolMain.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/render/paint/Painter.h"
#include "liveops/stickers/StickerContent.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int STICKER = 144;
/// The size the album's cells show them at.
constexpr int SMALL = 96;
constexpr int CAPTION = 44;
constexpr int PAD = 8;
// Holds the large and small pictures with three gaps: 144 + 96 + 24 = 264.
constexpr int CELL_WIDTH = STICKER + SMALL + 3 * PAD;
// The caption's strip, the picture above it and one gap: 44 + 144 + 8 = 196.
constexpr int CELL_HEIGHT = STICKER + CAPTION + PAD;
constexpr int TITLE_WIDTH = 300;
constexpr Color PAPER = Color::Hex(0xF3F0E8);
constexpr Color INK = Color::Hex(0x1B2347);
/// As a sticker not yet found is drawn.
constexpr Color SILHOUETTE = Color::Hex(0x2A2F52);

// Leaves room for nine stickers a row, which makes the sheet 300 + 9 * 264 = 2676 wide. Without
// collections it is still one row high, so the size is never zero.
IVec2 SheetSize(const game::StickerCollectionsData& collections) {
    return {TITLE_WIDTH + 9 * CELL_WIDTH, std::max<int>(1, collections.entries.size()) * CELL_HEIGHT};
}

void AddText(DrawList& list, const std::string& text, float size, Vec2 corner, float width) {
    list.Add(TextLayout(text, {.size = size, .color = INK}, {width, size * 1.3f}), corner);
}

// Here `top` is the upper edge of the row, and everything else is measured down from it or up from
// the band's lower edge.
void AddTitle(DrawList& list, const game::StickerCollectionGraphic& graphic,
              const game::StickerCollectionData& collection, float top) {
    const Rect band{{0, top - CELL_HEIGHT}, {TITLE_WIDTH, top}};
    list.Add(Sprite::FromTexture(graphic.tile), band);
    list.Add(Sprite::Solid(graphic.color), {{0, top - 10}, {TITLE_WIDTH, top}});
    list.Add(Sprite::FromTexture(graphic.sprite), {{PAD, top - 160}, {PAD + 280, top - 20}});
    AddText(list, fmt::format("{} {}", collection.index, graphic.title), 20, {PAD, band.min.y + 30},
            TITLE_WIDTH);
    AddText(list, fmt::format("{}{}", collection.collectionId, collection.locked ? ", locked" : ""), 14,
            {PAD, band.min.y + 10}, TITLE_WIDTH);
}

void AddCell(DrawList& list, const std::string& collectionId, const game::StickerData& sticker, Vec2 corner) {
    const Sprite picture =
        Sprite::FromTexture(game::StickerContent::Sticker(collectionId, sticker.stickerId));
    const Vec2 at = corner + Vec2(PAD, CAPTION);
    list.Add(picture, {at, at + Vec2(STICKER)});
    // Raised by 144 - 96 = 48, so that the small picture's upper edge lines up with the large
    // one's.
    const Vec2 small = at + Vec2(STICKER + PAD, STICKER - SMALL);
    list.Add(picture, {small, small + Vec2(SMALL)});
    // The silhouette is 48 square and fills the space under the small picture, with 4 pixels
    // between them.
    list.Add(picture, {small - Vec2(0, SMALL / 2 + 4), small + Vec2(SMALL / 2, -4)},
             {.effects = {.overlay = SILHOUETTE}});
    // Rarity is shown as that many stars, so 3 gives '***'.
    AddText(list, fmt::format("{} {}", sticker.stickerName, std::string(sticker.rarity, '*')), 17,
            corner + Vec2(PAD, 22), CELL_WIDTH);
    AddText(list, collectionId + "_" + sticker.stickerId, 13, corner + Vec2(PAD, 4), CELL_WIDTH);
}

void PaintSheet(const game::StickerCollectionsData& collections) {
    DrawList list;
    list.Add(Sprite::Solid(PAPER), {{0, 0}, Screen::Size()});
    const auto& graphics = game::StickerContent::Graphics();
    for (std::size_t row = 0; row < collections.entries.size(); ++row) {
        const game::StickerCollectionData& collection = collections.entries[row];
        const float top = Screen::Height() - static_cast<float>(row * CELL_HEIGHT);
        // Graphics and collections are paired by position, so both must have the same order, with
        // a graphic for every collection.
        AddTitle(list, graphics[row], collection, top);
        for (std::size_t i = 0; i < collection.entries.size(); ++i) {
            AddCell(list, collection.collectionId, collection.entries[i],
                    {TITLE_WIDTH + i * CELL_WIDTH, top - CELL_HEIGHT});
        }
    }
    Painter::DrawOnScreen(list);
}

Texture DrawSheet() {
    const game::StickerCollectionsData collections = game::StickerContent::Defaults();
    const IVec2 size = SheetSize(collections);
    // Widens or heightens the surface where the sheet alone would be too narrow or too wide for
    // the aspects that Screen names. The sheet keeps the top left corner, and the surplus is cut
    // off after the capture.
    const IVec2 surface{std::max(size.x, CeilToInt(size.y * Screen::NARROWEST_ASPECT) + 1),
                        std::max(size.y, CeilToInt(size.x / Screen::WIDEST_ASPECT) + 1)};
    const Window window({.size = surface, .offscreen = true});
    Screen::Get().SetSurfaceSize(surface);
    const Tracked owner;
    // Must be connected before the frame is drawn. The handler holds `collections` by reference,
    // so it depends on this function's local data.
    Renderer::Get().Overlay.Connect(&owner, [&] { PaintSheet(collections); });
    Application::Get().Draw();
    const Texture screen = Renderer::Capture();
    Texture sheet(size, PixelFormat::Rgba);
    for (int row = 0; row < size.y; ++row) {
        // Steps through the capture by the screen's row length, not the sheet's, at 4 bytes a
        // pixel: on a screen 2700 wide, row 2 starts at byte 21600. Using the sheet's width would
        // slant the picture whenever the surface is wider.
        sheet.Write({0, row}, {size.x, 1}, screen.Pixels().subspan(row * screen.Size().x * 4));
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    std::string output = "stickers.png";
    CLI::App program("Draws every sticker of the collections, beside its dark silhouette, onto one sheet.");
    program.add_option("-o,--output", output, "The PNG to write");
    return tools::RunTool(program, argc, argv, [&] {
        const tools::Workbench workbench;
        // The window closes as DrawSheet returns, so the file is written from the returned texture
        // alone.
        if (const std::error_code error = WritePng(DrawSheet(), output)) {
            throw std::system_error(error, output);
        }
        return 0;
    });
}

/*
 * Lays out pictures of models with captions in a grid and returns them as one texture. The
 * constructor makes the cells and settles the grid, from which SurfaceSize tells the caller how
 * large a window to open. Draw then has the renderer call PaintCells during a frame, captures the
 * screen and cuts the sheet out of it.
 */
#include "ContactSheet.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/paint/Painter.h"

#include <fmt/format.h>

namespace tools {

using namespace engine;

namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int CAPTION_HEIGHT = 40;
constexpr Color FLOOR = Color::Hex(0xD5E6CF);
constexpr Color INK = Color::Hex(0x1B2347);

} // namespace

ContactSheet::ContactSheet(const std::vector<SharedModel>& models, const SheetOptions& options) {
    for (const SharedModel& model : models) {
        AddCells(model, options);
    }
    const int count = static_cast<int>(_cells.size());
    // With every level shown, a row holds the levels of one model. Otherwise the grid is a little
    // wider than high: 10 cells give the root of 14, rounded up to 4 columns. A single cell would
    // give 2, hence the limit. The columns come first, as the cell size is divided by them: 4 make
    // 400 pixels each, while 2 would make 800 and are held to 480.
    _columns =
        options.everyLevel ? Model::DETAIL_LEVELS : std::min(CeilToInt(std::sqrt(count * 1.4f)), count);
    _cellPixels = options.cellPixels > 0 ? options.cellPixels
                  : options.everyLevel   ? 200
                                         : std::clamp(SHEET_WIDTH / _columns, 150, 480);
}

// Widens or heightens the sheet until its shape lies within the screen's limits. The extra pixel
// keeps rounding from putting it just outside them.
IVec2 ContactSheet::SurfaceSize() const {
    const Vec2 size = Size();
    return {std::max(Size().x, CeilToInt(size.y * Screen::NARROWEST_ASPECT) + 1),
            std::max(Size().y, CeilToInt(size.x / Screen::WIDEST_ASPECT) + 1)};
}

Texture ContactSheet::Draw() {
    // Must be connected before the frame is drawn, because the cells are painted in the course of
    // it.
    Renderer::Get().Overlay.Connect(this, [this] { PaintCells(); });
    Application::Get().Draw();
    const Texture screen = Renderer::Capture();
    Texture sheet(Size(), PixelFormat::Rgba);
    for (int row = 0; row < Size().y; ++row) {
        // The screen may be wider than the sheet, so the rows are copied one by one. A row starts
        // at its number times the screen's width times 4 bytes a pixel.
        sheet.Write({0, row}, {Size().x, 1}, screen.Pixels().subspan(row * screen.Size().x * 4));
    }
    return sheet;
}

void ContactSheet::AddCells(const SharedModel& model, const SheetOptions& options) {
    const Vec3 size = model->LocalBounds().Size();
    // Showing every level takes precedence over showing every tint; the first tint then stands for
    // all.
    const std::size_t tints = options.everyTint && !options.everyLevel ? model->Tints().size() : 1;
    for (const Color& tint : std::span(model->Tints()).first(tints)) {
        for (int detail = 0; detail < (options.everyLevel ? Model::DETAIL_LEVELS : 1); ++detail) {
            ModelPicture picture{
                .yaw = options.yaw, .pitch = 38, .zoom = 0.84f, .detail = detail, .background = FLOOR};
            picture.items.push_back({model, {.tint = tint}});
            _cells.push_back({picture, model->Name(),
                              fmt::format("{:.1f} x {:.1f} x {:.1f}, {} tris", size.x, size.y, size.z,
                                          model->GetMesh(detail).TriangleCount())});
        }
    }
}

void ContactSheet::PaintCells() const {
    DrawList list;
    list.Add(Sprite::Solid(), {{0, 0}, Screen::Size()});
    // Each cell is copied, because its picture gets a size below and the method is const.
    for (int i = 0; Cell cell : _cells) {
        // Rows fill from the top while y counts from the bottom. With 4 columns of 400, cell 6 is
        // in column 2 of row 1: x is 800 and y is the height less 880.
        const Vec2 corner(i % _columns * _cellPixels,
                          Screen::Height() - (i / _columns + 1) * (_cellPixels + CAPTION_HEIGHT));
        const Vec2 line(_cellPixels, CAPTION_HEIGHT / 2);
        const Vec2 pictureCorner = corner + Vec2(1, CAPTION_HEIGHT);
        // Two pixels short of the cell, so that neighbouring pictures don't touch.
        cell.picture.size = IVec2(_cellPixels - 2);
        list.Add(Sprite::FromTexture(cell.picture.ToTexture()),
                 {pictureCorner, pictureCorner + Vec2(cell.picture.size)});
        list.Add(TextLayout(cell.title, {.size = 16, .color = INK}, line), corner + Vec2(0, line.y));
        list.Add(TextLayout(cell.note, {.size = 13, .color = INK.WithAlpha(0.7f)}, line),
                 corner + Vec2(0, 3));
        ++i;
    }
    Painter::DrawOnScreen(list);
}

IVec2 ContactSheet::Size() const {
    // Rounds up, so that a last row that isn't full still counts: 10 cells in 4 columns take 3
    // rows.
    const int rows = (static_cast<int>(_cells.size()) + _columns - 1) / _columns;
    return {_columns * _cellPixels, rows * (_cellPixels + CAPTION_HEIGHT)};
}

} // namespace tools

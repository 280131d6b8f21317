/*
 * Creates the invisible layout nodes and the painted surfaces of the toolkit as children of a
 * given parent, and returns the part that callers go on to configure. Surfaces differ in their
 * sprite, in whether they block taps and in whether they line up their children. Cards and list
 * rows do so with a Stack that shares its object with the Image.
 */
#include "ui_toolkit/theme/Containers.h"

#include "ui_toolkit/theme/Pictures.h"

namespace game::theme {

using namespace engine;

namespace {

/// A gradient with a few faint holes along its edges.
class Backdrop final : public ui::Image {
public:
    using Image::Image;

    void Paint(DrawList& list, Brush brush) override {
        struct Hole {
            Vec2 anchor;
            float diameter;
        };
        // Anchors are shares of the area and diameters are in local units, so on another screen
        // shape the holes move but keep their size.
        static constexpr Hole HOLES[] = {{{0.04f, 0.88f}, 260}, {{0.97f, 0.76f}, 150}, {{0.74f, 0.92f}, 64},
                                         {{0.02f, 0.36f}, 120}, {{0.94f, 0.12f}, 300}, {{0.2f, 0.06f}, 96}};
        Image::Paint(list, brush);
        // Holes may reach past the area: at a width of 540, the one at 0.97 spans about 449 to 599
        // and is cut at 540. A clip that is already set still applies. The brush is a copy, so the
        // narrower clip does not outlast this call.
        const Clip own{GetRect().ScreenArea()};
        brush.clip = brush.clip ? own.Inside(*brush.clip) : own;
        for (const Hole& hole : HOLES) {
            const ui::Area area =
                ui::Area::Around(GetRect().LocalArea().At(hole.anchor), Vec2(hole.diameter));
            // The first argument grows with the hole, 50 for 300 and 16 for 96, so large and small
            // ones look alike.
            list.Add(Sprite::Ring(hole.diameter / 6, WHITE.WithAlpha(0.09f)), area, brush);
        }
    }
};

} // namespace

ui::Canvas& AddCanvas(SceneObject& parent, std::string name, int sortOrder) {
    // Runs for each canvas that is added, so it has to bear repeated calls.
    RegisterInlineSprites();
    return parent.AddChild<ui::Canvas>(std::move(name), sortOrder);
}

ui::Rect& AddRect(SceneObject& parent, std::string name) {
    return parent.AddChild<ui::Rect>(std::move(name));
}

ui::CanvasGroup& AddGroup(SceneObject& parent, std::string name, float alpha) {
    return parent.AddChild<ui::CanvasGroup>(std::move(name), alpha);
}

ui::Stack& AddRow(SceneObject& parent, std::string name, float spacing) {
    return parent.AddChild<ui::Stack>(std::move(name), ui::HORIZONTAL, spacing);
}

ui::Stack& AddColumn(SceneObject& parent, std::string name, float spacing) {
    return parent.AddChild<ui::Stack>(std::move(name), ui::VERTICAL, spacing);
}

ui::Grid& AddGrid(SceneObject& parent, std::string name, int columns, Vec2 cellSize, float spacing) {
    return parent.AddChild<ui::Grid>(std::move(name), columns, cellSize, Vec2(spacing));
}

ui::Rect& AddSpacer(SceneObject& parent) {
    return AddRect(parent, "spacer");
}

ui::ScrollView& AddScroll(SceneObject& parent, std::string name, ui::Axis axis, float spacing,
                          ui::Insets padding) {
    auto& view = parent.AddChild<ui::ScrollView>(std::move(name), axis);
    // The Stack sits on the content and not on the view, so children added to the view itself are
    // not lined up.
    view.GetContent().Object().Add<ui::Stack>(axis, spacing).Padded(padding);
    return view;
}

ui::Image& AddBackdrop(SceneObject& parent, std::string name, const Tone& tone) {
    const Shape gradient{.color = tone.light, .bottomColor = tone.dark};
    return parent.AddChild<Backdrop>(std::move(name), gradient).Blocking();
}

ui::Image& AddDim(SceneObject& parent, std::string name) {
    return AddImage(parent, std::move(name), Sprite::Solid()).Tinted(DIM).Blocking();
}

ui::Image& AddPanel(SceneObject& parent, std::string name, const Tone& tone, float radius) {
    return AddImage(parent, std::move(name), Raised(tone, radius, 6)).Blocking();
}

ui::Image& AddPatch(SceneObject& parent, std::string name, Color color, float radius) {
    // The sprite carries only the radius and the colour is a tint, so a patch can be recoloured
    // without a new sprite.
    return AddImage(parent, std::move(name), Sprite::Rounded(radius)).Tinted(color);
}

ui::Stack& AddCard(SceneObject& parent, std::string name, float width) {
    // The bottom padding is 24 plus the 8 of the raised edge drawn below, which leaves the same
    // visible margin on all sides. Change it together with that edge.
    ui::Stack& card = AddColumn(parent, std::move(name)).Padded({24, 24, 24, 32}).Wide(width).Blocking();
    card.Object().Add<ui::Image>(Raised(PAPER, 32, 8));
    return card;
}

ui::Stack& AddListRow(SceneObject& parent, std::string name, float height, Color color) {
    ui::Image& patch = AddPatch(parent, std::move(name), color).Tall(height);
    return patch.Object().Add<ui::Stack>(ui::HORIZONTAL, 12).Padded({16, 0}).Aligned(ui::LEFT);
}

} // namespace game::theme

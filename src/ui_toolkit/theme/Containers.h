#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "ui_toolkit/theme/Palette.h"

namespace game::theme {

/// Sort orders.
inline constexpr int HUD_ORDER = 0;
inline constexpr int SCREEN_ORDER = 10;
inline constexpr int POPUP_ORDER = 20;
/// Flying coins, toasts.
inline constexpr int EFFECT_ORDER = 200;
/// Fades and loading screens.
inline constexpr int COVER_ORDER = 300;

/// 540 x 960 units, all of them on the screen whatever its shape. A scene's Root() can be the parent.
ui::Canvas& AddCanvas(engine::SceneObject& parent, std::string name, int sortOrder = HUD_ORDER);

// Invisible. The first two fill their parent until they are placed.
ui::Rect& AddRect(engine::SceneObject& parent, std::string name);
ui::CanvasGroup& AddGroup(engine::SceneObject& parent, std::string name, float alpha = 1);
// These are as large as their children until they are given a size.
ui::Stack& AddRow(engine::SceneObject& parent, std::string name, float spacing = 16);
ui::Stack& AddColumn(engine::SceneObject& parent, std::string name, float spacing = 16);
ui::Grid& AddGrid(engine::SceneObject& parent, std::string name, int columns, engine::Vec2 cellSize,
                  float spacing = 16);
/// In a row or a column, pushes its neighbours apart.
ui::Rect& AddSpacer(engine::SceneObject& parent);
/// Fills its parent until it is placed. Children go into GetContent(), which lines them up.
ui::ScrollView& AddScroll(engine::SceneObject& parent, std::string name, ui::Axis axis = ui::VERTICAL,
                          float spacing = 8, ui::Insets padding = 8);

// Surfaces, on which children are placed freely. They fill their parent until they are placed.
/// An opaque gradient behind a whole page. It stops taps.
ui::Image& AddBackdrop(engine::SceneObject& parent, std::string name, const Tone& tone = BLUE);
/// Darkens what is behind it and stops taps. Its alpha is that of its colour, DIM's at first.
ui::Image& AddDim(engine::SceneObject& parent, std::string name);
/// A raised slab. It stops taps.
ui::Image& AddPanel(engine::SceneObject& parent, std::string name, const Tone& tone = PAPER,
                    float radius = 24);
/// A flat rounded patch in its own colour: WELL or HIGHLIGHT on a card, GLASS over the world.
ui::Image& AddPatch(engine::SceneObject& parent, std::string name, Color color = WELL, float radius = 16);

// Surfaces that line their children up. The surface is the Image on the same object.
/// A white column, as tall as its children. It stops taps.
ui::Stack& AddCard(engine::SceneObject& parent, std::string name, float width = 464);
/// A patch with a row on it, as wide as its parent.
ui::Stack& AddListRow(engine::SceneObject& parent, std::string name, float height = 64, Color color = WELL);

} // namespace game::theme

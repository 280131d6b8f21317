#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Palette.h"

#include <vector>

namespace game {

class Hole;

/// The name over each hole in sight, written on the screen so that it reads at one size at every zoom. A
/// name stays inside the screen and clear of whatever has claimed its room first: the HUD, the numbers,
/// the markers, the other names. One that finds no room waits, unseen, until it does.
class UIHoleNames final : public ui::Placeable<UIHoleNames> {
public:
    /// In pixels at 540 x 960; shrunk to fit its width, never below 14.
    static constexpr float FONT_SIZE = 18;
    /// A longer name ends in an ellipsis.
    static constexpr float WIDEST_NAME = 150;

    /// The player's goes first: what floats over its hole is placed above it.
    std::optional<ui::Area> ArrangePlayer(std::vector<ui::Area>& taken);
    /// Each rival's, in turn; `taken` grows by the room that each name takes.
    void ArrangeRivals(std::vector<ui::Area>& taken);
    /// Until the next Arrange: names left where they were would not follow their holes.
    void HideAll();

private:
    struct Tag {
        engine::Ref<Hole> hole;
        engine::Ref<ui::Rect> rect;
        engine::Ref<ui::Label> name;
        engine::Ref<ui::Image> rank;
        engine::Ref<ui::Image> flag;
    };

    Tag& TagOf(Hole& hole);
    void Refresh(Tag& tag) const;
    std::optional<ui::Area> Place(Tag& tag, std::vector<ui::Area>& taken) const;

    std::vector<Tag> _tags;
};

} // namespace game

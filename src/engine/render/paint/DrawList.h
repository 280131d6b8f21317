#pragma once

#include "engine/render/paint/Sprite.h"
#include "engine/text/TextLayout.h"

#include <vector>

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };

/// Shows only a part of a sprite, as a bar or a clock does.
struct Fill {
    /// Horizontal grows from the left, Vertical from the bottom, Radial clockwise from `startAngle`.
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    /// From the right, from the top, or anticlockwise.
    bool reversed = false;
    /// Degrees clockwise from the top.
    float startAngle = 0;

    bool operator==(const Fill&) const = default;
};

struct PaintEffects {
    /// 0..1.
    float greyscale = 0;
    /// Replaces the colour, as far as its alpha says, and keeps the silhouette: a flash, a locked item.
    Color overlay = CLEAR;
    /// How far a slanted band of light has swept across, left to right; nothing shows at 0 and at 1.
    float shine = 0;
    /// Blurs edges over this many units; of emoji, everything. Pictures stay sharp.
    float softness = 0;
    /// Adds its light to what lies behind instead of covering it.
    bool additive = false;

    bool operator==(const PaintEffects&) const = default;
};

/// A rounded rectangle, in the list's own space, outside which nothing is drawn.
struct Clip {
    Rect rect;
    float radius = 0;

    /// What is left of this one inside `outer`. Of two rounded clips, the smaller keeps its corners.
    Clip Inside(const Clip& outer) const;

    bool operator==(const Clip&) const = default;
};

/// How something is drawn, as opposed to what.
struct Brush {
    /// From the space of the rectangle or the text into the list's: pixels from the bottom left for the
    /// screen, the world for a camera's pass.
    Mat4 transform{1};
    /// Multiplies every colour, outlines and shadows included.
    Color tint = WHITE;
    /// On the screen only.
    std::optional<Clip> clip;
    PaintEffects effects;
};

/// A recording of flat things to draw, back to front. It needs no GL; a Painter draws it.
class DrawList {
public:
    struct SpriteItem {
        Sprite sprite;
        Rect rect;
        Fill fill;
    };
    struct TextItem {
        TextLayout layout;
        Vec2 origin;
    };
    struct Item {
        std::variant<SpriteItem, TextItem> content;
        Brush brush;
    };

    /// Both skip what is empty, wholly transparent or wholly clipped.
    void Add(const Sprite& sprite, const Rect& rect, const Brush& brush = {}, const Fill& fill = {});
    /// `origin` is where the bottom left corner of the layout's box goes.
    void Add(const TextLayout& layout, Vec2 origin, const Brush& brush = {});

    const std::vector<Item>& Items() const { return _items; }
    void Clear() { _items.clear(); }

private:
    std::vector<Item> _items;
};

} // namespace engine

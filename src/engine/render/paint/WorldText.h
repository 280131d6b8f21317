#pragma once

#include "engine/render/paint/WorldPaint.h"

namespace engine {

/// Text in the world: a name over a hole, a rising number. Sizes are in the object's units.
class WorldText final : public WorldPaint {
public:
    /// White with a dark outline, a unit high.
    static constexpr TextStyle DEFAULT_STYLE{
        .size = 1, .outline = 0.11f, .outlineColor = Color::Hex(0x1B2347)};

    explicit WorldText(std::string initialText = {}, const TextStyle& initialStyle = DEFAULT_STYLE)
        : text(std::move(initialText)), style(initialStyle) {}

    std::string text;
    TextStyle style;
    /// What it wraps and shrinks to. A side of 0 sets no limit.
    Vec2 box{0};

    /// Of the text as it is now set.
    Vec2 Size() const { return Layout().Bounds().Size(); }

private:
    const TextLayout& Layout() const;
    Rect LocalBounds() const override { return Layout().Bounds().Moved(-box / 2.0f); }
    void Record(DrawList& list, Brush brush) const override { list.Add(Layout(), -box / 2.0f, brush); }
    void CopyTo(SceneObject& clone) const override;

    mutable TextLayout _layout;
};

} // namespace engine

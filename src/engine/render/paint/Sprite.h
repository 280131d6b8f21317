#pragma once

#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/paint/Shape.h"

#include <string>
#include <variant>

namespace engine {

/// One glyph of the colour emoji font. It keeps its proportions inside the rectangle.
struct Emoji {
    /// UTF-8; flags and joined sequences count as one.
    std::string text;

    bool operator==(const Emoji&) const = default;
};

/// Part of a texture, stretched over the rectangle.
struct Picture {
    Texture texture;
    /// In texture coordinates, 0..1 from the top left.
    Rect region{{0, 0}, {1, 1}};
    /// Left, bottom, right and top margins that are not stretched, in units of the sprite's native size.
    Vec4 border{0};

    bool operator==(const Picture&) const = default;
};

/// Anything that can be drawn into a rectangle, or nothing. A cheap value that needs no GL to make.
class Sprite {
public:
    static constexpr float DEFAULT_SIZE = 100;

    Sprite() = default;
    Sprite(Shape shape, Vec2 nativeSize = Vec2(DEFAULT_SIZE)) : _content(shape), _nativeSize(nativeSize) {}
    Sprite(Picture picture, Vec2 nativeSize) : _content(std::move(picture)), _nativeSize(nativeSize) {}

    static Sprite Solid(Color color = WHITE) { return Shape{.color = color}; }
    static Sprite Rounded(Corners radius, Color color = WHITE) {
        return Shape{.radius = radius, .color = color};
    }
    /// A pill in a rectangle that is not square.
    static Sprite Circle(Color color = WHITE) { return Rounded(FULLY_ROUND, color); }
    static Sprite Ring(float thickness, Color color = WHITE);
    static Sprite Icon(Figure figure, Color color = WHITE) { return Shape{.figure = figure, .color = color}; }
    static Sprite FromEmoji(std::string text);
    /// The whole texture, a unit for each pixel; nothing for no texture.
    static Sprite FromTexture(Texture texture);

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(_content); }
    /// T is Shape, Emoji or Picture; none when it is another kind.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_content);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&_content);
    }

    /// The size it has when nothing says otherwise; also gives its proportions.
    Vec2 NativeSize() const { return _nativeSize; }
    /// The largest rectangle of its proportions in the middle of `box`.
    Rect FitInside(const Rect& box) const;

    bool operator==(const Sprite&) const = default;

private:
    std::variant<std::monostate, Shape, Emoji, Picture> _content;
    Vec2 _nativeSize{0};
};

} // namespace engine

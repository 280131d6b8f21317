/*
 * Makes sprites of the less simple kinds and fits a sprite's proportions into a box; empty text
 * and a missing texture both give an empty sprite.
 */
#include "engine/render/paint/Sprite.h"

namespace engine {

Sprite Sprite::Ring(float thickness, Color color) {
    return Shape{.radius = FULLY_ROUND, .ring = thickness, .color = color};
}

Sprite Sprite::FromEmoji(std::string text) {
    Sprite sprite;
    if (!text.empty()) {
        sprite._content = Emoji{std::move(text)};
        sprite._nativeSize = Vec2(DEFAULT_SIZE);
    }
    return sprite;
}

Sprite Sprite::FromTexture(Texture texture) {
    // Read first, because the next statement moves the texture away.
    const Vec2 size = texture.Size();
    return texture ? Sprite(Picture{std::move(texture)}, size) : Sprite();
}

Rect Sprite::FitInside(const Rect& box) const {
    if (_nativeSize.x <= 0 || _nativeSize.y <= 0) {
        return box;
    }
    // A native size of 100 by 50 in a box of 200 by 200 gives scales of 2 and 4; the smaller one
    // makes it 200 by 100.
    const Vec2 scale = box.Size() / _nativeSize;
    return Rect::Around(box.Center(), _nativeSize * std::min(scale.x, scale.y));
}

} // namespace engine

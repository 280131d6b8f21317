#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace engine {

enum class PixelFormat {
    /// One 16-bit float a pixel, which a shader reads as red.
    Half,
    /// Four bytes a pixel, with the colour already multiplied by alpha.
    Rgba,
};

/// A shared handle to a picture: copies name the same pixels. Row 0, at v = 0, is the top, for drawn ones
/// too. Nothing but Bind and AttachToFramebuffer touches GL, so textures can be made and dropped without a
/// window.
class Texture {
public:
    enum class Filter { Linear, Mipmapped };

    /// No picture.
    Texture() = default;
    /// Pixels kept in memory, all zero until written.
    Texture(IVec2 size, PixelFormat format, Filter filter = Filter::Linear);
    /// For a camera to draw into.
    static Texture Target(IVec2 size);
    /// A target that `paint` fills when it is first shown.
    static Texture PaintedOnDemand(IVec2 size, std::function<void(const Texture&)> paint);

    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const Texture&) const = default;

    IVec2 Size() const;
    PixelFormat Format() const;
    /// Replaces a rectangle with tightly packed rows. Only the rows that changed are uploaded again.
    void Write(IVec2 corner, IVec2 size, std::span<const std::uint8_t> pixels);
    /// Empty for a target.
    std::span<const std::uint8_t> Pixels() const;

    /// Uploads or paints whatever is due, then binds. All other GL state stays as it was.
    void Bind(int unit = 0) const;
    /// Makes this target the colour of the bound framebuffer.
    void AttachToFramebuffer() const;

private:
    struct State;

    std::shared_ptr<State> _state;
};

} // namespace engine

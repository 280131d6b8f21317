#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Name.h"

namespace engine::gl {

/// Colour, depth and stencil to draw a scene into, with several samples a pixel if asked.
class Framebuffer {
public:
    /// Binds it, and sets the viewport to all of it. The contents are undefined.
    void Begin(IVec2 size, int samples);
    /// Averages the samples. The picture is as GL draws it, bottom row first, and stays bound for reading.
    const Texture& Resolve();

private:
    void Allocate();

    IVec2 _size{0};
    int _samples = 0;
    Name _drawn{Kind::Framebuffer};
    Name _color{Kind::Renderbuffer};
    Name _depthStencil{Kind::Renderbuffer};
    Name _resolved{Kind::Framebuffer};
    Texture _picture;
};

/// Lets GL draw straight into a texture.
class TextureFramebuffer {
public:
    /// Binds it, and sets the viewport to all of `target`.
    void Begin(const Texture& target);

private:
    Name _name{Kind::Framebuffer};
};

} // namespace engine::gl

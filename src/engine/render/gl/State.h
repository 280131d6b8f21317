#pragma once

#include "engine/render/gl/Name.h"

#include <array>

namespace engine::gl {

void SetEnabled(GLenum capability, bool enabled);

/// The state for see-through things: premultiplied blending, both sides, no depth written, no stencil or
/// scissor.
void UseBlendedState(bool depthTested);

/// Puts bindings and switches back as it found them, so that a picture can be drawn in the middle of another.
class SavedState {
public:
    SavedState();
    ~SavedState();
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    static constexpr std::array<GLenum, 5> CAPABILITIES{GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST,
                                                        GL_SCISSOR_TEST, GL_CULL_FACE};
    static constexpr int TEXTURE_UNITS = 8;

    std::array<bool, CAPABILITIES.size()> _enabled{};
    std::array<GLint, 4> _viewport{};
    std::array<GLint, 4> _blend{};
    std::array<GLint, TEXTURE_UNITS> _textures{};
    GLint _activeTexture;
    GLint _framebuffer;
    GLint _program;
    GLint _vertexArray;
    GLint _buffer;
    GLint _depthMask;
};

} // namespace engine::gl

/*
 * Sets up blending for see-through drawing, and saves and restores GL state around a nested
 * picture. The constructor reads the state and the destructor writes it back, so the object's
 * scope marks where state may be changed.
 */
#include "engine/render/gl/State.h"

namespace engine::gl {
namespace {

// For states that are a single integer; the viewport has four and is read separately.
GLint Query(GLenum what) {
    GLint value = 0;
    glGetIntegerv(what, &value);
    return value;
}

} // namespace

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

void UseBlendedState(bool depthTested) {
    glEnable(GL_BLEND);
    // Colours must already be multiplied by their alpha: white at 0.25 adds 0.25 and keeps 0.75 of
    // what is behind.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    SetEnabled(GL_DEPTH_TEST, depthTested);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
}

SavedState::SavedState()
    : _blend{Query(GL_BLEND_SRC_RGB), Query(GL_BLEND_DST_RGB), Query(GL_BLEND_SRC_ALPHA),
             Query(GL_BLEND_DST_ALPHA)},
      _activeTexture(Query(GL_ACTIVE_TEXTURE)), _framebuffer(Query(GL_FRAMEBUFFER_BINDING)),
      _program(Query(GL_CURRENT_PROGRAM)), _vertexArray(Query(GL_VERTEX_ARRAY_BINDING)),
      _buffer(Query(GL_ARRAY_BUFFER_BINDING)), _depthMask(Query(GL_DEPTH_WRITEMASK)) {
    glGetIntegerv(GL_VIEWPORT, _viewport.data());
    for (std::size_t i = 0; i < CAPABILITIES.size(); ++i) {
        _enabled[i] = glIsEnabled(CAPABILITIES[i]);
    }
    for (int unit = 0; unit < TEXTURE_UNITS; ++unit) {
        // GL reports only the active unit's texture, so each is selected in turn. The active unit
        // was saved before this loop, which leaves the last one selected.
        glActiveTexture(GL_TEXTURE0 + unit);
        _textures[unit] = Query(GL_TEXTURE_BINDING_2D);
    }
}

SavedState::~SavedState() {
    for (int unit = 0; unit < TEXTURE_UNITS; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, _textures[unit]);
    }
    for (std::size_t i = 0; i < CAPABILITIES.size(); ++i) {
        SetEnabled(CAPABILITIES[i], _enabled[i]);
    }
    // Must follow the texture loop, which changes the active unit.
    glActiveTexture(_activeTexture);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glBlendFuncSeparate(_blend[0], _blend[1], _blend[2], _blend[3]);
    glDepthMask(_depthMask);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    // Not part of the vertex array's state, unlike the index buffer, so it is restored on its own.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
}

} // namespace engine::gl

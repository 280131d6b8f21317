/*
 * Provides places to draw into other than the screen. With one sample the picture is attached
 * straight to the framebuffer drawn into; with more, drawing goes to a multisampled buffer, and
 * Resolve copies it into the picture. Begin must come before Resolve, which relies on its size and
 * sample count.
 */
#include "engine/render/gl/Framebuffer.h"

namespace engine::gl {
namespace {

void AttachStorage(Name& buffer, GLenum attachment, GLenum format, IVec2 size, int samples) {
    buffer.Create();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

} // namespace

void Framebuffer::Begin(IVec2 size, int samples) {
    // Create stands first so that it runs on each call; a new context needs new storage even at
    // the same size.
    if (_drawn.Create() || size != _size || samples != _samples) {
        _size = size;
        _samples = samples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Id());
    glViewport(0, 0, size.x, size.y);
}

void Framebuffer::Allocate() {
    _picture = Texture::Target(_size);
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Id());
    AttachStorage(_depthStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, _size, _samples);
    if (_samples > 1) {
        AttachStorage(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, _size, _samples);
        _resolved.Create();
        glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Id());
    }
    // Goes to whichever framebuffer is bound by now: the resolved one with several samples, else
    // the drawn one.
    _picture.AttachToFramebuffer();
}

const Texture& Framebuffer::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.Id());
    if (_samples > 1) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Id());
        // Both rectangles must match, as GL does not scale while it resolves samples.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved.Id());
    }
    return _picture;
}

void TextureFramebuffer::Begin(const Texture& target) {
    _name.Create();
    glBindFramebuffer(GL_FRAMEBUFFER, _name.Id());
    target.AttachToFramebuffer();
    glViewport(0, 0, target.Size().x, target.Size().y);
}

} // namespace engine::gl

/*
 * Keeps a picture's state behind a shared handle and puts off all GL work until the picture is
 * bound or attached. Write changes only the pixels in memory and widens the range of stale rows;
 * Bind then creates the storage if needed, uploads those rows and runs a paint function that is
 * still due. Targets take the same path with no pixels in memory, so nothing is uploaded for them.
 */
#include "engine/render/Texture.h"

#include "engine/core/Check.h"
#include "engine/render/gl/State.h"

#include <utility>
#include <vector>

namespace engine {

struct Texture::State {
    int BytesPerPixel() const { return format == PixelFormat::Half ? 2 : 4; }
    GLenum Channels() const { return format == PixelFormat::Half ? GL_RED : GL_RGBA; }
    GLenum ChannelType() const { return format == PixelFormat::Half ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE; }

    void BindStorage() {
        // New storage has no contents yet, so all rows become due for upload and an on-demand
        // picture becomes due for painting, also when an earlier name has been replaced.
        const bool fresh = name.Create();
        glBindTexture(GL_TEXTURE_2D, name.Id());
        if (fresh) {
            Allocate();
            staleRows = {0, size.y};
            painted = false;
        }
    }

    void Allocate() const {
        glTexImage2D(GL_TEXTURE_2D, 0, format == PixelFormat::Half ? GL_R16F : GL_RGBA8, size.x, size.y, 0,
                     Channels(), ChannelType(), nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void UploadStaleRows() {
        // The range is reset to an inverted, empty one, from the height down to 0, so that the min
        // and max in Write start afresh.
        const IVec2 rows = std::exchange(staleRows, {size.y, 0});
        if (pixels.empty() || rows.x >= rows.y) {
            return;
        }
        // Rows are tightly packed, while GL expects them to start at multiples of 4 bytes by
        // default. A Half row 3 pixels wide takes 6 bytes and would be read as 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, size.x, rows.y - rows.x, Channels(), ChannelType(),
                        &pixels[rows.x * size.x * BytesPerPixel()]);
        // The smaller levels derive from the full-size one, so each upload has to rebuild them.
        if (filter == Filter::Mipmapped) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    }

    IVec2 size{0};
    PixelFormat format = PixelFormat::Rgba;
    Filter filter = Filter::Linear;
    std::vector<std::uint8_t> pixels;
    /// From x up to, but without, y.
    IVec2 staleRows{0};
    std::function<void(const Texture&)> paint;
    bool painted = false;
    gl::Name name{gl::Kind::Texture};
};

Texture::Texture(IVec2 size, PixelFormat format, Filter filter) : Texture(Target(size)) {
    _state->format = format;
    _state->filter = filter;
    // Uses the stored size, which Target has raised to at least 1 each way: asking for 5 by 0 in
    // Rgba gives 5 by 1, or 20 bytes.
    _state->pixels.resize(_state->size.x * _state->size.y * _state->BytesPerPixel());
}

Texture Texture::Target(IVec2 size) {
    Texture texture;
    texture._state = std::make_shared<State>();
    texture._state->size = glm::max(size, 1);
    return texture;
}

Texture Texture::PaintedOnDemand(IVec2 size, std::function<void(const Texture&)> paint) {
    Texture texture = Target(size);
    texture._state->paint = std::move(paint);
    return texture;
}

IVec2 Texture::Size() const {
    return _state ? _state->size : IVec2(0);
}

PixelFormat Texture::Format() const {
    return _state ? _state->format : PixelFormat::Rgba;
}

void Texture::Write(IVec2 corner, IVec2 size, std::span<const std::uint8_t> pixels) {
    Check(!Pixels().empty(), "Only a texture with pixels in memory can be written");
    const int depth = _state->BytesPerPixel();
    // Clamping leaves a value as it was only if it was in range, so negative corners and sizes
    // fail here too.
    Check(glm::clamp(corner, IVec2(0), Size()) == corner &&
              glm::clamp(size, IVec2(0), Size() - corner) == size &&
              std::ssize(pixels) >= size.x * size.y * depth,
          "A write reaches outside its texture or its pixels");
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(pixels.begin() + row * size.x * depth, size.x * depth,
                    _state->pixels.begin() + ((corner.y + row) * Size().x + corner.x) * depth);
    }
    // One range covers all writes since the last upload. In a texture 8 rows high, writing rows 2
    // to 4 turns {8, 0} into {2, 5}; writing row 6 then makes it {2, 7}, and row 5 is uploaded
    // along with them.
    _state->staleRows = {std::min(_state->staleRows.x, corner.y),
                         std::max(_state->staleRows.y, corner.y + size.y)};
}

std::span<const std::uint8_t> Texture::Pixels() const {
    return _state ? std::span(_state->pixels) : std::span<std::uint8_t>();
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!_state) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    _state->BindStorage();
    _state->UploadStaleRows();
    // The flag is set before painting starts, so a paint function that binds this same texture
    // does not start itself again.
    if (_state->paint && !std::exchange(_state->painted, true)) {
        const gl::SavedState saved;
        _state->paint(*this);
    }
}

void Texture::AttachToFramebuffer() const {
    // Makes storage but neither uploads nor paints, so a paint function can attach the very target
    // it is filling.
    _state->BindStorage();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _state->name.Id(), 0);
}

} // namespace engine

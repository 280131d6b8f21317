/*
 * Encodes a texture as a PNG in memory first and only then replaces the file, so a failed encoding
 * never reaches it.
 */
#include "engine/render/Png.h"

#include "engine/core/Files.h"

#include <stb_image_write.h>

namespace engine {

std::error_code WritePng(const Texture& picture, const std::filesystem::path& file) {
    std::string png;
    // The string travels as the callback's context, because stb takes a plain function pointer and
    // the lambda can capture nothing.
    const auto append = [](void* text, void* bytes, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
    };
    // Half textures and targets without pixels in memory end as invalid_argument.
    if (picture.Format() != PixelFormat::Rgba || picture.Pixels().empty() ||
        !stbi_write_png_to_func(append, &png, picture.Size().x, picture.Size().y, 4, picture.Pixels().data(),
                                0)) {
        return std::make_error_code(std::errc::invalid_argument);
    }
    return ReplaceFile(file, png);
}

} // namespace engine

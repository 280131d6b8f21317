/*
 * Gathers facts about the machine from SDL, OpenGL and the environment, giving empty text or paths
 * for what is not known.
 */
#include "engine/platform/Device.h"

#include "engine/platform/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

namespace engine {
namespace {

// Unset and empty variables look alike to callers. The view points into the environment, so use it
// before that changes.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// In the order that translated programs ask. "zh_CN.UTF-8" and "zh_CN:en" both give "zh_CN".
std::string PreferredLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable with a value decides: if it is "C", the result is empty and the rest
        // are not asked.
        if (const std::string_view value = Variable(name); !value.empty()) {
            const std::string_view locale = value.substr(0, value.find_first_of(".@:"));
            return std::string(locale == "C" || locale == "POSIX" ? "" : locale);
        }
    }
    return {};
}

std::string GraphicsName() {
    // OpenGL can only be asked with a context, hence the window test.
    const auto* renderer =
        Window::Exists() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : nullptr;
    const std::string_view name = renderer ? renderer : "";
    return std::string(name.substr(0, name.find(" (")));
}

} // namespace

DeviceInfo DeviceInfo::OfThisMachine() {
    return {.memoryMegabytes = SDL_GetSystemRAM(),
            .processorCount = SDL_GetCPUCount(),
            .graphicsName = GraphicsName(),
            .locale = PreferredLocale()};
}

std::filesystem::path UserDataFolder(std::string_view name) {
    // A relative path is ignored, as XDG requires.
    if (const std::filesystem::path chosen = Variable("XDG_DATA_HOME"); chosen.is_absolute()) {
        return chosen / name;
    }
    const std::filesystem::path home = Variable("HOME");
    return home.empty() ? home : home / ".local/share" / name;
}

} // namespace engine

/*
 * Puts a fixed prefix, and a tag if there is one, before a message and writes it at the engine's
 * Info level.
 */
#pragma once

#include "engine/core/Log.h"

namespace game::Qelt::Extend {

struct Log {
    static constexpr std::string_view Pre = "MorvSDK: ";

    static void Debug(std::string_view message) { engine::Log::Info("{}{}", Pre, message); }
    static void Debug(std::string_view tag, std::string_view message) {
        engine::Log::Info("{}{} {}", Pre, tag, message);
    }
};

} // namespace game::Qelt::Extend

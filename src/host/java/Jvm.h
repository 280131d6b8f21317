#pragma once

#include "host/java/JavaSide.h"

#include <filesystem>
#include <memory>

namespace game {

/// The class through which Java code meets the game. It must declare
///
///     public static Object currentActivity;   // of any type
///     public static native void sendMessage(String object, String method, String text);
inline constexpr std::string_view JAVA_PLAYER_CLASS = "com.gulptown.host.GamePlayer";

/// The Java side in a real virtual machine, with its classes read afresh from a folder or a jar. The
/// machine's library is loaded only now, so the game runs where there is no Java. Throws JavaError.
std::unique_ptr<JavaSide> StartJvm(const std::filesystem::path& classPath);

} // namespace game

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// What the game knows of the machine. The defaults describe a capable one, the same for every test and
/// script.
struct DeviceInfo {
    int memoryMegabytes = 8192;
    int processorCount = 8;
    /// Without the driver's details: "llvmpipe", "AMD Radeon RX 6600".
    std::string graphicsName;
    /// The language that the player prefers, as "fr_FR" or "fr"; empty when none is set.
    std::string locale;

    /// The graphics chip is known only while a Window is open.
    static DeviceInfo OfThisMachine();
};

/// The folder of that name in the user's XDG data folder, not yet made; empty when the user has no home.
std::filesystem::path UserDataFolder(std::string_view name);

} // namespace engine

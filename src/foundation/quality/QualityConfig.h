#pragma once

#include <string>
#include <vector>

namespace engine {
struct DeviceInfo;
}

namespace game {

enum class QualityLevel { VERY_LOW, LOW, MEDIUM, HIGH };

struct QualitySetting {
    QualityLevel level = QualityLevel::VERY_LOW;
    /// A device with one of these graphics chips gets this level, whatever else it has.
    std::vector<std::string> gpuModels;
    /// In megabytes.
    int minMemory = 0;
    int minCpuCount = 0;
};

/// Which devices start on which quality level.
struct QualityConfig {
    std::vector<QualitySetting> androidLevels;

    /// The game's own table.
    static QualityConfig Standard();

    QualityLevel GetQualityLevel(const engine::DeviceInfo& device) const;
};

} // namespace game

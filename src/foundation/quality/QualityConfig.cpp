/*
 * Walks the table from the lowest level up: a row that names the device's chip decides at once,
 * while memory and processor count raise the result row by row.
 */
#include "foundation/quality/QualityConfig.h"

#include "engine/platform/Device.h"

#include <algorithm>

namespace game {

QualityConfig QualityConfig::Standard() {
    // The named chips are software renderers. Systems report a little less memory than is fitted.
    return {{
        {.level = QualityLevel::LOW, .gpuModels = {"softpipe"}},
        {.level = QualityLevel::MEDIUM, .gpuModels = {"llvmpipe"}, .minMemory = 1800, .minCpuCount = 2},
        {.level = QualityLevel::HIGH, .minMemory = 3600, .minCpuCount = 4},
    }};
}

QualityLevel QualityConfig::GetQualityLevel(const engine::DeviceInfo& device) const {
    std::vector<QualitySetting> ascending = androidLevels;
    // A later row overwrites an earlier one, so the highest match wins only in ascending order.
    std::ranges::stable_sort(ascending, {}, &QualitySetting::level);
    QualityLevel level = QualityLevel::VERY_LOW;
    for (const QualitySetting& setting : ascending) {
        if (std::ranges::count(setting.gpuModels, device.graphicsName) > 0) {
            return setting.level;
        }
        // With 4000 MB and 2 processors, LOW and MEDIUM pass and HIGH fails, giving MEDIUM.
        if (device.memoryMegabytes >= setting.minMemory && device.processorCount >= setting.minCpuCount) {
            level = setting.level;
        }
    }
    return level;
}

} // namespace game

#include "liveops/map_offers/SpecialMapSchedule.h"

#include "foundation/config/LiveOpsConfigs.h"

#include <array>
#include <optional>

namespace game {

namespace {

constexpr int SLOTS = 4;

/// In the order in which they take their slots.
constexpr std::array<std::pair<const char*, int RVForSpecialMapConfig::*>, SLOTS> SLOTTED_MAPS{{
    {"Mars", &RVForSpecialMapConfig::MarsIndex},
    {"Farm", &RVForSpecialMapConfig::FarmIndex},
    {"Office", &RVForSpecialMapConfig::OfficeIndex},
    {"Winter", &RVForSpecialMapConfig::WinterIndex},
}};

} // namespace

std::vector<std::string> SpecialMapRotation(const RVForSpecialMapConfig& config) {
    std::array<std::optional<std::string>, SLOTS> slots;
    for (const auto& [id, index] : SLOTTED_MAPS) {
        const int slot = config.*index;
        if (slot >= 0 && slot < SLOTS) {
            slots[slot] = id;
        }
    }
    std::vector<std::string> rotation;
    for (std::optional<std::string>& slot : slots) {
        if (slot) {
            rotation.push_back(std::move(*slot));
        }
    }
    return rotation;
}

int WrappedPosition(std::int64_t index, int size) {
    return size <= 0 ? -1 : static_cast<int>(((index % size) + size) % size);
}

int NextRotationPosition(int stored, int size) {
    // A number saved for a longer rotation, or a damaged one, still lands inside this one.
    return WrappedPosition(std::int64_t{stored} + 1, size);
}

} // namespace game

#include "liveops/special_mode/SpecialModeWindow.h"

#include "engine/storage/Preferences.h"
#include "foundation/config/Configs.h"
#include "foundation/modes/GameModeManager.h"
#include "foundation/persistence/SavedDateTime.h"

#include <array>

namespace game {

using namespace engine;

namespace {

constexpr std::array MODES{
    SpecialMode{GameModeManager::BATTLE_ROYALE, "battle mode"},
    SpecialMode{GameModeManager::SPEED_RUN, "solo mode"},
};

/// Before any popup, the rotation reads this, so that its first step lands on the battle royale.
constexpr int INDEX_BEFORE_ANY = 1;

} // namespace

std::span<const SpecialMode> SpecialModeWindow::Modes() {
    return MODES;
}

const SpecialMode& SpecialModeWindow::ModeAt(int index) {
    return MODES[index == 0 ? 0 : 1];
}

const RvForSpecialModeConfig& SpecialModeWindow::Config() {
    return Configs().rvForSpecialModeConfig;
}

DateTime SpecialModeWindow::LastShowDate() {
    return SavedDateTime::Read(LAST_DATE_KEY);
}

void SpecialModeWindow::Open(DateTime moment) {
    SavedDateTime::Write(LAST_DATE_KEY, moment);
}

DateTime SpecialModeWindow::GetExpireDate() {
    return LastShowDate().AddMinutes(Config().DurationInMinutes);
}

bool SpecialModeWindow::IsSpecialModeInProgress() {
    return GetExpireDate() > DateTime::Now();
}

int SpecialModeWindow::GetMode(int fallback) {
    return Preferences::GetInt(INDEX_KEY, fallback);
}

int SpecialModeWindow::CreateRotation(int previews) {
    // In 64 bits, so that a saved index at the top of the range steps on instead of overflowing; a damaged
    // negative one still lands on a mode.
    const std::int64_t next = std::int64_t{Preferences::GetInt(INDEX_KEY, INDEX_BEFORE_ANY)} + 1;
    const int index = static_cast<int>(previews > 0 ? (next % previews + previews) % previews : next);
    Preferences::SetInt(INDEX_KEY, index);
    return index;
}

} // namespace game

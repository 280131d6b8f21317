#pragma once

#include "engine/core/DateTime.h"
#include "foundation/config/LiveOpsConfigs.h"

#include <span>
#include <string_view>

namespace game {

/// A mode that the offer can play, by its place in the rotation.
struct SpecialMode {
    std::string_view modeId;
    /// What the statistics call it.
    std::string_view statisticsLabel;
};

/// The special-mode offer's saved state: which mode the rotation offers next, and the window that the last
/// popup opened, during which the popup stays away and the home's side button offers the same mode.
class SpecialModeWindow {
public:
    static constexpr std::string_view INDEX_KEY = "Kavrin.Optimization.RvForSpecialModeIndex";
    static constexpr std::string_view LAST_DATE_KEY = "Kavrin.Optimization.RvForSpecialModeLastDate";

    /// 0 the battle royale, 1 the speed run: the rotation walks through them in turn.
    static std::span<const SpecialMode> Modes();
    /// Any index past the battle royale's is the speed run.
    static const SpecialMode& ModeAt(int index);

    SpecialModeWindow() = delete;

    static const RvForSpecialModeConfig& Config();

    /// The earliest date when nothing readable is saved, so that no window runs.
    static engine::DateTime LastShowDate();
    /// Opens a window from `moment`, in local time.
    static void Open(engine::DateTime moment);
    static engine::DateTime GetExpireDate();
    static bool IsSpecialModeInProgress();

    /// The mode of the last popup, or `fallback` before the first.
    static int GetMode(int fallback);
    /// Steps the rotation on from the saved index (1 before any, so that the first popup of an install offers
    /// the battle royale) and saves the mode it lands on. With no previews it only counts up.
    static int CreateRotation(int previews);
};

} // namespace game

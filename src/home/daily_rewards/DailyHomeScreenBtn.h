#pragma once

#include "home/widgets/HomeSideButton.h"

#include <functional>

namespace game {

/// The home's way to the calendar at any time, in a column of side buttons: in sight while the home is in
/// front, and wearing a badge while today's prize waits.
class DailyHomeScreenBtn final : public HomeSideButton {
public:
    /// `reveal` opens the calendar; `due` says whether a prize waits.
    DailyHomeScreenBtn(std::function<void()> reveal, std::function<bool()> due);
};

} // namespace game

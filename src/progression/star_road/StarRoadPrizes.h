#pragma once

#include "foundation/config/StarRoadConfig.h"
#include "foundation/wallet/CurrencyV2Controller.h"

#include <optional>

namespace game {

/// Pays the prizes of the steps that the road's screen has not shown yet, each once and in the road's order.
/// The saved last step is the only guard: a step pays when it is the next one due, and moves the guard past
/// itself in the same frame, so a screen closed in the middle of a payment, or a game quit there, pays the
/// rest later and never twice.
class StarRoadPrizes {
public:
    /// The crown total that the player was last shown, on the road or on its home button.
    static int LastShownCrowns();
    static void SetLastShownCrowns(int crowns);

    /// The first step passed but not yet paid, and the end of that range (the step being climbed).
    static int FirstDue();
    static int EndOfDue();
    /// `index` is the step's place on the road, from 0.
    static bool IsDue(int index) { return index == FirstDue() && index < EndOfDue(); }
    /// Whether a rank step lies among those due: the screen then celebrates the rank held.
    static bool RankIsDue();

    /// False, and nothing happens, unless that step is the next one due. A currency prize flies from
    /// `flight`.
    static bool Pay(int index, std::optional<RewardFlight> flight = {});
    /// All but the last of those due, which is left for the screen to show.
    static void PayAllButLast();
    static void PayAll();
};

} // namespace game

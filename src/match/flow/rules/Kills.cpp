/*
 * Pays five points for each level of the victim, so level 3 is worth 15, unless kills are
 * emphasized: then PointsFor gives 10 at any level.
 */
#include "match/flow/rules/Kills.h"

#include "foundation/features/OptimizationHelper.h"
#include "match/core/hole/Hole.h"

namespace game::Kills {
namespace {

constexpr int POINTS_PER_VICTIM_LEVEL = 5;
constexpr int EMPHASIZED_KILL_POINTS = 10;

} // namespace

int WorthOf(const Hole& victim) {
    return victim.Level() * POINTS_PER_VICTIM_LEVEL;
}

int PointsFor(const Hole& victim) {
    return OptimizationHelper::IsEmphasizeKillsEnabled() ? EMPHASIZED_KILL_POINTS : WorthOf(victim);
}

} // namespace game::Kills

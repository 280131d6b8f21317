#pragma once

#include "foundation/services/PowerUpType.h"

#include <string>
#include <vector>

namespace game {

/// How far one kind of power-up has been upgraded. Levels count from 0.
class UpgradablePowerup {
public:
    /// `stats` has an entry for each level, and `costs` at least as many.
    UpgradablePowerup(std::vector<int> stats, std::vector<int> costs, PowerUpType type, bool isActive);

    PowerUpType Type() const { return _type; }
    bool IsActive() const { return _isActive; }
    int CurrentLevel() const { return _currentLevel; }
    /// One for each level.
    const std::vector<int>& Stats() const { return _stats; }
    /// As saved, but never outside the table.
    int GetLevel() const;
    bool CanBeUpgraded() const { return MissingUpgrades() > 0; }
    int MissingUpgrades() const { return LastLevel() - _currentLevel; }
    /// In coins; -1 at the last level.
    int GetNextUpgradeCost() const { return CanBeUpgraded() ? _upgradeCosts[_currentLevel + 1] : -1; }
    /// Levels for Bigger, seconds for the others.
    int GetCurrentStat() const { return _stats[_currentLevel]; }

    /// The caller has paid.
    void Upgrade();

private:
    int LastLevel() const { return static_cast<int>(_stats.size()) - 1; }
    std::string LevelKey() const;

    std::vector<int> _stats;
    std::vector<int> _upgradeCosts;
    PowerUpType _type;
    bool _isActive;
    int _currentLevel;
};

} // namespace game

#pragma once

#include "engine/scene/Component.h"
#include "match/core/ports/AchievementsPort.h"

#include <string>

namespace game {

/// A goal and its prize, as plain data. Nothing reads it.
struct AchievementSO {
    AchievementKeys achievementKey = AchievementKeys::Example;
    int achievementThreshold = 0;
    int awardedXp = 0;
    std::string description;
};

/// An objective on one counter of the AchievementManager. Once reached, it stays validated for good.
class Achievement : public engine::Component {
public:
    static constexpr std::string_view KEY_ACHIEVEMENT_VALIDATED = "{0}_v";
    static constexpr std::string_view KEY_ACHIEVEMENT_BEST = "{0}_b";

    /// The stem of its saved keys; each kind works it out when it is created.
    std::string achievementId;
    /// Negative for none.
    int unlockableSkinId = -1;
    /// "{X}" stands for the objective.
    std::string description;
    int objective = 1;
    /// Its skin shows a progress bar while it is locked.
    bool hasProgression = false;
    bool hasBestScore = false;
    AchievementKeys CurrentStateKey = AchievementKeys::Example;

    /// Rests on the objective once validated.
    virtual int GetCurrentState() const { return _isValidated ? GetObjective() : GetRealCurrentState(); }
    virtual int GetRealCurrentState() const { return 1; }
    virtual int GetObjective() const { return objective; }
    virtual std::string GetDescription() const;
    virtual int GetBest() const { return _bestScore; }
    virtual bool IsValid() const { return GetCurrentState() >= GetObjective(); }

    bool IsValidated() const { return _isValidated; }
    /// Records a new best, and validates it if the objective is reached.
    void CheckValidation();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Turns an objective on the rank into one on games played, and derives the id.
    void Initialize(std::string_view typeName);
    /// Once in the life of a save.
    virtual void OnValidation() {}
    /// Asked again at each later check: some homes refuse skins, and the player may yet get one that does
    /// not.
    virtual void UnlockSkin() {}
    /// `text` with the objective in place of "{X}", its thousands set apart by a space.
    std::string WithSpacedObjective(std::string text) const;

private:
    void Validate();

    int _bestScore = 0;
    bool _isValidated = false;
};

} // namespace game

#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The player's profile: read whole on first use, and written whole by SaveData, on losing focus and on
/// quitting. Changing a field saves nothing.
class PlayerData : public engine::Component {
public:
    static constexpr std::string_view DEFAULT_PSEUDO = "你";
    static constexpr std::array<std::string_view, 12> animalList{"Bear",     "Cat",     "Cow",    "Deer",
                                                                 "Elephant", "Giraffe", "Horse",  "Penguin",
                                                                 "Rabbit",   "Snake",   "Spider", "Wolf"};

    static PlayerData& Instance();

    std::string pseudo{DEFAULT_PSEUDO};
    int skin = 0;
    std::string character = "default";
    int xp = 0;
    int scoreInBelly = 0;
    /// From before there was a best score for each mode.
    float bestScoreSpeedRun = 0;
    int bestScoreTimer = 0;
    std::string lastMode = "Timer";
    std::string lastMap = "City";
    bool sound = true;
    bool vibrations = true;
    bool lowGraphicSettings = false;

    /// Matches started in this run; never saved.
    int CurrentSessionPlayedGamesCount = 0;
    /// Of the last match; never saved.
    double CollectedMass = 0;

    void SaveData();

    /// When the previous run last saved, as UTC date-time text.
    const std::string& LastTimeRewarded() const { return _lastTimeRewarded; }
    /// Once hours away have been paid, later homes of the run measure from then.
    void SetLastTimeRewarded(std::string text) { _lastTimeRewarded = std::move(text); }
    /// The last connection, in UTC.
    engine::DateTime GetLastTime();
    void SetLastTimeAsNow();

    double TotalMass();
    void SetTotalMass(double mass);
    float GetBestScore(std::string_view mode) const;
    /// Overwrites: the caller decides whether the score is better.
    void SetBestScore(std::string_view mode, float score);

    bool IsSkinUnlocked(int skinId) const;
    void SetSkinUnlocked(int skinId);
    void SetLocked(int skinId);
    void RegisterSkinUse(int index);
    bool HasUsedSkin(int index) const;

    bool IsCharacterUnlocked(std::string_view id) const;
    void SetCharacterUnlocked(std::string_view id);
    void SetCharacterLocked(std::string_view id);
    void RegisterCharacterUse(std::string_view id);
    bool HasUsedCharacter(std::string_view id) const;
    const std::vector<std::string>& UnlockedCharacters() const { return _unlockedCharactersArray; }

    bool HasCapturedAnimal(std::string_view animalId) const;
    void AddCapturedAnimal(std::string_view animalId);
    int GetCapturedAnimalsCount() const;

private:
    struct BestScore {
        std::string key;
        float score = 0;
    };

    void OnFocusChanged(bool focused) override;
    void OnDestroy() override { SaveData(); }

    /// Calls `visit(key, field)` for every field that is stored as it is.
    template <class Visitor>
    void VisitStored(Visitor visit);
    void LoadData();
    void LoadBestScores();
    void PutBestScore(std::string key, float score);
    bool OwnsSkin(int skinId) const;

    static inline engine::Ref<PlayerData> _instance;

    std::string _lastTimeRewarded;
    std::vector<std::string> _unlockedSkinsArray;
    std::vector<std::string> _unlockedCharactersArray;
    std::vector<std::string> _unlockedMapArray;
    std::vector<BestScore> _bestScoreMaps;
    double _totalMass = -1;
};

} // namespace game

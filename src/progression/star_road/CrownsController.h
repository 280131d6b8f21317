#pragma once

#include "engine/render/paint/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/config/StarRoadConfig.h"

namespace game {

/// The player's crowns, which are never spent, and how far along the star road they reach.
class CrownsController : public engine::Component {
public:
    struct RankParameters {
        engine::Sprite icon;
        engine::Color mainColor;
        std::string rankId;
        /// Both in the player's language.
        std::string rankName;
        std::string description;
    };

    static constexpr std::string_view CROWN_KEY = "Kavrin.Opti.starRoadCrowns";

    static inline engine::Ref<CrownsController> Instance;

    static int TotalCrowns();
    static void SetTotalCrowns(int crowns);
    /// The last step that the road's screen has shown.
    static int LastStepIndex();
    static void SetLastStepIndex(int index);
    static const StarRoadConfig& Config();

    /// Once the configuration has loaded.
    void Initialize();
    /// Nothing while ranks are off.
    void AddCrowns(int crowns, std::string_view source);
    /// After the total has been written elsewhere: the rank follows it and the badges hear of it.
    void Refresh();
    void CalculateCurrentRank();

    /// Steps passed, and crowns beyond the last of them.
    int CurrentStepIndex() const { return _currentStepIndex; }
    int CurrentStepCrowns() const { return _currentStepCrowns; }
    bool NeedToBeShown() const { return LastStepIndex() < _currentStepIndex; }

    /// None past the end of the road.
    const StarRoadStepData* GetCurrentStepData() const { return StepAt(_currentStepIndex); }
    const StarRoadStepData* GetNextStepData() const { return StepAt(_currentStepIndex + 1); }
    /// The crowns at which the step being climbed starts.
    int GetPreviousTotalRequiredCrowns() const;

    int GetCurrentRankIndex() const { return _currentRankIndex; }
    const RankParameters& GetCurrentRank() const { return GetRank(_currentRankIndex); }
    /// None in the first rank.
    const RankParameters* GetPreviousRank() const;
    /// Clamped to the ranks there are.
    const RankParameters& GetRank(int rankIndex) const;
    /// The first rank for an unknown id.
    const RankParameters& GetRank(std::string_view rankId) const { return GetRank(IndexOfRank(rankId)); }

private:
    void Build() override;
    void OnCreate() override;

    static const StarRoadStepData* StepAt(int index);
    /// -1 for an unknown id.
    int IndexOfRank(std::string_view rankId) const;
    void DropUnusableRoad() const;

    std::vector<RankParameters> _ranks;
    int _currentStepIndex = 0;
    int _currentStepCrowns = 0;
    int _currentRankIndex = 0;
};

} // namespace game

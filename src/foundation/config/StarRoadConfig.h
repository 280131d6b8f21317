#pragma once

#include "engine/storage/Transient.h"
#include "foundation/wallet/Currency.h"

#include <string>
#include <vector>

namespace game {

struct StarRoadStepData {
    int index = 0;
    /// Counted from the end of the step before.
    int crownsRequired = 0;
    /// A quantity below 1 is no prize.
    Currency_Data currencyPrize;
    Currency_Data currencyRVPrize;
    std::string characterId;
    std::string rankId;
    engine::Transient<int> totalCrownsRequired;

    /// From the start of the road to the end of this step.
    int TotalCrownsRequired() const { return totalCrownsRequired.value; }
    void SetTotalCrownsRequired(int crowns) { totalCrownsRequired.value = crowns; }
};

struct StarRoadStepList {
    std::vector<StarRoadStepData> value;
};

enum class CharacterCategory { Common, StarRoad };

struct CharacterV2Data {
    std::string characterId;
    CharacterCategory category = CharacterCategory::Common;
};

struct CharacterV2List {
    std::vector<CharacterV2Data> value;
};

struct StarRoadConfig {
    bool IsEnabled = true;
    int FirstTimeAppearance = 2;
    /// Coins for the first random character; each later one costs the multiplier more.
    int CharacterCost = 50;
    float CharacterCostMultiplier = 1.3f;
    /// A StarRoadStepList, as JSON.
    std::string stepsJson = DefaultStepsJson();
    bool FadeCharactersBuyButtonIfNotCoins = false;
    /// A CharacterV2List, as JSON.
    std::string charactersJson = DefaultCharactersJson();
    engine::Transient<StarRoadStepList> _steps;
    engine::Transient<CharacterV2List> _characters;

    /// Both are parsed on first use and are never empty: an unusable document gives the default one.
    /// The steps are in the order of their indices, with their running totals.
    const StarRoadStepList& Steps() const;
    const CharacterV2List& Characters() const;

    void UseDefaultSteps();

    static std::string DefaultStepsJson();
    static std::string DefaultCharactersJson();
};

} // namespace game

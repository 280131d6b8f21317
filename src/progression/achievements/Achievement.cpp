/*
 * Tracks one objective from its counter to its saved validation. Initialize fixes the id, enabling
 * loads the saved state under it and subscribes to the manager, and each change of the counter
 * then leads to CheckValidation.
 */
#include "progression/achievements/Achievement.h"

#include "engine/core/DateTime.h"
#include "engine/storage/Preferences.h"
#include "foundation/features/OptimizationHelper.h"
#include "progression/achievements/AchievementManager.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

namespace {

constexpr std::string_view PLACEHOLDER = "{X}";

int GamesForRank(int rank) {
    constexpr std::pair<int, int> GAMES[] = {{3, 10}, {6, 25}, {12, 100}, {15, 250}, {17, 500}};
    const auto* found = std::ranges::find(GAMES, rank, &std::pair<int, int>::first);
    // Rank 6 becomes 25 games; a rank outside the table, such as 4, becomes 50.
    return found == std::end(GAMES) ? 50 : found->second;
}

std::string FillPlaceholder(std::string text, const std::string& number) {
    // The search resumes at the inserted number, which holds no placeholder, so it ends.
    for (auto at = text.find(PLACEHOLDER); at != std::string::npos; at = text.find(PLACEHOLDER, at)) {
        text.replace(at, PLACEHOLDER.size(), number);
    }
    return text;
}

} // namespace

void Achievement::Initialize(std::string_view typeName) {
    if (CurrentStateKey == AchievementKeys::Rank) {
        CurrentStateKey = AchievementKeys::Games;
        objective = GamesForRank(objective);
    }
    // Follows the rank conversion, as the id contains the final objective. Changing the type name,
    // objective or skin changes the saved keys.
    achievementId = fmt::format("{}{}{}", typeName, GetObjective(), unlockableSkinId);
}

void Achievement::OnEnable() {
    // Needs the id to be set already, since both keys are built from it.
    _bestScore = Preferences::GetInt(fmt::format(KEY_ACHIEVEMENT_BEST, achievementId));
    _isValidated = Preferences::HasKey(fmt::format(KEY_ACHIEVEMENT_VALIDATED, achievementId));
    if (AchievementManager::Instance && !OptimizationHelper::IsCharactersUnlockingEnabled()) {
        AchievementManager::Instance->StartListening(CurrentStateKey, *this);
    }
}

void Achievement::OnDisable() {
    if (AchievementManager::Instance) {
        AchievementManager::Instance->StopListening(CurrentStateKey, *this);
    }
}

std::string Achievement::GetDescription() const {
    return FillPlaceholder(description, std::to_string(GetObjective()));
}

std::string Achievement::WithSpacedObjective(std::string text) const {
    const int goal = GetObjective();
    // 999 stays "999", while 2000 becomes "2 000"; the padding to three digits keeps the zeros.
    return FillPlaceholder(std::move(text), goal < 1000 ? std::to_string(goal)
                                                        : fmt::format("{} {:03}", goal / 1000, goal % 1000));
}

void Achievement::CheckValidation() {
    if (hasBestScore && GetBest() < GetRealCurrentState()) {
        _bestScore = GetRealCurrentState();
        Preferences::SetInt(fmt::format(KEY_ACHIEVEMENT_BEST, achievementId), _bestScore);
    }
    // Once validated, the base state rests on the objective, so this holds at later checks too and
    // Validate runs again.
    if (IsValid()) {
        Validate();
    }
}

void Achievement::Validate() {
    // The first pass saves the date and calls OnValidation; later passes only ask for the skin.
    if (std::exchange(_isValidated, true)) {
        UnlockSkin();
        return;
    }
    const DateTime today = DateTime::UtcNow();
    // OnEnable looks only for the key's presence, never at the date.
    Preferences::SetString(fmt::format(KEY_ACHIEVEMENT_VALIDATED, achievementId),
                           fmt::format("{:02}/{:02}/{}", today.Month(), today.Day(), today.Year()));
    OnValidation();
}

} // namespace game

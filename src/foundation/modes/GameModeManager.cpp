/*
 * Turns a constant table of rows into the list of modes and keeps track of the current one. The
 * constructor fills the list and picks the default, so a current mode exists before OnCreate runs.
 * Modes are handed out by reference into that list, which is not changed afterwards.
 */
#include "foundation/modes/GameModeManager.h"

#include "engine/scene/Persistent.h"

namespace game {
namespace {

struct ModeRow {
    std::string_view id;
    const char* emoji;
    std::uint32_t color;
    /// Empty for a mode without a best score.
    const char* scoreFormat;
    bool showInPopup;
    /// The start of its phrase keys.
    std::string_view phrases;
    const char* scene;
};

// The first row is the default mode and the fallback for unknown ids, so the order matters.
constexpr std::array<ModeRow, 4> MODES{{
    {GameModeManager::TIMER, "⏱️", 0x2E9E44, "{0} {1}", true, "TXT_MODE_TIMER", "GameTimer"},
    {GameModeManager::SPEED_RUN, "🏁", 0x2381E0, "{0} {1}%", true, "TXT_MODE_SPEED_RUN", "GameSpeedRun"},
    {GameModeManager::BATTLE_ROYALE, "⚔️", 0xE2483D, "", true, "TXT_MODE_BATTLE_ROYALE",
     "GameBattleRoyale"},
    {GameModeManager::EVENT, "🎁", 0x9556E8, "", false, "TXT_MODE_EVENT", "GameTimer"},
}};

// "TXT_MODE_TIMER" yields "TXT_MODE_TIMER_TITLE" and "TXT_MODE_TIMER_DESCRIPTION", used for the
// loading texts too. An empty score format is what marks a mode as having no best score.
GameModeParameters MakeMode(const ModeRow& row) {
    const std::string phrases(row.phrases);
    return {
        .id = std::string(row.id),
        .icon = engine::Sprite::FromEmoji(row.emoji),
        .color = engine::Color::Hex(row.color),
        .hasBestScore = *row.scoreFormat != '\0',
        .scoreFormat = row.scoreFormat,
        .showInPopup = row.showInPopup,
        .title = phrases + "_TITLE",
        .description = phrases + "_DESCRIPTION",
        .loadingTitle = phrases + "_TITLE",
        .loadingDescription = phrases + "_DESCRIPTION",
        .gameScene = row.scene,
    };
}

} // namespace

// The list must be filled first: DefaultMode takes its front, and _currentMode points into it, so
// later growth could leave that pointer dangling.
GameModeManager::GameModeManager() {
    std::ranges::transform(MODES, std::back_inserter(_gameModes), MakeMode);
    SetCurrentMode(DefaultMode());
}

void GameModeManager::OnCreate() {
    KeepAsOnly(*this, Instance);
}

const GameModeParameters& GameModeManager::GetModeWithId(std::string_view id) const {
    const auto found = std::ranges::find(_gameModes, id, &GameModeParameters::id);
    return found == _gameModes.end() ? DefaultMode() : *found;
}

} // namespace game

#pragma once

#include "match/flow/MatchView.h"

/// Who takes part in a match, and what they wear.
namespace game::Lineup {

/// The selected character while the star road is live, else the selected skin.
const SkinParameters& PlayerSkin();
/// Those of the player's catalogue that bots may wear, less the player's own, shuffled. Never empty.
SkinList GetBotsSkins();
/// The same from the catalogue of skins, whether or not the star road is live.
SkinList GetBotsPlainSkins();
std::vector<std::string> GetBotsNames();
/// As it is shown: the unnamed player's is translated.
std::string PlayerName();
// Both are empty unless the rivals pose as online players.
engine::Sprite PlayerFlag();
engine::Sprite DrawBotFlag();
/// Any rank by XP; only from the lower half for a player who has none yet.
int DrawBotRank(int playerRank);

} // namespace game::Lineup

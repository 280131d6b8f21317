/*
 * Finds the token of a milestone event by exact, case-sensitive name in a fixed table, and gives
 * nullopt for a name that is not in it.
 */
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace game {

/// The attribution provider's tokens for the match-count milestones.
class CustomEventsTokensStorage {
public:
    static constexpr std::optional<std::string_view> GetEventToken(std::string_view eventName) {
        for (const auto& [name, token] : TOKENS) {
            if (name == eventName) {
                // Views a string literal, so it stays valid for the whole run.
                return token;
            }
        }
        return std::nullopt;
    }

private:
    static constexpr std::pair<std::string_view, std::string_view> TOKENS[] = {
        {"match_completed_3", "k3vz1m"}, {"match_completed_6", "p8xw2r"}, {"match_completed_10", "t5hn0d"}};
};

} // namespace game

#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The bots' nicknames, separated by commas, and the keys of the loading tips.
class StringDatabase {
public:
    /// Used in every language, so each has a phrase in assets/text/nicknames.json.
    static const std::string_view LIST_NAME;
    static const std::string_view LIST_NAME_CHINESE;
    static const std::string_view LIST_NAME_JAPANESE;
    static constexpr std::array<std::string_view, 11> LIST_TIPS{
        "TXT_LOADING_TIPS_0", "TXT_LOADING_TIPS_1", "TXT_LOADING_TIPS_2", "TXT_LOADING_TIPS_3",
        "TXT_LOADING_TIPS_4", "TXT_LOADING_TIPS_5", "TXT_LOADING_TIPS_6", "TXT_LOADING_TIPS_7",
        "TXT_LOADING_TIPS_8", "TXT_LOADING_TIPS_9", "TXT_LOADING_TIPS_10"};

    /// LIST_NAME and then the current language's own list, if it has one, as the player reads them.
    static std::vector<std::string> NicknamePool();
};

} // namespace game

#pragma once

#include <string>
#include <vector>

namespace game {

/// A list of display names to draw from.
class PseudoPool {
public:
    static constexpr int NO_LIMIT = -1;

    PseudoPool(std::string name, std::vector<std::string> strings)
        : _name(std::move(name)), _strings(std::move(strings)) {}

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& Strings() const { return _strings; }

    /// A name strictly longer than the minimum and shorter than the maximum; empty, with a warning, if
    /// there is none.
    std::string GetRandomString(int minCharacterCount, int maxCharacterCount) const;
    /// Logs the names, one a line, and puts them on the clipboard.
    void PrintAllStrings() const;

private:
    std::string _name;
    std::vector<std::string> _strings;
};

} // namespace game

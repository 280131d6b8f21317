#pragma once

#include <string_view>

namespace game {

/// A class name, a member name or a path that a developer tool wrote into its own source.
///
/// It can only be made from a constant, so the names that the reflection reads are those of the debug
/// screen's fixed rows, the tools and the tests: no text from a player, a save or the configuration can
/// become one, since such text exists only once the game runs.
class ToolName {
public:
    consteval ToolName(const char* text) : _text(text) {}

    std::string_view Text() const { return _text; }

private:
    std::string_view _text;
};

} // namespace game

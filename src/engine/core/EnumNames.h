#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The names of an enumeration whose members count up from 0, given in order and parted by single spaces.
///
///     constexpr EnumNames<Side> SIDES("Left Right");
template <class Enum>
class EnumNames {
public:
    constexpr explicit EnumNames(std::string_view names) : _names(names) {}

    /// Empty for a value that has no name.
    constexpr std::string_view NameOf(Enum value) const {
        std::string_view rest = _names;
        for (int index = 0; !rest.empty(); ++index) {
            if (const std::string_view name = TakeName(rest); index == static_cast<int>(value)) {
                return name;
            }
        }
        return {};
    }

    constexpr std::optional<Enum> Parse(std::string_view name) const {
        std::string_view rest = _names;
        for (int index = 0; !rest.empty(); ++index) {
            if (TakeName(rest) == name) {
                return static_cast<Enum>(index);
            }
        }
        return std::nullopt;
    }

private:
    static constexpr std::string_view TakeName(std::string_view& rest) {
        const std::string_view name = rest.substr(0, rest.find(' '));
        rest.remove_prefix(name.size() < rest.size() ? name.size() + 1 : name.size());
        return name;
    }

    std::string_view _names;
};

} // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint64_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

/// A named group of objects, by which physics and cameras choose what to meet and what to see.
class Layer {
public:
    static constexpr int COUNT = 64;

    /// The layer "Default".
    constexpr Layer() = default;
    /// The layer of that name, made on first use. Look it up once, not every frame.
    static Layer Named(std::string_view name);

    const std::string& Name() const;
    constexpr int Index() const { return _index; }
    constexpr LayerMask Mask() const { return LayerMask{1} << _index; }
    constexpr bool IsIn(LayerMask mask) const { return (mask & Mask()) != 0; }
    constexpr bool operator==(const Layer&) const = default;

private:
    std::uint8_t _index = 0;
};

} // namespace engine

#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

/// A value over time, drawn through keys. Before the first key and after the last it stays level.
///
///     const Curve pop{{0, 0}, {0.7f, 1.2f}, {1, 1}};
class Curve {
public:
    /// Slopes are in value per unit of time. Level ones, the default, ease in and out of the key.
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// Gives 0 everywhere.
    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);
    /// Joins the keys by straight lines, whatever their slopes say.
    static Curve Linear(std::vector<Key> keys);

    float Evaluate(float time) const;
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

} // namespace engine

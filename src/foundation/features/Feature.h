#pragma once

#include <optional>

namespace game {

struct ConfigItems;

/// A switch that reads the remote configuration afresh at every query, cheaply enough for every frame.
/// It is off while no ABTestLoader exists.
class Feature {
public:
    using Condition = bool (*)(const ConfigItems& items);

    explicit Feature(Condition condition) : _isEnabledFunc(condition) {}

    bool IsEnabled() const;
    explicit operator bool() const { return IsEnabled(); }

    /// From now on the configuration no longer moves this switch.
    void Override(bool enabled) { _override = enabled; }

private:
    Condition _isEnabledFunc;
    std::optional<bool> _override;
};

} // namespace game

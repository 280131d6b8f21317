#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace game {

/// Lets a tester choose the next match's map: one option for each map of the home, by id. It draws nothing:
/// the debug screen's tools page is its list, a button for each option.
class DebugSelectMap : public engine::Component {
public:
    /// The map ids, in the home's order, as they were when it was switched on.
    const std::vector<std::string>& Options() const { return _options; }
    /// Makes the map of that option the next one; an index out of the list does nothing.
    void OnSelectionChanged(int id);

private:
    void OnEnable() override;

    std::vector<std::string> _options;
};

} // namespace game

#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// Base of a kind of component whose running instances can be walked without searching the scenes. Their
/// order depends only on the order in which they were switched on and off.
template <class T>
class Roster : public Component {
public:
    static const std::vector<T*>& Running() { return _members; }

protected:
    // A class that overrides one of these calls it too.
    void OnEnable() override {
        _place = _members.size();
        _members.push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        _members.back()->Roster::_place = _place;
        _members[_place] = _members.back();
        _members.pop_back();
    }

private:
    static inline std::vector<T*> _members;

    std::size_t _place = 0;
};

} // namespace engine

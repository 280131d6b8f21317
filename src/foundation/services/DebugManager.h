#pragma once

#include "engine/scene/Persistent.h"

namespace game {

/// A lasting object for the developer tools to hang from.
class DebugManager : public engine::Component {
public:
    static inline engine::Ref<DebugManager> Instance;

private:
    void OnCreate() override { KeepAsOnly(*this, Instance); }
};

} // namespace game

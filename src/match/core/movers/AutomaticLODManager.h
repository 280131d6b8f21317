#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class AutomaticLODEnabler;

/// Follows the detail of the models registered with it until they turn coarse, and then leaves them so for
/// good. It suits only what is never seen from close by.
class AutomaticLODManager : public engine::Component {
public:
    static inline engine::Ref<AutomaticLODManager> Instance;

    void RegisterLOD(AutomaticLODEnabler& lod);

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;

    std::vector<engine::Ref<AutomaticLODEnabler>> _lodList;
};

} // namespace game

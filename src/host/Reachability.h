#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

namespace game {

/// Whether the services can be reached. They are all local, so they can, until a script says otherwise.
class Reachability : public engine::Service<Reachability> {
public:
    engine::Signal<bool> Changed;

    static bool IsReachable() { return !Exists() || Get()._reachable; }

    void SetReachable(bool reachable) {
        if (std::exchange(_reachable, reachable) != reachable) {
            Changed.Fire(reachable);
        }
    }

private:
    bool _reachable = true;
};

} // namespace game

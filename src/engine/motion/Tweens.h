#pragma once

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

#include <memory>
#include <vector>

namespace engine {

class Timeline;
class Tween;

/// Steps every tween, in the order they were made. As an owner it lasts as long as the application.
class Tweens : public Service<Tweens>, public Tracked {
public:
    static Tween Add(std::shared_ptr<Timeline> timeline);
    /// Those that are alive and not part of a sequence.
    static std::vector<Tween> Of(Owner target);
    /// For shakes, which must not disturb the game's own draws.
    static Generator& Chance() { return Get()._chance; }

    void Step();

private:
    std::vector<std::shared_ptr<Timeline>> _timelines;
    Generator _chance{1};
};

} // namespace engine

/*
 * Derives the tint from the clock alone, so sprites with equal settings stay in step.
 */
#include "foundation/components/SpriteColorCycler.h"

#include "engine/core/Collections.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

void SpriteColorCycler::OnCreate() {
    _sprite = Object().Get<WorldPaint>();
}

void SpriteColorCycler::OnUpdate() {
    // With three colours and a 5 second cycle, 2 seconds gives 0.4 * 2 = 0.8: 80% of the way from
    // the first to the second.
    const float place = glm::fract(Time::Now() / _cycleTime) * (CountOf(_gradient) - 1);
    const int index = FloorToInt(place);
    _sprite->tint = Lerp(GetClamped(_gradient, index), GetClamped(_gradient, index + 1), place - index);
}

} // namespace game

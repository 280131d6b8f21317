#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace game {

/// Moves a pointing hand back and forth between two anchors under the same parent, for ever.
class UIPointer : public engine::Component {
public:
    /// Seconds each way.
    static constexpr float STROKE_SECONDS = 1.2f;

    UIPointer(engine::SceneObject& hand, engine::SceneObject& start, engine::SceneObject& end)
        : _hand(&hand), _start(&start), _end(&end) {}

private:
    void OnStart() override;

    engine::Ref<engine::SceneObject> _hand;
    engine::Ref<engine::SceneObject> _start;
    engine::Ref<engine::SceneObject> _end;
    engine::Sequence _strokes;
};

/// A hand just above `target`, pointing down at it, drawn with it; returns what holds it, to destroy with it.
engine::SceneObject& AddPointingHand(engine::SceneObject& target);

} // namespace game

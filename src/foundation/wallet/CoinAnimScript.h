#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/paint/Sprite.h"
#include "engine/ui/Widget.h"

namespace game {

/// A burst of coins, or any other sprite, that flies to a widget and makes it pop.
class CoinAnimScript : public engine::ui::Placeable<CoinAnimScript> {
public:
    struct Burst {
        /// Limited to 1..25.
        int coinCount = 1;
        /// On the screen, in pixels.
        engine::Vec2 startPos{0};
        engine::Ref<engine::SceneObject> target;
        bool shakeTarget = true;
        /// As the first sprite lands. Guard it with its owner unless that outlives this component.
        std::function<void()> targetReachedCallback;
        /// Real seconds. A delayed burst is always of scale 1.
        float delay = 0;
        float scaleFactor = 1;
    };

    /// The last one created.
    static inline engine::Ref<CoinAnimScript> Instance;

    explicit CoinAnimScript(engine::Sprite sprite) : _sprite(std::move(sprite)) {}

    void PlayAnim(Burst burst);

private:
    void OnCreate() override { Instance = this; }

    engine::Sequence Fly(engine::SceneObject& coin, int index, const Burst& burst);

    engine::Sprite _sprite;
};

} // namespace game

#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {
class ParticleEmitter;
}

namespace game {

class SkinResizeListener;

/// The model on a hole. It is drawn for an opening of diameter 1: the hole widens it, but leaves its height
/// to the resize listeners.
class Skin : public engine::Component {
public:
    /// Lines the top of the pit, unless its alpha is 0.
    engine::Color lining = engine::CLEAR;

    float CurrentSize() const { return _currentSize; }
    /// 0 at the first level, 1 at the last.
    void SetSize(float ratio);
    void PlayFX();
    void StopFX();

private:
    /// Searched for on first use.
    template <class T>
    using Found = std::optional<std::vector<engine::Ref<T>>>;

    template <class T>
    const std::vector<engine::Ref<T>>& All(Found<T>& found);

    Found<SkinResizeListener> _resizeListeners;
    Found<engine::ParticleEmitter> _particles;
    float _currentSize = 0;
};

} // namespace game

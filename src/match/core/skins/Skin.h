#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A part of a skin that grows with the hole.
class SkinResizeListener : public engine::Component {
public:
    /// 0 at the first level, 1 at the last.
    virtual void OnSizeChanged(float ratio) = 0;
};

/// The model on a hole. It is drawn for an opening of diameter 1: the hole widens it, but leaves its height
/// to the resize listeners.
class Skin : public engine::Component {
public:
    float CurrentSize() const { return _currentSize; }
    void SetSize(float ratio);
    void PlayFX();
    void StopFX();

private:
    float _currentSize = 0;
};

} // namespace game

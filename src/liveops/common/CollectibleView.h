#pragma once

#include "engine/core/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace game {

class FallingObject;
class FallingObjectBehaviour;
class Hole;

/// How a collectible follows the player's hole. The scale applied is the object's first scale times a factor
/// of the hole's size: half the size, at least 1 and at most `maxSize`.
struct CollectibleSizing {
    bool scaleWithPlayer = true;
    float maxSize = 10;
    /// Growth is damped: the size followed grows to no less than `maxSizeDelta` of the hole's new size
    /// and no more than the hole's, and keeps what it had where that is more. Shrinking is followed as it is.
    bool scaleRelativeWithMaxDelta = false;
    float maxSizeDelta = 0;
};

/// Something to collect that lies on the map as a swallowable object (its own object carries the
/// FallingObject). It keeps in sight by growing with the player's hole, and tells the feature that placed it
/// when a hole has swallowed it: what that is worth is the feature's to say. It binds itself to the match
/// once the player's hole exists.
class CollectibleView : public engine::Component {
public:
    /// Once in its life, for the first hole that swallows it, the player's or a bot's; after OnEatenInternal.
    engine::Signal<CollectibleView&, Hole&> Collect;

    explicit CollectibleView(CollectibleSizing sizing = {}) : _sizing(sizing) {}

    /// A match is running and its player's hole is there.
    static bool CanBeInitialized();

    /// The hole size that it follows, or the last one given to SetScaleTo or SetSize.
    float CurrentSize() const { return _currentSize; }
    bool IsCollected() const { return _isCollected; }
    /// Uniform: the x of its first scale times the factor of that hole size. Changes nothing.
    float GetScaleForHoleSize(float size) const;
    /// At once. `scale` is a hole size when `convertToScaleForHoleSize`, else the scale itself; either way it
    /// becomes the size followed.
    void SetScaleTo(float scale, bool convertToScaleForHoleSize);
    /// Only the size followed; the scale stays.
    void SetSize(float size);
    /// Removes its whole object.
    void Destruct();

protected:
    /// Makes its object something that lies on the map: a body of that size at its foot, which any hole
    /// swallows from the first level, marked with the tag and worth no points. It is pooled, so that once
    /// eaten it is switched off, and a battle royale does not bring it back.
    FallingObject& MakePickupBody(const std::string& tag, engine::Vec3 bodySize);

    /// Its worth, for a kind of collectible that has one of its own; runs before Collect is raised.
    virtual void OnEatenInternal() {}

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Initialize();
    /// Checks once a frame, and calls back on the first frame on which it can be initialised.
    engine::Routine WaitUntilCanBeInitialized(std::function<void()> callback);
    void OnSizeChanged(float size);
    void OnEaten(Hole& hole);
    float FactorOf(float size) const;

    CollectibleSizing _sizing;
    engine::Ref<FallingObjectBehaviour> _fallingObject;
    engine::Tween _scaleTween;
    float _initialScale = 1;
    float _currentSize = 0;
    bool _isCollected = false;
};

} // namespace game

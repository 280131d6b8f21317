#pragma once

#include "engine/scene/SceneObject.h"
#include "match/core/objects/FallingObjectData.h"

namespace game {

class BaseGameManager;
class FallingObjectBehaviour;

/// For a component that wants to know when a hole takes its object and when it lets go.
class IFallingStateListener {
public:
    virtual void OnFallingStateChanged(bool falling) = 0;

protected:
    ~IFallingStateListener() = default;
};

/// Marks something that a hole can swallow. While it is enabled it is registered with the match, if there was
/// one when it was enabled. MakeSwallowable makes one with its look, body and collider.
class FallingObject : public engine::Component {
public:
    explicit FallingObject(FallingObjectData data = {}) : _data(std::move(data)) {}

    int SizeRequired() const { return _data.sizeRequired; }
    void SetSizeRequired(int size) { _data.sizeRequired = size; }
    int BotSizeRequired() const { return _data.botSizeRequired; }
    void SetBotSizeRequired(int size) { _data.botSizeRequired = size; }
    bool OnlyForPlayer() const { return _data.onlyForPlayer; }
    void SetOnlyForPlayer(bool only) { _data.onlyForPlayer = only; }
    int Points() const { return _data.points; }
    void SetPoints(int points) { _data.points = points; }
    int CoinsValue() const { return _data.coinsValue; }
    void SetCoinsValue(int coins) { _data.coinsValue = coins; }
    int GemsValue() const { return _data.gemsValue; }
    void SetGemsValue(int gems) { _data.gemsValue = gems; }
    bool PooledObject() const { return _data.pooledObject; }
    void SetPooledObject(bool pooled) { _data.pooledObject = pooled; }
    bool IsShrunk() const { return _isShrunk; }
    bool CanBeTransparent() const { return _data.canBeTransparent; }
    FallingObjectType ObjectType() const { return _data.objectType; }
    DMObjectType DMType() const { return _data.dmType; }
    UniqueObject UniqueObjectTag() const { return _data.uniqueObjectTag; }
    const std::vector<std::string>& ObjectTags() const { return _data.objectTags; }
    bool HasObjectTag(std::string_view tag) const;

    /// For the match, as the object registers. `Kind` is one of the three behaviours.
    template <class Kind>
    Kind& AddBehaviour(BaseGameManager& manager) {
        Kind& behaviour = Object().Add<Kind>();
        behaviour.SetGameManager(&manager);
        behaviour.SetFallingObject(*this);
        return behaviour;
    }
    /// The one added last; none before it has registered.
    FallingObjectBehaviour* Behaviour() const;

    /// `listener` is a component that implements IFallingStateListener.
    template <class Listener>
    void RegisterFallingStateListener(Listener& listener) {
        _fallingStateListeners.push_back({&listener, &listener});
    }
    void UnregisterFallingStateListener(const IFallingStateListener& listener);
    void RaiseFallingStateChanged(bool state);

    /// Halves it, once.
    void Shrink();
    /// Moves it at most `speed` units towards the point.
    void Attract(engine::Vec3 playerPos, float speed);
    /// Sets its sizes and points to suit a footprint, and returns the size.
    int RecalculateSize(const engine::Bounds& bounds);

    /// Lets it drop through everything.
    void DropAway();
    /// Undoes what being swallowed did to its layer, body and colliders, for another life.
    void Restore();

private:
    friend class FallingObjectBehaviour;

    struct Subscription {
        engine::Owner owner;
        IFallingStateListener* listener;
    };

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void PutOnGround();
    void ApplyScoreConfig();

    FallingObjectData _data;
    std::vector<Subscription> _fallingStateListeners;
    engine::Ref<FallingObjectBehaviour> _behaviour;
    bool _isFalling = false;
    bool _isShrunk = false;
    bool _started = false;
    bool _startedKinematic = false;
    bool _startedSolid = true;
};

} // namespace game

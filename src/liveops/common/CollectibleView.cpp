/*
 * Binds a swallowable object to the match, scales it with the hole and reports the first time it
 * is eaten. OnStart runs Initialize at once or, through a routine, when the player's hole appears;
 * from then on the hole's SizeChanged drives the scale and the falling object's Eaten drives
 * collection. _currentSize holds a hole size, not a scale, and the damping in OnSizeChanged reads
 * it back at the next change.
 */
#include "liveops/common/CollectibleView.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "match/core/BaseGameManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game {

using namespace engine;

namespace {

constexpr float FOLLOW_SECONDS = 1;

} // namespace

bool CollectibleView::CanBeInitialized() {
    return BaseGameManager::Instance && BaseGameManager::Instance->CurrentHole();
}

float CollectibleView::GetScaleForHoleSize(float size) const {
    return _initialScale * FactorOf(size);
}

void CollectibleView::SetScaleTo(float scale, bool convertToScaleForHoleSize) {
    _currentSize = scale;
    // A running tween would go on writing its own scale over the one set here.
    _scaleTween.Kill();
    Object().SetLocalScale(convertToScaleForHoleSize ? GetScaleForHoleSize(scale) : scale);
}

// With scaleRelativeWithMaxDelta on, this is the size from which the next change of the hole is
// damped.
void CollectibleView::SetSize(float size) {
    _currentSize = size;
}

// Call it before Initialize runs, which looks for the FallingObject once; added later, the object
// would never be connected to OnEaten.
FallingObject& CollectibleView::MakePickupBody(const std::string& tag, Vec3 bodySize) {
    SceneObject& object = Object();
    object.SetLayer(MatchLayers::OnGround());
    object.SetTag(Tags::FALLING_OBJECT);
    object.Add<RigidBody>(RigidBodyDef{.startsAtRest = true, .turnFreedom = Vec3(0)});
    // The box is centred half its height up, so its bottom lies at the object's origin: a height
    // of 2 puts the centre at 1.
    object.Add<Collider>(ColliderShape::Box(bodySize, UP * (bodySize.y / 2)));
    return object.Add<FallingObject>(
        FallingObjectData{.points = 0, .objectTags = {tag}, .onlyForPlayer = false, .pooledObject = true});
}

void CollectibleView::Destruct() {
    Object().Destroy();
}

void CollectibleView::OnCreate() {
    // Only x: a model may be squashed on purpose, and it grows evenly from what it was.
    _initialScale = Object().LocalScale().x;
}

void CollectibleView::OnStart() {
    if (CanBeInitialized()) {
        Initialize();
    } else {
        StartRoutine(WaitUntilCanBeInitialized([this] { Initialize(); }));
    }
}

void CollectibleView::OnDestroy() {
    // The subscriptions go with this component; a tween of its object would not.
    _scaleTween.Kill();
}

// Needs CanBeInitialized to hold, as the hole is used without a check. An object that cannot be
// collected is only warned about and still follows the hole's size.
void CollectibleView::Initialize() {
    const FallingObject* thing = Object().Get<FallingObject>();
    _fallingObject = thing ? thing->Behaviour() : nullptr;
    if (_fallingObject) {
        _fallingObject->Eaten.Connect(this, &CollectibleView::OnEaten);
    } else {
        Log::Warning("{} is not registered with the match as a swallowable object: it cannot be collected",
                     Object().Name());
    }
    if (_sizing.scaleWithPlayer) {
        BaseGameManager::Instance->CurrentHole()->SizeChanged.Connect(this, &CollectibleView::OnSizeChanged);
    }
}

Routine CollectibleView::WaitUntilCanBeInitialized(std::function<void()> callback) {
    co_await Until(&CollectibleView::CanBeInitialized);
    if (callback) {
        callback();
    }
}

void CollectibleView::OnSizeChanged(float size) {
    // A size of 0 is left out because it is the divisor.
    if (_sizing.scaleRelativeWithMaxDelta && size > 0) {
        // With maxSizeDelta 0.5 and a hole grown to 8, a followed size of 2 has a share of 0.25,
        // raised to 0.5, and becomes 4; a size of 6 has 0.75 and stays 6; a size of 10 is capped
        // at 1 and comes down to 8.
        const float share = std::max(std::clamp(_currentSize / size, 0.0f, 1.0f), _sizing.maxSizeDelta);
        size *= share;
    }
    _currentSize = size;
    _scaleTween.Kill();
    _scaleTween = Tween::Scale(Object(), GetScaleForHoleSize(size), FOLLOW_SECONDS).Eased(Ease::OutBack);
}

void CollectibleView::OnEaten(Hole& hole) {
    // A thing may be reported again if it is put back on the map; it is worth something only once.
    if (std::exchange(_isCollected, true)) {
        return;
    }
    // The flag is already set here, so IsCollected is true both for the subclass and for the
    // listeners of Collect.
    OnEatenInternal();
    Collect.Fire(*this, hole);
}

// With maxSize 10, a size of 1 gives 1, a size of 6 gives 3 and a size of 40 gives 10.
float CollectibleView::FactorOf(float size) const {
    const float half = size * 0.5f;
    return half < 1 ? 1 : std::min(half, _sizing.maxSize);
}

} // namespace game

/*
 * Takes a bubble through a cycle: Show places it and scales it in, the end of the scaling starts
 * the drift and the wobble, and a tap asks for a video. A watched video leads to Pop, which stops
 * the drift, and after a short delay Payout leaves a fading copy, hides the bubble and hands the
 * XP to BubbleRewardPort. _popping is the lock on that path: Pop sets it and Show clears it, so
 * further answers in the same showing stop there.
 */
#include "home/bubble/FloatingRewardBubble.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/sound/VibrationUtils.h"
#include "foundation/wallet/CoinAnimScript.h"
#include "home/bubble/BubbleRewardPort.h"
#include "platform_bridge/SDKManager.h"
#include "ui_toolkit/theme/Theme.h"

#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace game {

using namespace engine;

namespace {

/// The zero vector for anything too short to have a direction.
Vec2 Normalised(Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    // Without the threshold a zero vector would be divided by zero.
    return length <= 0.00001f ? Vec2{0} : v / length;
}

// Of the scale-in, the pop and the burst left behind, in seconds.
constexpr float SCALE_IN = 1;
constexpr float PAYOUT_DELAY = 0.5f;
constexpr float BURST_SECONDS = 0.35f;
constexpr float BURST_SCALE = 2.5f;

} // namespace

FloatingRewardBubble::FloatingRewardBubble(ui::Rect& bounds, CoinAnimScript& coinAnim,
                                           Ref<SceneObject> target)
    : _bounds(bounds), _coinAnim(coinAnim), _target(std::move(target)) {}

void FloatingRewardBubble::Build() {
    GetRect();
    Sized(SIZE, SIZE);
    _bubble =
        theme::AddImage(Object(), "bubble", Sprite::Circle(theme::BLUE.light.WithAlpha(0.55f))).Sized(SIZE);
    theme::AddImage(Object(), "shine", Sprite::Circle(WHITE.WithAlpha(0.6f))).Sized(28).At(-28, 30);
    _valueText = theme::AddHeading(Object(), "value", "0", 34).At(0, 8);
    _rvIcon = theme::AddIcon(Object(), "video", theme::Emoji("🎬"), 34).At(0, -30);
    theme::AddTapArea(Object(), "bubble").Clicked.Connect(this, &FloatingRewardBubble::TriggerRV);
    Object().SetActive(false);
}

bool FloatingRewardBubble::IsShown() const {
    return Object().IsActive();
}

void FloatingRewardBubble::Show(int value) {
    _addValue = value;
    _popping = false;
    _valueText->SetText(fmt::format("{}", value));
    Object().SetActive(true);
    _rvIcon->Object().SetActive(true);
    // The centre keeps a radius from each edge. Bounds of 600 by 400 leave a room of 472 by 272,
    // so it lands at most 236 across and 136 up or down from their centre, the same limits
    // IsInsideBounds uses.
    const Vec2 room = _bounds->Size() - Vec2{2 * _radius};
    GetRect().SetAnchoredPosition(
        _bounds->GetRect().AnchoredPosition() +
        Vec2{room.x * Random::Range(-0.5f, 0.5f), room.y * Random::Range(-0.5f, 0.5f)});
    _scale.Kill();
    Object().SetLocalScale(0);
    _scale = Tween::Scale(Object(), 1, SCALE_IN).Eased(Ease::OutBounce).OnComplete(this, [this] {
        MoveRandomly();
        _wobble.Stop();
        _wobble = StartRoutine(Wobble());
    });
}

void FloatingRewardBubble::Hide() {
    _isMoving = false;
    // A wobble left running would fight the next scale-in.
    _scale.Kill();
    _wobbleOnce.Kill();
    Object().SetActive(false);
    _wobble.Stop();
}

bool FloatingRewardBubble::IsInsideBounds(Vec2 position) const {
    const Vec2 centre = _bounds->GetRect().AnchoredPosition();
    // Bounds narrower than the bubble make a half negative, and then no point counts as inside.
    const Vec2 half = _bounds->Size() / 2.0f - Vec2{_radius};
    return std::abs(position.x - centre.x) <= half.x && std::abs(position.y - centre.y) <= half.y;
}

void FloatingRewardBubble::Move(Vec2 direction) {
    _isMoving = true;
    _direction = direction;
    // At 60 units a second, one leg covers roughly 90 to 210 units.
    _movingDuration = Random::Range(MIN_MOVING_DURATION, MAX_MOVING_DURATION);
    _movingStartTime = Time::Now();
}

void FloatingRewardBubble::MoveRandomly() {
    // A uniform point of the unit circle, normalised, is a uniform direction.
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    Move({std::cos(angle), std::sin(angle)});
}

void FloatingRewardBubble::OnUpdate() {
    if (_isMoving) {
        Step(Time::Delta());
    }
}

/// Beyond an edge of the room, and still making for it.
bool FloatingRewardBubble::IsHeadingOut(Vec2 position) const {
    const Vec2 offset = position - _bounds->GetRect().AnchoredPosition();
    const Vec2 half = _bounds->Size() / 2.0f - Vec2{_radius};
    // The sign of the product tells going out from coming back. With half.x at 236 and offset.x at
    // 240, a _direction.x of 1 heads out, but -1, after the turn, does not.
    return (std::abs(offset.x) > half.x && offset.x * _direction.x > 0) ||
           (std::abs(offset.y) > half.y && offset.y * _direction.y > 0);
}

void FloatingRewardBubble::Step(float seconds) {
    const Vec2 position = GetRect().AnchoredPosition();
    if (!IsInsideBounds(position)) {
        // Turned once, it keeps its way back in: turning again while its first step back still ends outside
        // would leave it shivering on the edge.
        if (IsHeadingOut(position)) {
            Move(-_direction);
        }
    } else if (Time::Now() - _movingStartTime >= _movingDuration) {
        MoveRandomly();
    }
    // The same swing, up to 0.5 either way, is added to both axes and the sum normalised, so it
    // bends the path rather than lengthening the step: (1, 0) at full swing becomes (1.5, 0.5),
    // then about (0.95, 0.32). The step follows a blend of nine tenths this heading and one tenth
    // the last, which softens turns.
    const Vec2 wobbled = Normalised(_direction + Vec2{1} * 0.5f * std::sin(3 * Time::Now()));
    GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() +
                                  (_lastDirection + (wobbled - _lastDirection) * 0.9f) * SPEED * seconds);
    _lastDirection = wobbled;
}

Routine FloatingRewardBubble::Wobble() {
    co_await Seconds(WOBBLE_INTERVAL);
    while (true) {
        // The three parts take 1.5 s, half the interval, so one wobble ends before the next
        // begins. It is kept in a field because Hide has to kill it as well as stop the routine.
        _wobbleOnce = Sequence(this)
                          .Append(Tween::Scale(Object(), 0.8f, 0.25f))
                          .Append(Tween::Scale(Object(), 1.2f, 0.25f))
                          .Append(Tween::Scale(Object(), 1, 1))
                          .Eased(Ease::OutBounce);
        co_await Seconds(WOBBLE_INTERVAL);
    }
}

void FloatingRewardBubble::TriggerRV() {
    if (_popping || !IsShown()) {
        return;
    }
    // The tap itself pays nothing. A video that earns nothing leaves the bubble as it was, ready
    // for another tap.
    SDKManager::ShowVideo(RewardBubbleRVTag, this, [this](bool earned) {
        if (earned) {
            Pop();
        }
    });
    OptimizationCustomEventTrackerWrapper::TrackClickEvent("bubble_reward", true);
}

void FloatingRewardBubble::Pop() {
    // A second answer, or a tap after the pop, pays nothing more.
    if (std::exchange(_popping, true)) {
        return;
    }
    _isMoving = false;
    _rvIcon->Object().SetActive(false);
    _pop = Sequence(this).AppendInterval(PAYOUT_DELAY).OnComplete(this, [this] { Payout(); });
    // Listeners hear of the pop at once, PAYOUT_DELAY before the XP is paid.
    Popped.Fire();
}

void FloatingRewardBubble::Payout() {
    // The copy hangs under the bubble's parent, so hiding the bubble does not hide it.
    BurstCopy();
    Hide();
    const Vec2 from = GetRect().ScreenCenter();
    BubbleRewardPort::Get().PayXp(_addValue, from);
    // The characters' rank buttons fly the XP themselves; without them nothing else would show it landing.
    if (!OptimizationHelper::IsCharactersUnlockingEnabled()) {
        PlayCoinBurst(from);
    }
    VibrationUtils::Vibrate(VibrationType::Medium);
}

void FloatingRewardBubble::PlayCoinBurst(Vec2 from) {
    // An inactive target counts as none: the coins then fly to the animation's own object and
    // nothing is shaken.
    const bool toTarget = _target && _target->IsActive();
    _coinAnim->PlayAnim({.coinCount = _addValue,
                         .startPos = from,
                         .target = toTarget ? _target : Ref<SceneObject>(_coinAnim->Object()),
                         .shakeTarget = toTarget});
}

/// A copy of the bubble's skin that swells and fades where it burst, then goes.
void FloatingRewardBubble::BurstCopy() {
    SceneObject* parent = Object().Parent();
    if (!parent) {
        return;
    }
    ui::Image& burst = theme::AddImage(*parent, "burst", _bubble->GetSprite()).Sized(SIZE);
    burst.GetRect().SetAnchoredPosition(GetRect().AnchoredPosition());
    ui::TweenAlpha(burst, 0, BURST_SECONDS);
    SceneObject& object = burst.Object();
    // It swells from 128 to 320 units. The fade takes the same time, so the copy is transparent by
    // the time it is destroyed.
    Tween::Scale(object, BURST_SCALE, BURST_SECONDS).OnComplete(&object, [&object] { object.Destroy(); });
}

} // namespace game

#pragma once

#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Widget.h"
#include "liveops/stickers/StickerCollectionsData.h"

#include <array>
#include <functional>
#include <vector>

namespace game {

class StickerCollectionsRVButton;

/// The screen on which ready packs are opened, one sticker a pack: the pack flies in and bobs until tapped,
/// shakes and bursts, and the sticker spins out with its collection, stars and name. The next tap opens the
/// next ready pack, or closes the screen and flies the sticker to the home's way into the album.
class StickersPackOpeningPanel final : public engine::ui::Placeable<StickersPackOpeningPanel> {
public:
    enum class OpeningState { Enter, Idle, Opening, Opened };
    struct FlightLanding;

    static inline engine::Ref<StickersPackOpeningPanel> Instance;

    /// Opens on the next sticker, or does nothing when none can be drawn.
    void Show();
    /// The screen's tap: opens the pack while it waits, moves on once the sticker is out.
    void Next();
    /// Back to the home.
    void Hide();

    using FindTarget = std::function<engine::Ref<engine::ui::Widget>()>;

    /// Where the closing flight goes: the album's way in, and the stickers button that stands in for it
    /// while the daily missions have the footer's tab, which is looked for as the flight begins.
    void SetFlightTargets(engine::Ref<engine::ui::Widget> target, FindTarget target2) {
        _postAnimationTarget = target;
        _findTarget2 = std::move(target2);
    }

    OpeningState State() const { return _state; }
    bool IsShowing() const { return Object().IsActiveSelf(); }
    int Rarity() const { return _rarity; }
    int StarsShown() const;
    const engine::ui::Label& StickerName() const { return *_stickerName; }

private:
    void Build() override;
    void BuildPack(engine::ui::Rect& stage);
    void BuildReveal(engine::ui::Rect& stage);
    void Initialize(const StickerData& data, engine::Sprite stickerSprite, engine::Sprite headerSprite);
    void EnterAnimation();
    void IdleAnimation();
    void OpeningAnimation();
    void RevealAnimation();
    void RarityAnimation();
    void ClearAnimations(bool pack);
    /// A step of the reveal, `at` seconds from its start; a new pack or a close calls off those to come.
    void Step(float at, std::function<void()> step);
    void CancelSteps();
    void Close();
    struct Flight;
    void FlyStickerTo(const Flight& flight, engine::ui::Widget& target, engine::SceneObject& parent,
                      const FlightLanding& landing);
    void SpinPack(float fromDegrees, float seconds, float delay);

    engine::Ref<engine::ui::Rect> _pack;
    /// Inside the pack: turned about the upright axis by squeezing it across.
    engine::Ref<engine::ui::Rect> _packFace;
    engine::Ref<engine::ui::Rect> _idleSocket;
    engine::Ref<engine::ui::Rect> _centerSocket;
    engine::Ref<engine::ui::Rect> _packStart;
    engine::Ref<StickerCollectionsRVButton> _rvButton;
    engine::Ref<engine::ui::Label> _collectText;
    engine::Ref<engine::ui::Rect> _particles;
    engine::Ref<engine::ui::Widget> _openButton;
    engine::Ref<engine::ui::Image> _stickerImage;
    engine::Ref<engine::ui::Stack> _header;
    engine::Ref<engine::ui::Image> _headerPicture;
    engine::Ref<engine::ui::Label> _headerTitle;
    std::array<engine::Ref<engine::ui::Image>, 3> _stars;
    engine::Ref<engine::ui::Label> _stickerName;
    engine::Ref<engine::ui::Label> _tapToCollect;
    engine::Ref<engine::ui::Widget> _postAnimationTarget;
    FindTarget _findTarget2;
    int _rarity = 0;
    OpeningState _state = OpeningState::Enter;
    engine::RoutineHandle _promoHider;
    std::vector<engine::RoutineHandle> _steps;
    engine::Tween _spin;
};

} // namespace game

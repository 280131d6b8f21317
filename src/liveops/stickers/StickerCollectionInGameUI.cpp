/*
 * Puts the won-pack overlay on a match's HUD and plays its entrance. AddTo creates the overlay and
 * has the indicators keep clear of its rectangle; OnCreate stores it in Instance, through which
 * the static Announce reaches it. Build leaves both the content and the shine switched off. Show
 * switches the content on and starts the pop, and the end of the spin switches on the shine.
 */
#include "liveops/stickers/StickerCollectionInGameUI.h"

#include "engine/motion/Tween.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/model/Models.h"
#include "liveops/stickers/InGameStickerPack.h"
#include "liveops/stickers/StickerCatalog.h"
#include "match/flow/hud/HudEvents.h"
#include "match/flow/hud/UIIndicatorManager.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float POP_SECONDS = 0.35f;
/// Below the ranking at the right, and clear of the joystick's usual place at the bottom.
constexpr Vec2 PLACE{-16, 40};
constexpr float RAYS_SIZE = 190;
constexpr float GLOW_SIZE = 120;

/// Face on and a little from above, with the edge and shadow of a sticker, so that it reads over any map.
Sprite PackPicture() {
    return Sprite::FromTexture(ModelPicture{.items = {{Models::Find(InGameStickerPack::MODEL)}},
                                            .size = {256, 256},
                                            .yaw = 196,
                                            .pitch = 10,
                                            .detail = 0,
                                            .dieCut = STICKER_DIE_CUT}
                                   .ToTexture());
}

} // namespace

void StickerCollectionInGameUI::AddTo(const HudPlaces& hud) {
    auto& overlay = hud.hud.AddChild<StickerCollectionInGameUI>("stickerPack").At(ui::RIGHT, PLACE);
    hud.indicators.KeepClear(overlay.GetRect());
}

void StickerCollectionInGameUI::Announce() {
    if (Instance) {
        Instance->Show();
    }
}

void StickerCollectionInGameUI::OnCreate() {
    Instance = this;
}

void StickerCollectionInGameUI::Build() {
    Sized(PACK_SIZE);
    _content = theme::AddRect(*this, "content").Fill().Object();
    _particles = theme::AddRect(*_content, "shine").Sized(RAYS_SIZE).Object();
    theme::AddSunburst(*_particles, "rays", RAYS_SIZE);
    const Shape glow{
        .radius = FULLY_ROUND, .color = theme::GOLD.light.WithAlpha(0.7f), .softness = GLOW_SIZE * 0.45f};
    theme::AddIcon(*_particles, "glow", glow, GLOW_SIZE);
    _particles->SetActive(false);
    _pack = theme::AddIcon(*_content, "pack", PackPicture(), PACK_SIZE);
    _content->SetActive(false);
}

void StickerCollectionInGameUI::Show() {
    _content->SetActive(true);
    // A replay may cut a spin halfway. The spin below is relative, so without killing the old
    // tweens and resetting the rotation the pack would come to rest at a tilt.
    Tween::KillAll(*_pack);
    _pack->Object().SetLocalRotation(NO_ROTATION);
    Tween::Scale(*_pack, 1, POP_SECONDS).From(0).Eased(Ease::OutBack);
    // One full turn from zero ends upright, in the same 0.35 seconds as the pop.
    Tween::LocalRotate(*_pack, {0, 0, 360}, POP_SECONDS).Relative().OnComplete(this, [this] {
        _particles->SetActive(true);
    });
}

// Reads the content's own flag, which Build clears and Show sets, so it stays true after the spin
// has ended.
bool StickerCollectionInGameUI::IsShowing() const {
    return _content->IsActiveSelf();
}

} // namespace game

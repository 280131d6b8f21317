/*
 * Announces a new level on a ToastCard after a delay. Show picks the model and title at once, Pop
 * opens the card, and Hide closes it. One handle, _pending, holds first the wait before Pop and
 * then the one before Hide, so stopping it cancels whichever is due.
 */
#include "endless/hud/ToastManager.h"

#include "endless/core/GameManager.h"
#include "endless/hud/ToastCard.h"
#include "endless/hud/ToastScore.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/ModelPicture.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"

namespace game::endless {

using namespace engine;

namespace {
/// After the zoom has begun, so that the new ring is in sight.
constexpr float DELAY_SECONDS = 2;
constexpr float SHOWN_SECONDS = 2;
constexpr float POP_SECONDS = 0.4f;
constexpr float SHRINK_SECONDS = 0.2f;
constexpr float FADE_SECONDS = 0.2f;
constexpr int PICTURE_PIXELS = 256;
constexpr float PICTURE_SIZE = 120;

/// False, with one line in the log, for a name that the model library does not hold.
bool ShowModel(ui::Image& picture, const std::string& model) {
    // A missing picture costs the toast its model but not its bonus: the caller hides the image
    // and goes on.
    try {
        picture.SetSprite(Sprite::FromTexture(ModelPicture::Of(model, PICTURE_PIXELS)));
        return true;
    } catch (const AssetError& error) {
        Log::Warning("The level-up toast has no model {}: {}", model, error.what());
        return false;
    }
}
} // namespace

void ToastManager::Build() {
    PlaceStretched(ui::HORIZONTAL, {});
    PlaceStretched(ui::VERTICAL, {});
    _card = ToastCard::AddTo(*this, "", theme::BLUE, PICTURE_SIZE);
    theme::AddSunburst(_card->Body(), "rays", 150, theme::GOLD.light.WithAlpha(0.45f));
    _rt = theme::AddIcon(_card->Body(), "model", {}, PICTURE_SIZE);
    _card->Collected.Connect(this, &ToastManager::AddScore);
    _card->Tapped.Connect(this, &ToastManager::Hide);
}

bool ToastManager::IsShowing() const {
    return _card->IsShowing();
}

void ToastManager::Show() {
    const GameManager* manager = GameManager::Instance();
    const int level = manager ? manager->Level : 1;
    const int count = static_cast<int>(objects.size());
    // Levels count from 1 and the list wraps: with 8 models, level 8 shows entry 7 and level 9
    // entry 0. Adding count keeps the index from going negative, and an empty list gives -1 rather
    // than a division by zero.
    _shown = count > 0 ? ((level - 1) % count + count) % count : -1;
    _rt->SetVisible(_shown >= 0 && ShowModel(*_rt, objects[static_cast<std::size_t>(_shown)]));
    _card->Title().SetText(Tr("等级 {0}", level));
    // Another level-up during the wait starts it afresh, so one card pops, with the latest level.
    _pending.Stop();
    _pending = After(
        DELAY_SECONDS, [this] { Pop(); }, TimeBase::Unscaled);
}

void ToastManager::Pop() {
    SoundManager::PlaySound("reward_small_02");
    _card->Open(ToastScore::Text());
    // Comes after Open, which would kill this tween with the panel's others.
    Tween::Scale(_card->Panel(), scale, POP_SECONDS).From(0.0f).Eased(Ease::OutBack).Unscaled();
    _pending = After(
        SHOWN_SECONDS, [this] { Hide(); }, TimeBase::Unscaled);
}

void ToastManager::Hide() {
    _pending.Stop();
    _card->Close(SHRINK_SECONDS, FADE_SECONDS);
}

void ToastManager::AddScore() {
    ToastScore::Pay();
}

} // namespace game::endless

/*
 * Draws one sticker's cell and brings it in. Build makes the widgets once; Initialize can then run
 * again and again, each time ending the last showing's tweens, setting picture, stars and name,
 * and handing over to RevealNew, ShowCollected or ShowMissing. Each of the three sets the question
 * mark, the picture's colour and its starting scale itself, as it may follow either of the others.
 * The caller's delay holds back the whole entrance, so a page can bring its cells in one after
 * another.
 */
#include "liveops/stickers/StickerView.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "liveops/stickers/StickerCollectionsController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float PICTURE_SIZE = 88;
/// Two lines of the name, under the stars.
constexpr float NAME_HEIGHT = 36;
constexpr float STAR_SIZE = 24;
constexpr float POP_SECONDS = 0.35f;
constexpr float STAR_STEP = 0.1f;
constexpr float REVEAL_SECONDS = 0.55f;
constexpr float BADGE_DELAY = 0.5f;
constexpr float PARTICLES_SECONDS = 0.6f;
constexpr float QUESTION_SPIN_SECONDS = 0.45f;
/// A missing sticker's picture is drawn in this, so only its outline reads.
constexpr Color SILHOUETTE = Color::Hex(0x1B2250);

} // namespace

void StickerView::Build() {
    Sized(SIZE.x, SIZE.y);
    theme::AddPanel(Object(), "card", theme::PAPER, 20);
    _particles = theme::AddSunburst(Object(), "shine", PICTURE_SIZE * 1.3f).At(ui::TOP, {0, 6});
    _image = theme::AddIcon(Object(), "picture", {}, PICTURE_SIZE).KeepingAspect().At(ui::TOP, {0, -8});
    _questionMark =
        theme::AddIcon(Object(), "unknown", theme::Glyph(Figure::Question, WHITE), 44).At(ui::TOP, {0, -38});
    // The row starts 96 units down, where the 88-unit picture set 8 down ends. Its 24-unit stars
    // reach 120, and the 36-unit name fills the space from there to 4 above the bottom of the
    // 160-unit cell. A change to one of these sizes shifts the fit of the others.
    ui::Stack& stars = theme::AddRow(Object(), "stars", 2).At(ui::TOP, {0, -PICTURE_SIZE - 8});
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        _stars[i] = theme::AddIcon(stars, fmt::format("star{}", i + 1), theme::StarIcon(), STAR_SIZE);
    }
    _name = theme::AddCaption(Object(), "name", {}, 16)
                .Wrapped()
                .Sized(SIZE.x - 12, NAME_HEIGHT)
                .At(ui::BOTTOM, {0, 4});
    _badge = theme::AddTag(Object(), "new", Tr("TXT_STICKER_NEW"), theme::RED).At(ui::TOP_RIGHT, {4, 6});
}

void StickerView::Initialize(const std::string& collectionId, const StickerData& data, float delay) {
    KillTweens();
    const StickerCollectionsController* controller = StickerCollectionsController::Instance.Get();
    // Without the controller the cell still builds up, only with an empty picture.
    _image->SetSprite(controller ? controller->GetStickerSprite(collectionId, data.stickerId) : Sprite());
    _particles->SetVisible(false);
    _badge->SetVisible(false);
    ShowStars(data.rarity, delay);
    // Only version 2 hides a missing sticker's name; the stars show its rarity either way.
    const bool hidesName = StickerCollectionsController::IsVersion2() && !data.collected;
    _name->SetText(hidesName ? Tr("???") : Tr(data.stickerName));
    // isNew counts only together with collected; a missing sticker marked new still shows as
    // missing.
    if (data.collected && data.isNew) {
        RevealNew(collectionId, data.stickerId, delay);
    } else if (data.collected) {
        ShowCollected(delay);
    } else {
        ShowMissing(delay);
    }
}

/// The last showing's tweens would otherwise finish on this one's looks.
void StickerView::KillTweens() {
    // Tweens are ended both on the graphic, where the fades are started, and on its scene object.
    // The stars are not listed because ShowStars ends theirs itself.
    for (ui::Graphic* graphic :
         {static_cast<ui::Graphic*>(&*_image), static_cast<ui::Graphic*>(&*_questionMark),
          static_cast<ui::Graphic*>(&*_particles)}) {
        Tween::KillAll(*graphic);
        Tween::KillAll(graphic->Object());
    }
    Tween::KillAll(_badge->Object());
}

// Pops the first `rarity` stars from left to right, a tenth of a second apart: rarity 2 with a
// delay of 0.3 starts them at 0.3 and 0.4 s. Zero or less shows none, and more than three shows
// all three.
void StickerView::ShowStars(int rarity, float delay) {
    for (int k = 0; k < static_cast<int>(_stars.size()); ++k) {
        ui::Image& star = *_stars[k];
        Tween::KillAll(star.Object());
        // Hidden stars keep their room, so the others stay in the middle of the row.
        star.SetAlpha(k < rarity ? 1 : 0);
        if (k < rarity) {
            star.Object().SetLocalScale(0);
            Tween::Scale(star, 1, POP_SECONDS)
                .Delay(static_cast<float>(k) * STAR_STEP + delay)
                .Eased(Ease::OutBack);
        }
    }
}

void StickerView::RevealNew(const std::string& collectionId, const std::string& stickerId, float delay) {
    _silhouette = false;
    _questionMark->SetVisible(false);
    _image->SetColor(WHITE.WithAlpha(0));
    ui::TweenAlpha(*_image, 1, REVEAL_SECONDS).Delay(delay).Eased(Ease::InQuad);
    // Starts at five times its size and speeds up as it shrinks, so the sticker seems to drop onto
    // the page.
    _image->Object().SetLocalScale(5);
    Tween::Scale(*_image, 1, REVEAL_SECONDS)
        .Delay(delay)
        .Eased(Ease::InQuad)
        .OnComplete(this, [this, collectionId, stickerId] {
            VibrationUtils::Vibrate(VibrationType::Medium);
            // A burst of light behind the sticker, gone again in a moment.
            _particles->SetVisible(true);
            _particles->SetAlpha(1);
            // Stays at full strength for 0.6 s and fades over another 0.6 s, so it is hidden 1.2 s
            // after the landing.
            ui::TweenAlpha(*_particles, 0, PARTICLES_SECONDS)
                .Delay(PARTICLES_SECONDS)
                .OnComplete(this, [this] { _particles->SetVisible(false); });
            _badge->SetVisible(true);
            _badge->Object().SetLocalScale(0);
            Tween::Scale(*_badge, 1, POP_SECONDS).Delay(BADGE_DELAY).Eased(Ease::OutBack);
            if (StickerCollectionsController* controller = StickerCollectionsController::Instance.Get()) {
                controller->NewStickerAnimationSeen(collectionId, stickerId);
            }
            SoundManager::PlaySound("Points_3");
        });
}

void StickerView::ShowCollected(float delay) {
    _silhouette = false;
    _questionMark->SetVisible(false);
    // Takes away the dark tint and transparency that ShowMissing or a reveal may have left.
    _image->SetColor(WHITE);
    _image->Object().SetLocalScale(0);
    Tween::Scale(*_image, 1, POP_SECONDS).Delay(delay).Eased(Ease::OutBack);
}

void StickerView::ShowMissing(float delay) {
    _silhouette = true;
    _questionMark->SetVisible(true);
    _image->SetColor(SILHOUETTE.WithAlpha(0));
    ui::TweenAlpha(*_image, 1, POP_SECONDS).Delay(delay);
    _image->Object().SetLocalScale(0);
    Tween::Scale(*_image, 1, POP_SECONDS).Delay(delay).Eased(Ease::OutBack);
    _questionMark->SetAlpha(0);
    ui::TweenAlpha(*_questionMark, 1, POP_SECONDS).Delay(delay).Eased(Ease::OutQuad);
    // The spin is relative, so it must start upright: two full turns from a half-finished angle
    // would end at that same angle.
    _questionMark->Object().SetLocalRotation(NO_ROTATION);
    Tween::LocalRotate(*_questionMark, {0, 0, 720}, QUESTION_SPIN_SECONDS).Relative().Delay(delay);
}

// Goes by alpha because unused stars stay in the row as transparent ones. A star still waiting at
// scale 0 for its pop already counts.
int StickerView::StarsShown() const {
    int shown = 0;
    for (const Ref<ui::Image>& star : _stars) {
        shown += star->Alpha() > 0 ? 1 : 0;
    }
    return shown;
}

} // namespace game

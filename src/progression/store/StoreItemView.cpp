#include "progression/store/StoreItemView.h"

#include "home/widgets/SpecialOfferTimer.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float BUTTON_HEIGHT = 48;
constexpr float PULSE_SECONDS = 0.45f;
constexpr float PULSE_AMOUNT = 0.07f;
/// Dark enough that the picture under it does not fight the countdown.
constexpr Color COVER = Color::Hex(0x16204A, 0.88f);

} // namespace

void StoreItemView::Build() {
    Placeable::Build();
    ui::Image& face = theme::AddPanel(*this, "tile", theme::PAPER, 20);
    ui::Rect& picture = theme::AddRect(face, "picture").FillWidth().Tall(72).At(ui::TOP, {0, -6});
    _shine = theme::AddSunburst(picture, "shine", 132, theme::GOLD.light.WithAlpha(0.7f));
    _icon = theme::AddIcon(picture, "icon", _look.icon, _look.iconSize);
    _sparkles = theme::AddRect(picture, "sparkles").Fill().Object();
    for (const auto& [x, y, size] : {std::tuple{-34.0f, 20.0f, 20.0f}, {36, -14, 16}}) {
        auto& sparkle =
            theme::AddIcon(*_sparkles, "sparkle", theme::Glyph(Figure::Sparkle, theme::GOLD.light), size)
                .At(x, y);
        Tween::Scale(sparkle, 0.4f, 0.7f).Loops(FOREVER, Loop::Yoyo).Eased(Ease::InOutSine);
    }
    _amount = theme::AddHeading(face, "amount", "", 24).FillWidth(4).Tall(30).At(ui::TOP, {0, -78});
    // On the item itself rather than its face, so that its path is the item's name and its own.
    _button = theme::AddButton(*this, _look.buttonName, "", *_look.buttonTone).Font(16);
    _button->FillWidth(8).Tall(BUTTON_HEIGHT).At(ui::BOTTOM, {0, 10});
    if (_look.video) {
        // On the tile's corner rather than the button, whose counts of videos need all its room.
        theme::AddIcon(face, "video", theme::VideoIcon(), 30).At(ui::TOP_LEFT, {6, -6});
    }
    if (_look.timed) {
        BuildCover(face);
    } else {
        // Only what is free glows.
        _shine->SetVisible(false);
    }
}

/// Over the picture and the amount, never the button, which still answers with a word on why not.
void StoreItemView::BuildCover(ui::Image& face) {
    _cover = theme::AddPatch(face, "cover", COVER, 16).FillWidth(6).Tall(76).At(ui::TOP, {0, -6});
    theme::AddIcon(*_cover, "clock", theme::Emoji("⏰"), 30).At(0, 14);
    _timerText = theme::AddWorldText(*_cover, "timer", "", 20).FillWidth(4).Tall(28).At(0, -20);
    _timer = _timerText->Object().Add<SpecialOfferTimer>(*_timerText);
    _cover->SetVisible(false);
}

Vec2 StoreItemView::FlightStart() const {
    return _icon->GetRect().ScreenCenter();
}

void StoreItemView::ShowReady(bool ready) {
    _shine->SetVisible(ready && _look.timed);
    _sparkles->SetActive(ready);
    if (_cover) {
        _cover->SetVisible(!ready);
    }
    _button->SetTone(ready ? *_look.buttonTone : theme::GREY);
}

void StoreItemView::Pulse(float delay) {
    _pulse.Kill();
    Object().SetLocalScale(1);
    _pulse = Tween::PunchScale(Object(), Vec3(PULSE_AMOUNT), PULSE_SECONDS, 10, 1).Delay(delay);
}

} // namespace game

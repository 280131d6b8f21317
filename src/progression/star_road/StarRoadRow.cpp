/*
 * Draws one stretch of the road and moves the balloon along it. SetData binds the row to a step
 * and picks one of three displays from the step's place relative to the current one: still, just
 * reached or being climbed. The bar and the crown label run as parallel tweens through SetBar and
 * SetBalloon, while virtual methods tell the derived row what to show. Rows are reused for other
 * steps, so SetData has to reset whatever an earlier display may have changed.
 */
#include "progression/star_road/StarRoadRow.h"

#include "progression/star_road/CrownsController.h"
#include "progression/star_road/StarRoadPrizes.h"
#include "progression/star_road/StarRoadScreenController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float ROAD_WIDTH = 28;
constexpr float BALLOON_HEIGHT = 44;
constexpr Vec2 TARGET_SIZE{112, 40};
/// The balloon's middle keeps clear of this row's target and of the next row's, in units from the row's
/// bottom.
constexpr float BALLOON_LOWEST = 30;
// 168 - 40 - 22 - 8 = 98: the balloon's centre stops there even when the bar is full.
constexpr float BALLOON_HIGHEST = StarRoadRow::HEIGHT - TARGET_SIZE.y - BALLOON_HEIGHT / 2 - 8;
constexpr float CARD_LEFT = 136;
constexpr float CARD_MARGIN = 16;
constexpr float CARD_HEIGHT = 128;
/// The balloon's climb, and the wait before a step being climbed starts to count.
constexpr float FILL_SECONDS = 0.5f;
constexpr float CLIMB_DELAY = 0.5f;
constexpr float PUNCH_SECONDS = 0.3f;

std::string CrownText(int crowns) {
    return fmt::format("<sprite name=Crown>{}", crowns);
}

} // namespace

void StarRoadRow::Build() {
    const Shape groove{.radius = FULLY_ROUND, .color = theme::GLASS};
    // Along the whole height of the row, so that the rows make one road.
    ui::Image& road = theme::AddImage(*this, "road", groove);
    road.GetRect().SetAnchors({0, 0}, {0, 1});
    // Both anchors lie on the row's left edge, so the right inset is negative: 58 and -86 make a
    // road 28 wide, centred on x = 72.
    road.GetRect().SetInsets({ROAD_X - ROAD_WIDTH / 2, 0, -(ROAD_X + ROAD_WIDTH / 2), 0});
    const Shape gold{.radius = FULLY_ROUND, .color = theme::GOLD.light, .bottomColor = theme::GOLD.base};
    _fill = theme::AddImage(road, "fill", gold).Filled({.method = FillMethod::Vertical});
    _start = theme::AddIcon(road, "start", Sprite::Circle(theme::GOLD.base), 48).At(ui::BOTTOM).Hidden();

    _card = theme::AddRect(*this, "card");
    _card->SetInsets({CARD_LEFT, (HEIGHT - CARD_HEIGHT) / 2, CARD_MARGIN, (HEIGHT - CARD_HEIGHT) / 2});
    BuildCard(*_card);

    const Shape glow{.radius = FULLY_ROUND, .color = theme::GOLD.light.WithAlpha(0.7f), .softness = 18};
    _glow = theme::AddImage(*this, "glow", glow)
                .Sized(TARGET_SIZE.x + 24, TARGET_SIZE.y + 24)
                .At(ui::TOP_LEFT, {ROAD_X, -22});
    _glow->GetRect().SetPivot(ui::CENTER);
    ui::Image& target =
        theme::AddPanel(*this, "target", theme::PAPER, FULLY_ROUND).Sized(TARGET_SIZE.x, TARGET_SIZE.y);
    target.At(ui::TOP_LEFT, {ROAD_X, -22}).GetRect().SetPivot(ui::CENTER);
    _target = theme::AddText(target, "crowns", "", 20);

    _balloon = &theme::AddPanel(*this, "balloon", theme::GOLD, FULLY_ROUND).Sized(120, BALLOON_HEIGHT);
    // With this anchor and a central pivot, the y set in SetBar is the height of the balloon's
    // centre above the row's bottom.
    _balloon->GetRect().SetAnchors(ui::BOTTOM_LEFT, ui::BOTTOM_LEFT);
    _balloon->GetRect().SetPivot(ui::CENTER);
    _balloonText = theme::AddWorldText(*_balloon, "crowns", "", 22);
}

void StarRoadRow::SetData(StepCellViewData& data, int index, StarRoadScreenController& screen) {
    // Motion left from the earlier step would otherwise go on moving this row, and could end in
    // OnReached for the wrong step.
    _motion.Kill();
    Tween::KillAll(this);
    _step = data.data;
    _index = index;
    _screen = &screen;
    _target->SetText(CrownText(_step.TotalCrownsRequired()));
    _start->SetVisible(index == 0);
    _glow->SetVisible(true);
    _balloon->Object().SetLocalScale(1);
    ShowPrize();
    const int current = CrownsController::Instance->CurrentStepIndex();
    // The flag lives in the screen's data and is cleared on first use, so a row scrolled away and
    // back stands still. With a current step of 5, step 4 plays the reach and step 5 the climb.
    const bool animate = std::exchange(data.animate, false);
    if (animate && index == current - 1) {
        ShowReach();
    } else if (animate && index == current) {
        ShowClimb();
    } else {
        ShowStill();
    }
}

void StarRoadRow::ShowStill() {
    const CrownsController& crowns = *CrownsController::Instance;
    const int current = crowns.CurrentStepIndex();
    _fill->SetVisible(_index <= current);
    _balloon->SetVisible(_index == current);
    if (_index < current) {
        SetBar(1);
        _glow->SetVisible(false);
        ShowPassed();
        return;
    }
    ShowAhead();
    SetBar(_index == current ? ShareAt(CrownsController::TotalCrowns()) : 0);
    SetBalloon(CrownsController::TotalCrowns());
}

/// The step just passed: the balloon rises from the total last shown to the top, and the prize pays.
void StarRoadRow::ShowReach() {
    // For a step of 20 crowns reached at 50, the start is 30: a last shown total of 42 begins at
    // share 0.6, and one of 10 begins at 30 with an empty bar. The clamp needs a crownsRequired
    // that is not negative.
    const int from =
        std::clamp(StarRoadPrizes::LastShownCrowns(), StartCrowns(), _step.TotalCrownsRequired());
    // Were the row given another step during the count, SetData would kill the motion and
    // OnReached would not run; the screen's Hide pays the step in that case.
    _screen->LockScroll(true);
    _fill->SetVisible(true);
    _balloon->SetVisible(true);
    ShowAhead();
    SetBar(ShareAt(from));
    SetBalloon(from);
    _motion =
        Sequence(this)
            .Append(Tween::Value(this, ShareAt(from), 1.0f, FILL_SECONDS, [this](float s) { SetBar(s); })
                        .Eased(Ease::Linear))
            .Join(Tween::Value(this, from, _step.TotalCrownsRequired(), FILL_SECONDS,
                               [this](int n) { SetBalloon(n); }))
            .AppendCallback([this] {
                _balloon->SetVisible(false);
                _glow->SetVisible(false);
                _screen->LockScroll(false);
                OnReached();
            });
}

/// The step being climbed: after a breath, the balloon counts up from the step's start to the total.
void StarRoadRow::ShowClimb() {
    const int total = CrownsController::TotalCrowns();
    _fill->SetVisible(false);
    _balloon->SetVisible(false);
    ShowAhead();
    SetBar(0);
    SetBalloon(StartCrowns());
    // The wait equals FILL_SECONDS, the time the step below takes to arrive, so this count follows
    // that one.
    _motion =
        Sequence(this)
            .AppendInterval(CLIMB_DELAY)
            .AppendCallback([this] {
                _fill->SetVisible(true);
                _balloon->SetVisible(true);
                Tween::PunchScale(_balloon->Object(), Vec3(0.2f), PUNCH_SECONDS, 10, 1);
            })
            .Append(Tween::Value(this, 0.0f, ShareAt(total), FILL_SECONDS, [this](float s) { SetBar(s); })
                        .Eased(Ease::Linear))
            .Join(Tween::Value(this, StartCrowns(), total, FILL_SECONDS, [this](int n) { SetBalloon(n); }));
}

void StarRoadRow::SetBar(float share) {
    _fill->SetFillAmount(share);
    // The balloon is clamped but the fill is not: at share 0.1 a height of 16.8 becomes 30, and at
    // share 1 a height of 168 becomes 98.
    const float y = std::clamp(share * HEIGHT, BALLOON_LOWEST, BALLOON_HIGHEST);
    _balloon->GetRect().SetAnchoredPosition({ROAD_X, y});
}

void StarRoadRow::SetBalloon(int crowns) {
    _balloonText->SetText(CrownText(crowns));
}

float StarRoadRow::ShareAt(int crowns) const {
    if (_step.crownsRequired <= 0) {
        return 1;
    }
    return std::clamp(static_cast<float>(crowns - StartCrowns()) / static_cast<float>(_step.crownsRequired),
                      0.0f, 1.0f);
}

} // namespace game

#include "match/flow/hud/UIFloatingText.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/text/Markup.h"
#include "foundation/features/OptimizationHelper.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/sound/VibrationUtils.h"
#include "match/flow/hud/EmphasizeKillsController.h"
#include "match/flow/hud/HoleOnScreen.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// A number's place, in canvas units. A text is set in a smaller box, so that it fits its place even when
/// it is enlarged.
constexpr Vec2 SLOT{132, 64};
constexpr Vec2 TEXT_BOX{80, 36};
constexpr float FONT_SIZE = 30;
/// It rises this far in the first half of its life, and fades in the second.
constexpr float RISE = 10;
constexpr float LIFE_SECONDS = 1;
/// A number of this many adds enlarges its text up to this.
constexpr float MOST_WEIGHT = 1.25f;
constexpr float POP = 0.15f;
/// From the middle of the lowest row: the middle first, then the sides, then the row above.
constexpr std::array<Vec2, UIFloatingText::COLUMNS * UIFloatingText::ROWS> PLACES{
    Vec2{0, 0}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 1}, Vec2{1, 1}};
/// Between the numbers and what is under them, and between the hole and the words.
constexpr float GAP = 4;
/// The level and the kill each have a row under the hole.
constexpr float WORD_ROW = 54;
constexpr int SERIAL_KILL_STREAK = 7;
/// Numbers that come this soon after the first of a burst add up in one bigger text, so that a crowd
/// swallowed at once reads as "+30" and not as a heap of "+1"s.
constexpr float BURST_SECONDS = 0.25f;

/// A "+N" text: its number, how many decimals it is written with, and what follows it.
struct Amount {
    double value;
    int decimals;
    std::string suffix;
};

std::optional<Amount> ReadAmount(const std::string& text) {
    if (!text.starts_with('+')) {
        return std::nullopt;
    }
    const std::size_t end = std::min(text.find_first_not_of("0123456789.", 1), text.size());
    const std::string number = text.substr(1, end - 1);
    if (number.empty() || number.front() == '.' || std::ranges::count(number, '.') > 1) {
        return std::nullopt;
    }
    const std::size_t point = number.find('.');
    return Amount{std::stod(number),
                  point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1),
                  text.substr(end)};
}

/// `age` runs from 0 to 1; `weight` enlarges the text of a sum.
void PoseNumber(ui::Label& label, Vec2 place, float weight, float age) {
    label.GetRect().SetAnchoredPosition(place + Vec2(0, RISE * Clamp01(2 * age)));
    label.Object().SetLocalScale(weight * (1 + POP * std::sin(PI * Clamp01(age * 5))));
    label.SetAlpha(1 - InverseLerp(0.5f, 1, age));
}

const char* IconOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coins:
        return "<sprite name=Coin>";
    case CurrencyType::Gems:
        return "<sprite name=Gems>";
    case CurrencyType::Candycanes:
        return "<sprite name=Candy>";
    default:
        return "";
    }
}

/// Cuts its last appearance short, shows it for a second and then fades it.
void Flash(ui::Label& label, std::string text, Color color, float fadeSeconds) {
    Tween::KillAll(&label);
    Tween::KillAll(label.Object());
    label.SetVisible(true);
    label.SetText(std::move(text));
    label.SetColor(theme::Legible(color));
    ui::TweenAlpha(label, 0, fadeSeconds).Delay(1).OnComplete(&label, [&label] { label.SetVisible(false); });
}

bool IsFree(const ui::Area& area, const std::vector<ui::Area>& taken) {
    return std::ranges::none_of(taken, [&](const ui::Area& other) { return other.Overlaps(area); });
}

/// The highest top, at or under `top`, at which the rectangle would overlap nothing in `taken`: it passes
/// under whatever is in its way.
float Below(float top, const ui::Rect& rect, const std::vector<ui::Area>& taken) {
    const Vec2 size = rect.ScreenArea().Size();
    const float middle = rect.ScreenArea().Center().x;
    for (std::size_t tries = 0; tries <= taken.size(); ++tries) {
        const ui::Area area{{middle - size.x / 2, top - size.y}, {middle + size.x / 2, top}};
        const auto blocker =
            std::ranges::find_if(taken, [&](const ui::Area& other) { return other.Overlaps(area); });
        if (blocker == taken.end()) {
            break;
        }
        top = blocker->min.y - GAP;
    }
    return top;
}

/// Keeps `x` far enough from the screen's sides for an area that wide.
float InsideScreen(float x, float width) {
    const float screen = static_cast<float>(Screen::Width());
    return width < screen ? std::clamp(x, width / 2, screen - width / 2) : screen / 2;
}

} // namespace

bool UIFloatingText::Slot::IsShowing() const {
    return label && label->Object().IsActiveSelf();
}

void UIFloatingText::Build() {
    InlineSprites::Register("Candy", theme::Emoji("🍬"));
    _numbers = theme::AddRect(*this, "points").Sized(SLOT.x * COLUMNS, SLOT.y * ROWS);
    _numbers->SetPivot(ui::BOTTOM);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        ui::Label& label = theme::AddWorldText(*_numbers, fmt::format("slot{}", i), "", FONT_SIZE);
        _slots[i].label = label.Sized(TEXT_BOX.x, TEXT_BOX.y).At(ui::BOTTOM).Hidden();
        // They swell about their middles.
        label.GetRect().SetPivot(ui::CENTER);
    }
    _words = theme::AddRect(*this, "words").Sized(300, 2 * WORD_ROW);
    _words->SetPivot(ui::TOP);
    _levelUpText = theme::AddWorldText(*_words, "levelUp", "", 30).Sized(300, 44).At(ui::TOP).Hidden();
    _killText = theme::AddWorldText(*_words, "kill", "", 25).Sized(260, 40).At(ui::TOP).Hidden();
    for (const auto& [word, row] : {std::pair(_levelUpText, 0), {_killText, 1}}) {
        word->GetRect().SetPivot(ui::CENTER);
        word->GetRect().SetAnchoredPosition({0, -WORD_ROW * (static_cast<float>(row) + 0.5f)});
    }
}

void UIFloatingText::Follow(const HoleOnScreen& hole, float top, const std::vector<ui::Area>& taken) {
    const float middle = hole.rim.Center().x;
    const Vec2 words(InsideScreen(middle, _words->Width()), Below(hole.rim.min.y - GAP, *_words, taken));
    _words->SetScreenPosition(words);
    // Above the hole, the places that the HUD leaves free; failing that, under the words.
    const float across = InsideScreen(middle, _numbers->Width());
    if (!OpenPlaces(across, top + GAP, taken)) {
        const float under = Below(words.y - _words->Height(), *_numbers, taken) - _numbers->Height();
        OpenPlaces(across, under, taken);
    }
    for (Slot& slot : _slots) {
        if (slot.IsShowing() && !IsOpen(slot)) {
            Tween::KillAll(&*slot.label);
            slot.label->SetVisible(false);
        }
    }
}

bool UIFloatingText::OpenPlaces(float across, float bottom, const std::vector<ui::Area>& taken) {
    _numbers->SetScreenPosition({across, bottom});
    const ui::Area screen{Vec2(0), Vec2(Screen::Size())};
    const Vec2 corner(across - _numbers->Width() / 2, bottom);
    bool any = false;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const Vec2 cell = corner + (PLACES[i] + Vec2(1, 0)) * SLOT;
        const ui::Area place{cell, cell + SLOT};
        _open[i] = place.Intersection(screen) == place && IsFree(place, taken);
        any = any || _open[i];
    }
    return any;
}

bool UIFloatingText::IsOpen(const Slot& slot) const {
    return _open[static_cast<std::size_t>(&slot - _slots.data())];
}

void UIFloatingText::ClaimRoom(std::vector<ui::Area>& taken) const {
    const Vec2 corner = _numbers->ScreenArea().min;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].IsShowing()) {
            const Vec2 cell = corner + (PLACES[i] + Vec2(1, 0)) * SLOT;
            taken.push_back({cell, cell + SLOT});
        }
    }
    for (const auto& word : {_levelUpText, _killText}) {
        if (word->Object().IsActiveSelf()) {
            taken.push_back(word->GetRect().ScreenArea());
        }
    }
}

void UIFloatingText::ShowCurrency(const std::string& amount, CurrencyType type) {
    ShowText("+" + amount + IconOf(type));
    VibrationUtils::Vibrate(VibrationType::Light);
}

UIFloatingText::Slot* UIFloatingText::FindSlotFor(const std::optional<std::string>& suffix) {
    const auto ofKind = [&](const Slot& slot) {
        return suffix && slot.IsShowing() && slot.suffix == *suffix;
    };
    const auto youngest = [&](const Slot& a, const Slot& b) {
        return ofKind(a) && (!ofKind(b) || a.start > b.start);
    };
    Slot* same = &*std::ranges::min_element(_slots, youngest);
    if (ofKind(*same) && Time::Now() - same->start <= BURST_SECONDS) {
        return same;
    }
    const auto isFree = [this](const Slot& slot) { return IsOpen(slot) && !slot.IsShowing(); };
    if (const auto free = std::ranges::find_if(_slots, isFree); free != _slots.end()) {
        return &*free;
    }
    // With every place taken, a number joins the last of its kind, whose total grows where it stands.
    const auto older = [this](const Slot& a, const Slot& b) {
        return IsOpen(a) && (!IsOpen(b) || a.restart < b.restart);
    };
    return ofKind(*same) ? same : &*std::ranges::min_element(_slots, older);
}

void UIFloatingText::ShowText(std::string text) {
    const std::optional<Amount> amount = ReadAmount(text);
    Slot* found = FindSlotFor(amount ? std::optional(amount->suffix) : std::nullopt);
    if (!found) {
        return;
    }
    Slot& slot = *found;
    if (amount && slot.IsShowing() && slot.suffix == amount->suffix) {
        AddTo(slot, amount->value, amount->decimals);
        return;
    }
    slot.sum = amount ? amount->value : 0;
    slot.decimals = amount ? amount->decimals : 0;
    slot.count = 1;
    slot.suffix = amount ? amount->suffix : std::string();
    slot.start = Time::Now();
    Float(slot, std::move(text), 0);
}

void UIFloatingText::AddTo(Slot& slot, double value, int decimals) {
    slot.sum += value;
    slot.decimals = std::max(slot.decimals, decimals);
    ++slot.count;
    // It has risen already: it goes on from there, and fades a second after the last that joined it.
    const float age = std::min(0.5f, (Time::Now() - slot.restart) / LIFE_SECONDS);
    Float(slot, fmt::format("+{:.{}f}{}", slot.sum, slot.decimals, slot.suffix), age);
}

void UIFloatingText::Float(Slot& slot, std::string text, float fromAge) {
    ui::Label& label = *slot.label;
    const std::size_t index = static_cast<std::size_t>(&slot - _slots.data());
    const Vec2 place = PLACES[index] * SLOT + Vec2(0, TEXT_BOX.y * MOST_WEIGHT * (1 + POP) / 2);
    const float weight = std::min(1 + 0.1f * std::log2(static_cast<float>(slot.count)), MOST_WEIGHT);
    slot.restart = Time::Now();
    Tween::KillAll(&label);
    label.SetVisible(true);
    label.SetText(std::move(text));
    const auto pose = [&label, place, weight](float age) { PoseNumber(label, place, weight, age); };
    pose(fromAge);
    Tween::Value(&label, fromAge, 1.0f, LIFE_SECONDS * (1 - fromAge), pose)
        .Eased(Ease::Linear)
        .OnComplete(&label, [&label] { label.SetVisible(false); });
}

void UIFloatingText::ShowLevelUp(Color color, bool isMaxLevel) {
    Flash(*_levelUpText, Tr(isMaxLevel ? "TXT_GAME_SIZE_MAX" : "TXT_GAME_SIZE_UP"), color, 0.3f);
    Tween::Scale(*_levelUpText, 1, 0.3f).From(0.3f).Eased(Ease::OutBack);
}

void UIFloatingText::ShowKill(Color color, int count, int streak, int pts) {
    if (OptimizationHelper::IsEmphasizeKillsEnabled() && EmphasizeKillsController::Instance()) {
        EmphasizeKillsController::Instance()->Show(count, pts);
        return;
    }
    const std::string key = streak < SERIAL_KILL_STREAK
                                ? fmt::format("TXT_GAME_KILL_{}", std::max(streak - 1, 0))
                                : "TXT_GAME_SERIAL_KILL";
    Flash(*_killText, fmt::format("{} +{}", Tr(key), pts), color, 0.5f);
    Tween::Scale(*_killText, 1.2f, 0.2f).From(0.9f).Eased(Ease::OutBack);
}

} // namespace game

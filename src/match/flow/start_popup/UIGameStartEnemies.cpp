/*
 * Puts on a show of rivals picking boosters while the player shops. Each of the six items runs its
 * own Choose routine with random pauses and ends in Ready, either by itself or when the popup
 * calls it for the whole row. The picks appear as icons and are not stored.
 */
#include "match/flow/start_popup/UIGameStartEnemies.h"

#include "engine/core/Collections.h"
#include "match/core/boosters/BuffConfig.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr int SLOT_COUNT = 6;
// Seconds between a rival's steps.
constexpr float MINTIMEFORBUFFCHOOSE = 0.3f;
constexpr float MAXTIMEFORBUFFCHOOSE = 1;
// The chance of picking a first booster, and how much less likely each further one is.
constexpr float STARTBUFFRANDOMFORCE = 0.8f;
constexpr float DELTABUFFRANDOMFORCE = 0.3f;

Wait Ponder() {
    return RealSeconds(Random::Range(MINTIMEFORBUFFCHOOSE, MAXTIMEFORBUFFCHOOSE));
}

Sprite Mark(const theme::Tone& tone) {
    return Shape{.radius = FULLY_ROUND, .color = tone.base, .outline = 2, .outlineColor = WHITE};
}

void PopIn(SceneObject& object) {
    Tween::Scale(object, 1, 0.25f).From(0).Eased(Ease::OutBack);
}

} // namespace

void UIEnemyItem::Build() {
    theme::AddPatch(*this, "patch");
    _icon = theme::AddIcon(*this, "icon", Sprite::Ring(10, theme::GREY.base), 64).At(ui::TOP, {0, -4});
    _buffIcons = theme::AddRow(*this, "picks", -3).At(ui::BOTTOM, {0, 4}).Object();
    _readyMark = theme::AddIcon(*this, "ready", Mark(theme::GREY), 26).At(ui::TOP_RIGHT, {4, 6});
    _readyTick = theme::AddIcon(*_readyMark, "tick", Sprite::Icon(Figure::Clock), 16);
}

void UIEnemyItem::Initialize(const Sprite& icon, std::vector<BuffType> enableBuffs) {
    if (icon) {
        _icon->SetSprite(icon);
    }
    StartRoutine(Choose(std::move(enableBuffs)));
}

Routine UIEnemyItem::Choose(std::vector<BuffType> pool) {
    // The chances run 0.8, 0.5, 0.2 and then below zero, where the draw is sure to end the loop.
    // So there are three picks at most, and about one rival in five picks none.
    for (float chance = STARTBUFFRANDOMFORCE; !pool.empty(); chance -= DELTABUFFRANDOMFORCE) {
        co_await Ponder();
        if (Random::Value() >= chance) {
            break;
        }
        PopIn(theme::AddIcon(*_buffIcons, "pick", BuffsListConfig::Get(TakeRandom(pool))->Icon(), 25));
    }
    co_await Ponder();
    // Ready stops this item's routines, this one included, so no further step belongs after it.
    Ready();
}

void UIEnemyItem::Ready() {
    // Set on the first call, so that a rival who finished alone does not pop again when the popup
    // readies the row.
    if (std::exchange(_isReady, true)) {
        return;
    }
    // Without this, a rival who is cut short would go on adding icons after the tick.
    StopAllRoutines();
    _readyMark->SetSprite(Mark(theme::GREEN));
    _readyTick->SetSprite(Sprite::Icon(Figure::Check));
    PopIn(*_readyMark);
}

void UIGameStartEnemies::Build() {
    ui::Stack& row = theme::AddRow(*this, "row", 6);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        _items.emplace_back(row.Object().AddChild<UIEnemyItem>("rival" + std::to_string(i)).Sized(72, 96));
    }
}

void UIGameStartEnemies::Initialize(const SkinList& botSkins, const std::vector<BuffType>& enabledBuffs) {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // With four skins the last two slots keep their grey ring, and skins beyond the sixth are
        // not shown. The list is passed by value, so one rival's picks leave the others' choice
        // untouched.
        _items[i]->Initialize(i < botSkins.size() ? botSkins[i]->skinIcon : Sprite(), enabledBuffs);
    }
}

void UIGameStartEnemies::Ready() {
    for (const auto& item : _items) {
        item->Ready();
    }
}

} // namespace game

/*
 * Keeps a tag for each hole it is asked to name, made on first use, and finds it a free spot by
 * the hole's rim or hides it. ArrangePlayer and ArrangeRivals both go through TagOf, which finds
 * or makes the tag, and Place, which refreshes it, tries spots in a fixed order and adds the one
 * it takes to the caller's `taken`. That list is how names keep clear of each other, so the order
 * of calls decides who gets the better spot.
 */
#include "match/flow/hud/UIHoleNames.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/paint/SpriteRenderer.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/ports/MatchFlowPort.h"
#include "match/flow/hud/HoleOnScreen.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

constexpr float ICON_SIZE = 22;
/// Between a name and what it sits on, and from the screen's edges.
constexpr float GAP = 4;
/// A name that finds its place taken tries these steps of its own height, up and then down.
constexpr std::array STEPS{0.0f, 1.0f, -1.0f, 2.0f, -2.0f};

// Moves the area by the least shift that brings it inside: on each axis `low` is the smallest
// shift allowed and `high` the largest. With a screen from 4 to 536 and an area from -10 to 90
// they are 14 and 446, so it moves by 14. An area too big to fit has `high` below `low`, and then
// lines up with the screen's lower edge on that axis.
ui::Area Clamped(ui::Area area, const ui::Area& screen) {
    const Vec2 low = screen.min - area.min;
    const Vec2 high = screen.max - area.max;
    return area.Moved(glm::clamp(Vec2(0), low, glm::max(low, high)));
}

bool IsFree(const ui::Area& area, const std::vector<ui::Area>& taken) {
    return std::ranges::none_of(taken, [&](const ui::Area& other) { return other.Overlaps(area); });
}

} // namespace

// The reference points into `_tags`, so it holds only until another tag is added or any is erased.
UIHoleNames::Tag& UIHoleNames::TagOf(Hole& hole) {
    const auto known = std::ranges::find(_tags, &hole, [](const Tag& tag) { return tag.hole.Get(); });
    if (known != _tags.end()) {
        return *known;
    }
    ui::Stack& row = theme::AddRow(*this, "name", 3);
    row.GetRect().SetPivot(ui::BOTTOM);
    row.GetRect().SetAnchors(Vec2(0), Vec2(0));
    Tag tag{hole, row.GetRect()};
    tag.rank = theme::AddIcon(row, "rank", {}, ICON_SIZE);
    tag.name = theme::AddWorldText(row, "text", "", FONT_SIZE).Literal();
    tag.flag = theme::AddIcon(row, "flag", {}, ICON_SIZE);
    hole.SetNameDrawnInWorld(false);
    return _tags.emplace_back(std::move(tag));
}

void UIHoleNames::Refresh(Tag& tag) const {
    const Hole& hole = *tag.hole;
    // The text is set and measured only when the name has changed, not on each call.
    if (tag.name->Text() != hole.Pseudo()) {
        tag.name->SetText(hole.Pseudo());
        const Vec2 wanted = tag.name->PreferredSize();
        tag.name->Sized(std::min(wanted.x, WIDEST_NAME), wanted.y);
    }
    const Color color = hole.CurrentSkinParameters() ? hole.CurrentSkinParameters()->shadowColor : WHITE;
    tag.name->SetColor(theme::Legible(color));
    const auto& badge = hole.references.pseudoRankSprite;
    tag.rank->SetSprite(badge->sprite);
    tag.rank->SetVisible(badge->Object().IsActiveSelf() && badge->sprite);
    tag.flag->SetSprite(hole.Flag());
    tag.flag->SetVisible(MatchFlowPort::Get().IsImprovedMultiplayerEnabled() && hole.Flag());
}

std::optional<ui::Area> UIHoleNames::Place(Tag& tag, std::vector<ui::Area>& taken) const {
    const Camera* camera = Camera::Main();
    const auto shape = camera && !tag.hole->IsDead() ? HoleOnScreen::Of(*tag.hole, *camera) : std::nullopt;
    const ui::Area screen = ui::Area{Vec2(0), Vec2(Screen::Size())}.Grown(-GAP);
    // Out of sight, a hole is marked at the screen's edge instead.
    if (!shape || !screen.Contains(shape->rim.Center())) {
        tag.rect->SetVisible(false);
        return std::nullopt;
    }
    tag.rect->SetVisible(true);
    Refresh(tag);
    // Read after Refresh, which can change the name's width and which icons show.
    const Vec2 size = tag.rect->ScreenArea().Size();
    // Just over the rim, under the crown, as the crown expects; else over the crown; else under the hole.
    const float x = shape->rim.Center().x;
    const std::array middles{shape->rim.max.y + GAP + size.y / 2, shape->Top() + GAP + size.y / 2,
                             shape->rim.min.y - GAP - size.y / 2};
    for (const float middle : middles) {
        // A name 20 pixels high moves in steps of 24: 0, 24, -24, 48 and -48 from each middle,
        // fifteen tries at most. Clamping comes before the test, so a spot pushed in from the edge
        // is tested where it would really show.
        for (const float step : STEPS) {
            const ui::Area area =
                Clamped(ui::Area::Around({x, middle + step * (size.y + GAP)}, size), screen);
            if (IsFree(area, taken)) {
                tag.rect->SetScreenPosition({area.Center().x, area.min.y});
                // The claim reaches 2 pixels past the name on each side, which keeps later names
                // from touching it; the caller gets the bare area.
                taken.push_back(area.Grown(GAP / 2));
                return area;
            }
        }
    }
    tag.rect->SetVisible(false);
    return std::nullopt;
}

void UIHoleNames::HideAll() {
    for (const Tag& tag : _tags) {
        tag.rect->SetVisible(false);
    }
}

std::optional<ui::Area> UIHoleNames::ArrangePlayer(std::vector<ui::Area>& taken) {
    Hole* player = BaseGameManager::Instance ? BaseGameManager::Instance->CurrentHole() : nullptr;
    return player ? Place(TagOf(*player), taken) : std::nullopt;
}

void UIHoleNames::ArrangeRivals(std::vector<ui::Area>& taken) {
    if (!BaseGameManager::Instance) {
        return;
    }
    // A hole that is out of the match keeps its tag, unseen, in case it comes back.
    for (const Tag& tag : _tags) {
        // The player's tag is passed over, or this would hide what ArrangePlayer has just placed.
        if (tag.hole && !tag.hole->IsLocalPlayer()) {
            tag.rect->SetVisible(false);
        }
    }
    for (const Ref<Hole>& hole : BaseGameManager::Instance->CurrentHoles()) {
        if (hole && !hole->IsLocalPlayer()) {
            Place(TagOf(*hole), taken);
        }
    }
    // The row is destroyed while the entry still refers to it; after the erase nothing here could
    // reach it.
    std::erase_if(_tags, [](const Tag& tag) {
        if (!tag.hole && tag.rect) {
            tag.rect->Object().Destroy();
        }
        return !tag.hole;
    });
}

} // namespace game

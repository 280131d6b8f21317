#include "match/flow/hud/UIIndicator.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/components/MathUtils.h"
#include "foundation/localization/LocalizationManager.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObjectBehaviour.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

namespace {

/// The part of the screen that markers keep to.
constexpr Vec2 LOWEST{0.05f, 0.1f};
constexpr Vec2 HIGHEST{0.95f, 0.95f};
/// They also keep this far from the top, which the clock and the ranking fill.
constexpr float TOP_ROOM = 204;
constexpr float EDGE_MARGIN = 3;
/// Anything further behind the camera than this would be projected onto the wrong side.
constexpr float REACH_BEHIND_CAMERA = 15;
constexpr float SIZE = 40;
constexpr Vec2 LEAST_NAME_SIZE{SIZE, 20};
/// Between two markers, as a share of a name's height.
constexpr float NAME_GAP = 0.3f;
/// Where a marker's place is taken it tries these, in steps of its own size along the edge: far enough for
/// a side full of them.
constexpr auto SLIDES = [] {
    std::array<float, 25> slides{};
    for (std::size_t i = 1; i < slides.size(); ++i) {
        slides[i] = static_cast<float>((i + 1) / 2) * (i % 2 == 1 ? -1.0f : 1.0f);
    }
    return slides;
}();
/// A longer name ends in an ellipsis.
constexpr float WIDEST_NAME = 130;
constexpr float WEAK_OPPONENT_CYCLE_SECONDS = 0.6f;
constexpr Color CHEST_COLOR{1, 0.64f, 0.04f, 1};

Color WeakOpponentColor() {
    const float phase = glm::fract(Time::Now() / WEAK_OPPONENT_CYCLE_SECONDS);
    return Lerp(WHITE, theme::BLUE.dark, std::abs(2 * phase - 1));
}

} // namespace

void UIIndicator::Build() {
    Sized(SIZE).Hidden();
    _pointer = theme::AddRect(*this, "pointer");
    _arrowImage = theme::AddIcon(*_pointer, "arrow", {}, 34);
    _nameText = theme::AddWorldText(*this, "name", "", 16).Literal();
    // Even empty it takes room, so that an icon never seems to bear the name of a rival that it covers.
    _nameText->GetRect().SetMinSize(LEAST_NAME_SIZE);
    _badge = theme::AddImage(*this, "badge").Hidden();
    _icon = theme::AddIcon(*_badge, "icon", {}, 30);
    SetColor(WHITE);
}

void UIIndicator::SetName(std::string name) {
    _nameText->GetRect().SetFitsContent(ui::HORIZONTAL, true);
    _nameText->SetText(std::move(name));
    const float width = _nameText->PreferredSize().x;
    if (width > WIDEST_NAME) {
        _nameText->Wide(WIDEST_NAME);
    }
}

void UIIndicator::SetTarget(Hole& target) {
    _target = target;
    SetName(target.Pseudo());
    _mainColor = target.CurrentSkinParameters() ? target.CurrentSkinParameters()->mainColor : WHITE;
    SetColor(_mainColor);
}

void UIIndicator::SetTarget(std::string name, FallingObjectBehaviour& target) {
    _uniqueObjTarget = target.Object();
    SetName(std::move(name));
    ShowIcon(theme::Emoji("🎯"), theme::GOLD.light);
}

void UIIndicator::SetTarget(SceneObject& chest) {
    _eventTarget = chest;
    SetName(Tr("CHEST"));
    _nameText->SetColor(CHEST_COLOR);
}

void UIIndicator::SetPowerupTarget(SceneObject& powerup) {
    _uniqueObjTarget = powerup;
    ShowIcon(theme::Glyph(Figure::Bolt, theme::GOLD.light), theme::PURPLE.base);
}

void UIIndicator::ShowIcon(Sprite icon, Color color) {
    _arrowImage->SetSprite(theme::Glyph(Figure::Triangle, color));
    _arrowImage->Sized(20).At(0, 21);
    _badge->SetSprite(
        Shape{.radius = FULLY_ROUND, .color = color, .outline = 2.5f, .outlineColor = theme::NAVY});
    _badge->SetVisible(true);
    _icon->SetSprite(std::move(icon));
}

void UIIndicator::SetColor(Color color) {
    _nameText->SetColor(theme::Legible(color));
    _arrowImage->SetSprite(theme::Glyph(Figure::ArrowUp, color));
}

void UIIndicator::UpdatePosition() {
    if (_eventTarget) {
        UpdateEventTarget();
    } else if (_uniqueObjTarget) {
        UpdateObjectTarget();
    } else if (_target && !_target->IsDead()) {
        UpdateHoleTarget();
    } else {
        SetVisible(false);
    }
}

ui::Area UIIndicator::Footprint(bool withName) const {
    const ui::Area arrow = GetRect().ScreenArea();
    return withName && !_nameText->Text().empty() ? arrow.United(_nameText->GetRect().ScreenArea()) : arrow;
}

void UIIndicator::FindRoom(std::vector<ui::Area>& taken) {
    if (!Object().IsActiveSelf()) {
        return;
    }
    // Below the clock and the ranking, and a little in from the edges, which outlines reach past.
    const float pixels = static_cast<float>(Screen::Height()) / Object().Parent()->Get<ui::Rect>()->Height();
    const ui::Area screen{Vec2(EDGE_MARGIN * pixels),
                          Vec2(Screen::Size()) - Vec2(EDGE_MARGIN, TOP_ROOM - SIZE / 2) * pixels};
    const Vec2 edge = GetRect().AnchoredPosition();
    for (const bool withName : {true, false}) {
        _nameText->SetAlpha(withName ? 1 : 0);
        const float stride = glm::dot(Footprint(withName).Size(), _along) + NAME_GAP * SIZE;
        for (const float step : SLIDES) {
            GetRect().SetAnchoredPosition(edge + _along * step * stride);
            const ui::Area room = Footprint(withName);
            const bool isInside = room.Intersection(screen) == room;
            if (isInside &&
                std::ranges::none_of(taken, [&](const ui::Area& a) { return a.Overlaps(room); })) {
                taken.push_back(room.Grown(NAME_GAP * LEAST_NAME_SIZE.y / 2));
                return;
            }
        }
    }
    SetVisible(false);
}

void UIIndicator::UpdateHoleTarget() {
    UpdateToPosition(_target->Object().Position());
    const bool isWeak = _target->HoleMode() == HoleModeEnum::WeakOpponentMode;
    SetColor(isWeak ? Lerp(_mainColor, WeakOpponentColor(), 0.5f) : _mainColor);
}

void UIIndicator::UpdateObjectTarget() {
    // An object is given its behaviour as it starts, which can be after it was marked.
    const auto* behaviour = _uniqueObjTarget->Get<FallingObjectBehaviour>();
    if (behaviour && behaviour->IsDestroyed()) {
        _uniqueObjTarget = nullptr;
        SetVisible(false);
    } else {
        UpdateToPosition(_uniqueObjTarget->Position());
    }
}

void UIIndicator::UpdateEventTarget() {
    SetVisible(_eventTarget->Position().y >= SWALLOWED_CHEST_HEIGHT);
    PointAt(Camera::Main()->WorldToViewport(_eventTarget->Position()));
}

void UIIndicator::UpdateToPosition(Vec3 position) {
    const Camera& camera = *Camera::Main();
    position.z = std::max(position.z, camera.Object().Position().z - REACH_BEHIND_CAMERA);
    const Vec2 viewport = camera.WorldToViewport(position + UP * 0.1f);
    const bool isOffScreen = viewport != glm::clamp(viewport, 0.0f, 1.0f);
    SetVisible(isOffScreen);
    if (isOffScreen) {
        PointAt(viewport);
    }
}

void UIIndicator::PointAt(Vec2 viewport) {
    const float ceiling = 1 - TOP_ROOM / Object().Parent()->Get<ui::Rect>()->Height();
    const Vec2 anchor = glm::clamp(viewport, LOWEST, {HIGHEST.x, std::min(HIGHEST.y, ceiling)});
    GetRect().SetAnchors(anchor, anchor);
    GetRect().SetAnchoredPosition(Vec2(0));
    // On a side it slides up and down; on the bottom, across.
    const bool onSide = anchor.x <= LOWEST.x || anchor.x >= HIGHEST.x;
    _along = onSide ? Vec2(0, 1) : Vec2(1, 0);
    const float angle = MathUtils::Vector2ToAngle((viewport - ui::CENTER) * Vec2(Screen::Size()));
    _pointer->Object().SetLocalRotation(FromEuler({0, 0, angle}));

    // The name stays upright, on the side that has room for it.
    const Vec2 inward = (ui::CENTER - anchor) / (HIGHEST - LOWEST);
    const float overhang = std::max(_nameText->GetRect().Width() - SIZE, 0.0f);
    _nameText->GetRect().SetAnchoredPosition({inward.x * overhang, anchor.y > LOWEST.y ? -32 : 32});
}

} // namespace game

/*
 * Keeps the hole's place, size and score text, and mirrors them onto the match opening that does
 * the swallowing. This object's own transform is the source: Follow copies its position and
 * diameter to the opening after each move and again late in the frame. Size changes come through
 * SizeUp and OnSizeDown, which also save the scale that OnStart reads back. SetOpening has to come
 * before OnStart for the outline's first state to take effect.
 */
#include "endless/field/EndlessHole.h"

#include "endless/core/EndlessPrefs.h"
#include "endless/core/GameManager.h"
#include "endless/core/Utility.h"
#include "endless/field/FieldSettings.h"
#include "endless/upgrades/UpgradeManager.h"
#include "engine/motion/Tween.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "foundation/sound/SoundManager.h"
#include "match/core/hole/Hole.h"

#include <fmt/format.h>

namespace game::endless {

using namespace engine;

namespace {

/// The outline's ring, for a hole of diameter 1.
constexpr const char* OUTLINE_MODEL = "endless_outline";

} // namespace

float EndlessHole::Scale() const {
    // One axis stands for all, so the hole must be scaled evenly.
    return Object().LocalScale().x;
}

Vec3 EndlessHole::CurrentPosition() const {
    return Object().Position();
}

Vec3 EndlessHole::ForwardDirection() const {
    return Object().Forward();
}

// An opening 3 wide at scale one, under a world scale of 2, gives 6.
float EndlessHole::Diameter() const {
    // Under the level-up's pivot the world scale is what shows.
    return _diameter * Object().WorldScale().x;
}

Hole* EndlessHole::Opening() const {
    return _opening.Get();
}

void EndlessHole::SetOpening(Hole& opening, float diameterAtScaleOne) {
    _opening = opening;
    _diameter = diameterAtScaleOne;
    // As a child of the opening the outline moves along with it, so Follow sets only its scale.
    _outline = opening.Object().CreateChild("Outline");
    _outline->Add<ModelRenderer>(OUTLINE_MODEL, Material{.unlit = true, .castsShadow = false});
}

bool EndlessHole::IsOutlineShown() const {
    return _outline && _outline->IsActiveSelf();
}

void EndlessHole::OnStart() {
    if (Preferences::HasKey(keys::HOLE_SIZE)) {
        Object().SetLocalScale(Preferences::GetFloat(keys::HOLE_SIZE));
    }
    // The target starts at the restored scale, so it is valid before the first purchase.
    _targetScale = Scale();
    ShowOutline(Scale() < Field().outlineBelow);
    Follow();
}

void EndlessHole::OnLateUpdate() {
    Follow();
}

void EndlessHole::Follow() {
    if (!_opening) {
        return;
    }
    _opening->Object().SetPosition(Object().Position());
    const float diameter = Diameter();
    // The position is copied on each call, but the opening is resized only on a real change, which
    // spares the work while the hole merely moves.
    if (std::abs(diameter - _shownDiameter) > 0.0001f) {
        _shownDiameter = diameter;
        _opening->SetSize(diameter);
        if (_outline) {
            // The ring model is made for diameter 1, so the diameter itself is the scale; its
            // height stays as it is.
            _outline->SetLocalScale(Vec3(diameter, 1, diameter));
        }
    }
}

void EndlessHole::ShowOutline(bool shown) {
    if (_outline) {
        _outline->SetActive(shown);
    }
}

void EndlessHole::AddScore(int point) {
    const UpgradeManager* upgrades = UpgradeManager::Instance();
    // Widened before multiplying: 100000 points times 30000 is 3 billion, more than a 32-bit int
    // holds.
    const std::int64_t v = std::int64_t{point} * (upgrades ? upgrades->ValueLevel : 1);
    if (GameManager* manager = GameManager::Instance()) {
        manager->AddPoints(v);
    }
    scoreText.Fire(fmt::format("+{}<sprite name=Star>", Utility::ToShortString(v)));
}

void EndlessHole::AddCoin() {
    scoreText.Fire("+1<sprite name=Coin>");
}

void EndlessHole::AddGem() {
    scoreText.Fire("+1<sprite name=Gems>");
}

void EndlessHole::SizeUp(float factor) {
    // A purchase during the last one's growth starts from where that growth is going, so none is lost.
    const float s = _growth.IsActive() ? _targetScale : Scale();
    if (s > Field().outlineBelow) {
        ShowOutline(false);
    }
    // The factor is a share of the size: scale 2 with 0.1 becomes 2.2, and a second purchase
    // during that growth aims for 2.42.
    _targetScale = s + s * factor;
    // Two running tweens would both write the scale, and the older one could end on the smaller
    // size.
    _growth.Kill();
    _growth = Tween::Scale(Object(), _targetScale, GROW_SECONDS).Eased(Ease::OutBack).Unscaled();
    // The target is saved, not the scale on show, so quitting during the growth does not lose part
    // of the purchase.
    Preferences::SetFloat(keys::HOLE_SIZE, _targetScale);
}

void EndlessHole::OnSizeDown() {
    // Unlike SizeUp this changes no scale: the caller must have shrunk the object before, and the
    // result is only recorded here.
    _targetScale = Scale();
    if (Scale() < Field().outlineBelow) {
        ShowOutline(true);
    }
    Preferences::SetFloat(keys::HOLE_SIZE, Scale());
}

void EndlessHole::TranslatePosition(Vec3 translation) {
    Object().SetPosition(Object().Position() + translation);
    SoundManager::PlayMovingSound(glm::length(translation));
    // Called at once, so the opening does not lag behind the hole until the late update.
    Follow();
}

void EndlessHole::SetRotation(Quat rotation) {
    Object().SetRotation(rotation);
    if (_opening) {
        // Follow does not copy the rotation, so it has to be passed on here.
        _opening->SetRotation(rotation);
    }
}

} // namespace game::endless

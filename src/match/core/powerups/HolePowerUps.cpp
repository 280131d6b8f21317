/*
 * Creates the hole's power-ups as child objects, starts the one in force and keeps the icons of
 * the running ones centred. Shrink and magnet are also held in _fields, so that level changes and
 * hiding reach just those two. StartCurrent asks each power-up in turn, and Initialize itself
 * turns down a kind that is not in force.
 */
#include "match/core/powerups/HolePowerUps.h"

#include "engine/scene/SceneObject.h"
#include "match/core/hole/Hole.h"
#include "match/core/powerups/PowerUpBigger.h"
#include "match/core/powerups/PowerUpMagnet.h"
#include "match/core/powerups/PowerUpShrink.h"
#include "match/core/powerups/PowerUpSpeed.h"
#include "match/core/powerups/PowerupMoreTime.h"

namespace game {

using namespace engine;

namespace {

constexpr float ICON_SPACING = 1.5f;
constexpr float ICON_SPEED = 5;

} // namespace

void HolePowerUps::Build() {
    auto& shrink = Object().AddChild<PowerUpShrink>("Shrink");
    auto& magnet = Object().AddChild<PowerUpMagnet>("Magnet");
    _fields = {shrink, magnet};
    _all = {Object().AddChild<PowerUpBigger>("Bigger"), shrink, magnet,
            Object().AddChild<PowerUpSpeed>("Speed"), Object().AddChild<PowerupMoreTime>("MoreTime")};
    SetMinimumSize(Object().GetInParents<Hole>()->Level());
}

void HolePowerUps::StartCurrent() {
    for (const auto& powerUp : _all) {
        powerUp->Initialize();
    }
}

void HolePowerUps::SetMinimumSize(int level) {
    for (const auto& field : _fields) {
        field->SetMinimumSize(level);
    }
}

void HolePowerUps::HideFields() {
    for (const auto& field : _fields) {
        field->Hide();
    }
}

void HolePowerUps::OnLateUpdate() {
    const auto isRunning = [](const Ref<PowerUp>& powerUp) { return powerUp->IsRunning(); };
    // Centres the row on x = 0: three running icons go to -1.5, 0 and 1.5, two to -0.75 and 0.75.
    // When one stops, the rest slide to close the gap.
    float x = static_cast<float>(1 - std::ranges::count_if(_all, isRunning)) * ICON_SPACING / 2;
    for (const auto& powerUp : _all) {
        if (powerUp->IsRunning()) {
            powerUp->SlideIconTo(x, ICON_SPEED * Time::Delta());
            x += ICON_SPACING;
        }
    }
}

} // namespace game

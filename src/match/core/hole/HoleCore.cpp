/*
 * Each hole carries a small trigger that senses other holes' triggers, checks who is bigger and
 * how far apart they are, and passes both player ids to the match.
 */
#include "match/core/hole/HoleCore.h"

#include "engine/physics/Trigger.h"
#include "engine/scene/SceneObject.h"
#include "match/core/BaseGameManager.h"
#include "match/core/MatchLayers.h"
#include "match/core/hole/Hole.h"

namespace game {

using namespace engine;

void HoleCore::Build() {
    _hole = Object().GetInParents<Hole>();
    Object().SetTag(Tags::PIPE_CORE);
    Object().SetLayer(MatchLayers::Cores());
    auto& trigger = Object().Add<Trigger>(ColliderShape::Sphere(0.5f));
    trigger.Entered.Connect(this, &HoleCore::TestKill);
    // Stayed matters as much as Entered: cores touch long before one hole is inside the other.
    trigger.Stayed.Connect(this, &HoleCore::TestKill);
}

void HoleCore::TestKill(Collider& other) {
    const auto& match = BaseGameManager::Instance;
    if (!match || match->GameIsPaused || other.Object().Tag() != Tags::PIPE_CORE) {
        return;
    }
    const Hole* victim = other.Object().GetInParents<Hole>();
    if (!victim || victim->IsDead() || _hole->IsDead() || _hole->Size() <= victim->Size()) {
        return;
    }
    const float distance = glm::distance(_hole->Object().Position(), victim->Object().Position());
    // Circles nest when the distance is at most the difference of the radii: sizes 10 and 4 need 3
    // or less.
    if (distance <= _hole->Size() / 2 - victim->Size() / 2) {
        match->ProcessKill(_hole->PlayerId(), victim->PlayerId());
    }
}

} // namespace game

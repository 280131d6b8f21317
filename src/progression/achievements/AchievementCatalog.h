#pragma once

namespace engine {
class SceneObject;
}

namespace game {

/// Gives a scene its AchievementManager and every achievement of the game. Add it before whatever reports to
/// it.
void AddAchievements(engine::SceneObject& root);

} // namespace game

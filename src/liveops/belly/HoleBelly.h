#pragma once

#include "engine/core/Random.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace game {

class BellyFallItem;

/// The chamber under the home hole, and the copies of the last map's objects that tumble into it. While it
/// is enabled it steps the physics, which the home otherwise leaves alone.
class HoleBelly : public engine::Component {
public:
    /// Below the hole's mouth, in world units.
    static constexpr float FLOOR_DEPTH = 14;
    static constexpr float CHAMBER_RADIUS = 8;
    /// Every copy is scaled to this diagonal, so that a bus and a mug make the same pile.
    static constexpr float COPY_SIZE = 1.4f;

    static inline engine::Ref<HoleBelly> Instance;

    /// Starts the falls, unless they are running.
    void Initialize();
    void StopSpawning();
    /// Every copy under the spawn points.
    void DestroyFallingObjects();
    /// The chamber is only there while the camera flies through it: it would show below the diorama.
    void ShowChamber(bool shown);
    bool IsChamberShown() const;

    engine::SceneObject& GetSpawnPoint(const BellyFallItem& item);
    /// How many of the templates fall, for this fill of the belly.
    int GetFillTemplatesIndex(float fill) const;
    float GetDelayBetweenItems(const BellyFallItem& item) const;
    /// The belly models of the last map played among the home's maps, or of the first of them.
    std::vector<std::string> GetLevelTemplates() const;
    int CopiesFallen() const { return _copies; }

    std::vector<engine::Ref<engine::SceneObject>> spawnPoints;
    std::vector<std::string> currentLevelTemplates;

private:
    void Build() override;
    void OnCreate() override;
    void OnPhysicsTick() override;

    void BuildWalls(engine::SceneObject& chamber);
    void BuildSpawnPoints(engine::SceneObject& chamber);
    engine::Routine Fill();
    engine::Routine Drop(std::string model);
    BellyFallItem& MakeCopy(const std::string& model, int index);
    engine::SceneObject& CreateCopy(const std::string& model);

    engine::Ref<engine::SceneObject> _chamber;
    /// Its own, so that the time spent on the home never changes a match.
    engine::Generator _chance{7};
    int _copies = 0;
};

} // namespace game

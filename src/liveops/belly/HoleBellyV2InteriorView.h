#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Promise.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "liveops/belly/HoleBellyV2Scores.h"

#include <vector>

namespace game {

class HoleBellyV2ObjectView;

/// The chamber under the home hole where what past matches fed the belly lies piled up by map. The pile is
/// laid out at recorded places without bodies, each with a fixed collider of its recorded sphere; only the
/// newest slice is simulated as it tumbles in, and spending fill takes objects off the top.
class HoleBellyV2InteriorView : public engine::Component {
public:
    void SetEnabled(bool enabled);
    /// The pile of every slice, up to the one before the newest when that one is still to fall in.
    void SetFill(const std::vector<ConcreteScoreModel>& scores, bool hasPendingNewObjects);
    /// Drops the slice's objects from above; resolved a second later.
    engine::Promise FallInObjects(const ConcreteScoreModel* scoreModel);
    /// Takes away, from the top, every object that lies above the fill `progress`.
    engine::Promise DecreaseFillTo(float progress);

    /// 0 at the empty belly's height, 1 at the full one's, for a point in the chamber's space.
    static float GetFractionFromY(engine::Vec3 position);
    /// The largest side of every object, in units.
    static float ObjectSize();
    int ObjectCount() const { return static_cast<int>(_activeObjects.size()); }

private:
    void Build() override;
    void OnUpdate() override;

    void BuildChamber();
    void InstantiateObject(const ConcreteScoreModel& slice, engine::Vec3 position);
    void DropObject(const ConcreteScoreModel& slice, int index);
    void ClearObjects();
    void Unbury(float top);
    engine::Routine RemoveAbove(float progress, engine::Promise done);

    std::vector<engine::Ref<HoleBellyV2ObjectView>> _activeObjects;
    engine::Ref<engine::SceneObject> _pile;
    bool _initialized = false;
    bool _simulatePhysics = false;
};

} // namespace game

#pragma once

#include "endless/field/FieldSettings.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace game::endless {

/// One ring of the field: a round piece of ground with one kind of object, that of its level. It fills itself
/// when it starts: as a full disc of shown objects when it is `firstStage`, else as an annulus of hidden
/// ones.
class Stage final : public engine::Component {
public:
    /// Its objects may be pulled by the permanent magnet.
    bool IsActive() const { return active; }
    void SetActive(bool isActive) { active = isActive; }

    bool active = false;
    std::int32_t Level = 1;
    /// Filled as a full disc of visible objects, rather than an annulus of hidden ones.
    bool firstStage = false;
    float radius = 0;
    float outerRadius = 0;
    std::int32_t count = 0;
    /// What fills it, and the level it was made for, which gives its disc its tone: rings of earlier levels
    /// take the current level as theirs.
    FieldThing thing;
    std::int32_t thingLevel = 1;

    /// Shows every object of the ring, as it becomes the one being eaten.
    void EnableObjects();

private:
    void OnStart() override;
    void AddDisc();
    void Fill();
};

} // namespace game::endless

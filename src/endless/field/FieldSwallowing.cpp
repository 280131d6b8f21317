#include "endless/field/FieldSwallowing.h"

#include "endless/core/GameManager.h"
#include "endless/field/Collectable.h"
#include "match/core/hole/Hole.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game::endless {

void FieldSwallowing::OnUpdate() {
    const GameManager* manager = GameManager::Instance();
    GameIsPaused = manager && !manager->CanPlay;
}

void FieldSwallowing::RegisterFallingObject(FallingObject& fo) {
    if (fo.Behaviour()) {
        // Back on the field, as it was.
    } else if (fo.Object().Get<Collectable>()) {
        fo.AddBehaviour<DestroyableFallingObject>(*this);
    } else {
        fo.AddBehaviour<DeactivableFallingObject>(*this);
    }
    // Listed as a match lists its things, for whatever looks over the field (the driver's questions).
    AddFallingObject(*fo.Behaviour());
}

void FieldSwallowing::UnregisterFallingObject(FallingObject& fo) {
    RemoveFallingObject(fo.Behaviour());
}

} // namespace game::endless

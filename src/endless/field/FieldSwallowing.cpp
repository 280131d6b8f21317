#include "endless/field/FieldSwallowing.h"

#include "endless/field/Collectable.h"
#include "match/core/objects/FallingObject.h"
#include "match/core/objects/FallingObjectBehaviour.h"

namespace game::endless {

void FieldSwallowing::RegisterFallingObject(FallingObject& fo) {
    if (fo.Behaviour()) {
        return;
    }
    if (fo.Object().Get<Collectable>()) {
        fo.AddBehaviour<DestroyableFallingObject>(*this);
    } else {
        fo.AddBehaviour<DeactivableFallingObject>(*this);
    }
}

void FieldSwallowing::ProcessCapture(FallingObjectBehaviour& fob, int /*holeId*/) {
    if (!fob.Object().Get<Collectable>()) {
        droppedThrough.Fire(fob.FallingObject());
    }
}

} // namespace game::endless

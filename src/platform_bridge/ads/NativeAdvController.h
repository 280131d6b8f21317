#pragma once

#include "engine/scene/SingletonMB.h"
#include "foundation/ports/FoundationEvents.h"

namespace game {

/// Shows the game's own promotion square, `native`, whenever ServiceLocator asks for one as a native ad.
class NativeAdvController : public engine::SingletonMB<NativeAdvController> {
public:
    explicit NativeAdvController(engine::SceneObject& native) : _native(native) {}

    void Show() { _native->SetActive(true); }
    void Hide() { _native->SetActive(false); }

private:
    void OnCreate() override {
        FoundationEvents::NativeSquareRequested.Connect(this,
                                                        [this](bool shown) { shown ? Show() : Hide(); });
    }

    engine::Ref<engine::SceneObject> _native;
};

} // namespace game

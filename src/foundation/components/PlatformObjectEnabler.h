#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// Of the objects made for one kind of phone or the other, keeps the Android ones: the game plays as that.
class PlatformObjectEnabler : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    PlatformObjectEnabler(Objects iOSObjects, Objects androidObjects)
        : _iOSObjects(std::move(iOSObjects)), _androidObjects(std::move(androidObjects)) {}

private:
    void OnCreate() override {
        for (const auto& object : _iOSObjects) {
            object->SetActive(false);
        }
        for (const auto& object : _androidObjects) {
            object->SetActive(true);
        }
    }

    Objects _iOSObjects;
    Objects _androidObjects;
};

} // namespace game

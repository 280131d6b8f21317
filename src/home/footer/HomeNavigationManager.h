#pragma once

#include "engine/scene/Component.h"

namespace game {

class FooterController;

/// Opens, each time the home comes to the front, the one page that most needs to be seen: a rank's new
/// characters, then a map that can be bought, then a sticker pack, then the star road.
class HomeNavigationManager : public engine::Component {
public:
    explicit HomeNavigationManager(FooterController& footer) : _footer(footer) {}

    void Check();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Check(); }
    bool OpenPage();

    engine::Ref<FooterController> _footer;
};

/// Shows its objects exactly while the home is in front.
class ShowInHome : public engine::Component {
public:
    explicit ShowInHome(std::vector<engine::Ref<engine::SceneObject>> objects) : gos(std::move(objects)) {}

    void Check();

    std::vector<engine::Ref<engine::SceneObject>> gos;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game

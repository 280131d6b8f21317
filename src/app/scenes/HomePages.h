#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {
class SceneObject;
}

namespace game {

class FooterController;
class HomeManager;

/// What the home's features are added to. Each feature's builder adds its page, its tab's component and its
/// home buttons, and connects them.
struct HomePlaces {
    engine::SceneObject& root;
    HomeManager& home;
    /// The home's own canvas, behind the pages.
    engine::SceneObject& canvas;
    /// Columns of side buttons along the left and right edges, under the top bar (and the classic home's
    /// rank bar).
    engine::Ref<engine::ui::Stack> sideLeft;
    engine::Ref<engine::ui::Stack> sideRight;
    /// Only in the second home. It hides itself until one of its tabs has appeared.
    engine::Ref<FooterController> footer;
};

} // namespace game

#pragma once

#include "engine/render/Texture.h"
#include "match/core/maps/format/MapPlan.h"

namespace engine {
class Camera;
}

namespace tools {

/// Builds a map and takes pictures of it. It needs a window as large as SURFACE.
class MapPhotographer {
public:
    static constexpr engine::IVec2 SURFACE{1400, 1400};

    MapPhotographer(const game::MapPlan& plan, bool bigger, float heading);

    /// A span of 0 takes in all that is inside the wall.
    engine::Texture FromAbove(engine::Vec2 center, float span);
    engine::Texture AtLevels(engine::Vec2 place, const std::vector<int>& levels);
    engine::Texture FromSpawns();
    /// The four sides of the wall at that level, the hole against each: looking out above, looking in below.
    engine::Texture Edges(int level);
    engine::Texture Diorama();

private:
    engine::Texture MatchView(engine::Vec2 place, int level, engine::IVec2 size);
    engine::SceneObject& AddGuides() const;

    const game::MapPlan& _plan;
    bool _bigger;
    float _heading;
    engine::Ref<game::Map> _map;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::SceneObject> _hole;
};

} // namespace tools

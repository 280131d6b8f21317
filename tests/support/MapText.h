#pragma once

#include "match/core/maps/format/MapPlanner.h"

/// Plans a walled field of 100 by 100 with a spawn point in one corner. `layout` starts on the file's line 6;
/// after it, unindented lines may define blocks and kinds.
inline game::MapPlan PlanField(const std::string& layout, const std::string& id = "Test") {
    const std::string text =
        "map " + id +
        "\ninclude common.kinds\nlayout\n  wall rect 100 100 round 20\n  spawn Start at -30 -30\n" + layout;
    return game::MapPlanner::PlanLayout(engine::Outline::Parse(text, "test.map"));
}

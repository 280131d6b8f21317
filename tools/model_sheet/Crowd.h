#pragma once

#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"

namespace tools {

/// Fills a town-sized field with `count` of the models, the small ones most often, and prints what drawing it
/// costs as a hole of level 1, 10 and 20 would see it. Gives the three views side by side. Needs a window.
engine::Texture MeasureCrowd(const std::vector<engine::SharedModel>& models, int count);

} // namespace tools

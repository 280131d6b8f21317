/*
 * Gives the GLSL text of the programs that draw a PaintBatch.
 */
#pragma once

#include "engine/render/paint/PaintMesh.h"

#include <string>

namespace engine {

std::string PaintVertexShader();
std::string PaintFragmentShader(Shading shading, bool withExtras);

} // namespace engine

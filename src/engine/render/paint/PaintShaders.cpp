/*
 * Holds the GLSL for painting and joins it into whole shaders. A fragment shader is a page size,
 * the common helpers, one Shade function and one of two main functions, so each shading exists
 * with and without the extras. Shade returns a premultiplied colour, and main either writes it as
 * it is or dims, lights and clips it first.
 */
#include "engine/render/paint/PaintShaders.h"

#include "engine/render/paint/GlyphAtlas.h"

#include <fmt/format.h>

namespace engine {
namespace {

// The locations must match the attributes described in Painter.cpp. The surface values are passed
// flat, because they are equal at every corner of a polygon.
constexpr const char* VERTEX = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aPlace;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aForm;
layout(location = 5) in vec4 aRadii;
layout(location = 6) in vec2 aEdge;
layout(location = 7) in vec4 aSecondColor;
layout(location = 8) in vec4 aThirdColor;
uniform vec2 pixels;
out vec2 uv, place, pixel;
out vec4 color;
flat out vec4 form, radii, secondColor, thirdColor;
flat out vec2 edge;

void main() {
    gl_Position = aPosition;
    pixel = (aPosition.xy * 0.5 + 0.5) * pixels;
    uv = aUv;
    place = aPlace;
    color = aColor;
    form = aForm;
    radii = aRadii;
    edge = aEdge;
    secondColor = aSecondColor;
    thirdColor = aThirdColor;
}
)";

// Distances are negative inside. At one unit per pixel the four derivatives have length 1.414,
// which Footprint scales back to 1. Cover gives 0.5 on the edge itself and reaches 0 and 1 half a
// fade to either side.
constexpr const char* COMMON = R"(
in vec2 uv, place, pixel;
in vec4 color;
flat in vec4 form, radii, secondColor, thirdColor;
flat in vec2 edge;
uniform highp sampler2D image;
out vec4 result;

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

// The size of a pixel in the units of p.
float Footprint(vec2 p) { return 0.7071 * length(vec4(dFdx(p), dFdy(p))); }

// How much of a pixel lies inside an edge that it is d outside of.
float Cover(float d, float sharpness) {
    float t = Saturate(0.5 - d * sharpness);
    return t * t * (3.0 - 2.0 * t);
}

float BoxDistance(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
)";

constexpr const char* FLAT = "vec4 Shade() { return color; }";

// The radii go top left, top right, bottom right, bottom left, with y up. A ring of 4 keeps a
// point 2 deep, as max(-2, -2) is inside, and drops one 10 deep, as max(-10, 6) is outside. A
// solid box thus needs a ring at least twice its greatest depth.
constexpr const char* BOX = R"(
// uv: from the middle. form: half size, outline, lip. edge: ring, softness.
// secondColor: the outline's. thirdColor: the lip's.
vec4 Shade() {
    float sharpness = 1.0 / max(Footprint(uv), edge.y);
    vec2 side = uv.x < 0.0 ? radii.xw : radii.yz;
    float d = BoxDistance(uv, form.xy, uv.y > 0.0 ? side.x : side.y);
    d = max(d, -d - edge.x);

    vec2 lifted = vec2(uv.x, min(uv.y - form.w, 0.0));
    float belowFace = BoxDistance(lifted, form.xy, side.y);
    // The lip's edge meets the box's own at the sides, where it must not darken the rim.
    float lip = Saturate(0.5 + (belowFace + max(form.z, 0.0)) * sharpness) * Saturate((belowFace - d) * sharpness);
    vec4 fill = mix(color, thirdColor, form.w > 0.0 ? lip : 0.0);
    // A crisp edge fades over exactly one pixel, so that one on the pixel grid leaves no seam.
    float cover = edge.y > 0.0 ? Cover(d, sharpness) : Saturate(0.5 - d * sharpness);
    return mix(secondColor, fill, Saturate(0.5 - (d + form.z) * sharpness)) * cover;
}
)";

// The first factor ends the shape at its growth, the second empties it below the hollow's. With
// growths 3 and 1 a band between 1 and 3 texels outside the figure remains, so a solid figure
// needs a hollow growth far below zero.
constexpr const char* FIELD = R"(
// All in texels. form: growth, growth of the hollow, softness, the widest fade that the field has room for.
vec4 Shade() {
    float d = textureLod(image, uv / PAGE_SIZE, 0.0).r;
    float sharpness = 1.0 / min(max(1.3 * Footprint(uv), form.z), form.w);
    return color * (Cover(d - form.x, sharpness) * Saturate((d - form.y) * sharpness + 1.0));
}
)";

// The overlay is multiplied by the picture's alpha, so it does not colour what is transparent.
constexpr const char* IMAGE = R"(
// form: greyscale, mipmap levels of blur. secondColor: the overlay, not premultiplied.
vec4 Shade() {
    vec4 c = texture(image, uv, form.y - 0.5) * color;
    c.rgb = mix(c.rgb, vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), form.x);
    return vec4(mix(c.rgb, secondColor.rgb * c.a, secondColor.a), c.a);
}
)";

constexpr const char* PLAIN_MAIN = "void main() { result = Shade(); }";

// The sector test adds two coverages and a bias: with -1 both must be 1, with 0 one is enough. The
// shine starts and ends out of sight: the slanted coordinate reaches at most 1.35 and the band
// with its fade 0.345, together less than 1.8.
constexpr const char* EXTRAS_MAIN = R"(
uniform vec4 clip; // Middle and half size.
uniform float clipRadius;
uniform vec4 sector; // The inward normals of its two edges.
uniform float sectorBias; // -1 keeps what is inside both, 0 what is inside either, 1 everything.
uniform float shine;
uniform float opacity; // Colours are premultiplied, so at 0 they only add light.

void main() {
    vec4 c = Shade();
    float band = abs((place.x + 0.35 * place.y) - mix(-1.8, 1.8, shine));
    c.rgb = mix(c.rgb, vec3(c.a), shine > 0.0 ? 0.6 * Cover(band - 0.22, 4.0) : 0.0);

    vec2 inside = vec2(dot(place, sector.xy), dot(place, sector.zw));
    inside = clamp(0.5 + inside / max(Footprint(place), 1e-6), 0.0, 1.0);
    c *= Saturate(inside.x + inside.y + sectorBias);
    c.a *= opacity;
    result = c * Cover(BoxDistance(pixel - clip.xy, clip.zw, clipRadius), 0.8);
}
)";

/// By Shading.
constexpr const char* SHADINGS[] = {FLAT, BOX, FIELD, IMAGE};

} // namespace

std::string PaintVertexShader() {
    return VERTEX;
}

std::string PaintFragmentShader(Shading shading, bool withExtras) {
    // The order of SHADINGS must follow the enum. The pieces are passed as arguments, so their
    // braces are not read as placeholders, and the added .0 makes the page size a float.
    return fmt::format("const float PAGE_SIZE = {}.0;\n{}{}\n{}", GlyphAtlas::FIELD_PAGE_SIZE, COMMON,
                       SHADINGS[static_cast<int>(shading)], withExtras ? EXTRAS_MAIN : PLAIN_MAIN);
}

} // namespace engine

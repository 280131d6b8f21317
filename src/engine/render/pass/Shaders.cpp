/*
 * Holds the GLSL of the render passes, each function pairing a vertex stage with a fragment stage.
 * The mesh programs start from shared text that declares the camera, sun and fog uniforms, and the
 * full-screen ones share a vertex stage that needs no attributes. The attribute locations must
 * match those that MeshDrawer and Stage describe, and the uniform names those that Stage sets.
 */
#include "engine/render/pass/Shaders.h"

namespace engine::shaders {
namespace {

// The two counts are spliced in from the header, so the array size and the fan agree with what
// Stage sends. Darkened squares the light: at depth 0.5 a quarter of the colour is left, and the
// rest is ABYSS.
const std::string COMMON = "const int MAX_NEIGHBOURS = " + std::to_string(MAX_NEIGHBOURS) +
                           ";\nconst int PIT_SIDES = " + std::to_string(PIT_SIDES) + R"(;
const vec3 ABYSS = vec3(0.035, 0.025, 0.08);
uniform mat4 viewProjection;
uniform vec3 sunDirection;
uniform vec4 horizon;
// A plane: its distance from a point is how deep that lies in the fog, from 0 to 1.
uniform vec4 fog;

vec3 Darkened(vec3 color, float depth) {
    float light = 1.0 - clamp(depth, 0.0, 1.0);
    return mix(ABYSS, color, light * light);
}
)";

// Built from COMMON when the program starts, so it must stay below it in this file.
const std::string INSTANCED = COMMON + R"(
layout(location = 0) in vec3 position;
layout(location = 3) in mat4x3 pose;
)";

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3): one triangle that covers the
// viewport, across which place runs from 0 to 1. A depth of 1 puts it behind all that is solid.
const std::string FULL_SCREEN = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(place * 2.0 - 1.0, 1.0, 1.0);
})";

} // namespace

// Light is worked out at the vertices, and a flat colour comes from the last vertex of a triangle
// by GL's default, the one MeshBatcher::Merge tests. The cofactors keep normals right under uneven
// scaling and, unlike an inverse, exist for a flattened pose; the mirror factor undoes the sign
// they take from a reflection. Tinted colours are doubled, so a merged vertex stored at half value
// under a white tint comes back whole. A darkening of 0 makes the depth 0, which leaves the colour
// as it is.
gl::Program Models() {
    return {INSTANCED + R"(
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 colorAndTinted;
layout(location = 7) in vec3 tint;
layout(location = 8) in vec4 factor;
layout(location = 9) in vec3 edgeDarkeningUnlit;
uniform vec4 sun, skyLight, groundLight;
flat out vec4 color;
out vec2 fogAndDepth;

void main() {
    vec4 world = vec4(pose * vec4(position, 1.0), 1.0);
    gl_Position = viewProjection * world;
    fogAndDepth = vec2(dot(fog, world), (edgeDarkeningUnlit.x - world.y) * edgeDarkeningUnlit.y);

    mat3 cofactors = mat3(cross(pose[1], pose[2]), cross(pose[2], pose[0]), cross(pose[0], pose[1]));
    float mirror = dot(pose[0], cofactors[0]) < 0.0 ? -1.0 : 1.0;
    vec3 normal = normalize(cofactors * normalAndGlow.xyz * mirror + vec3(0.0, 1e-12, 0.0));
    // The sun reaches a little way round, so that even the shaded sides of a thing differ.
    float sunlit = dot(normal, -sunDirection);
    vec3 light = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) + sun.rgb * max(sunlit, sunlit * 0.15);
    light = mix(light, vec3(1.0), max(normalAndGlow.w, edgeDarkeningUnlit.z));
    vec3 paint = colorAndTinted.rgb * (colorAndTinted.a > 0.5 ? tint * 2.0 : vec3(1.0));
    color = vec4(min(paint * factor.rgb * light, 1.0), factor.a);
})",
            COMMON + R"(
flat in vec4 color;
in vec2 fogAndDepth;
out vec4 pixel;

void main() {
    vec3 seen = mix(Darkened(color.rgb, fogAndDepth.y), horizon.rgb, clamp(fogAndDepth.x, 0.0, 1.0));
    pixel = vec4(seen * color.a, color.a);
})"};
}

// Slides each vertex along the sunlight to the ground: with the sun at (0.6, -0.8, 0), a point 4
// above it moves 3 along x. The sun must point downward, which Shot::ShowsShadow checks. Stage
// multiplies the picture by the result, so fog fades it toward white, which changes nothing.
gl::Program Shadows() {
    return {INSTANCED + R"(
uniform float groundHeight;
uniform vec4 shadow;
flat out vec4 color;

void main() {
    vec3 world = pose * vec4(position, 1.0);
    world -= sunDirection * (max(world.y - groundHeight, 0.0) / sunDirection.y);
    world.y = groundHeight;
    gl_Position = viewProjection * vec4(world, 1.0);
    color = mix(shadow, vec4(1.0), clamp(dot(fog, vec4(world, 1.0)), 0.0, 1.0));
})",
            R"(
flat in vec4 color;
out vec4 pixel;
void main() { pixel = color; })"};
}

// Exit takes the far root where the sight crosses a circle, seen from above: from the centre of
// radius 5 with sight.xz = (0.6, 0) it gives 8.33, and 8.33 * 0.6 = 5. Neighbours are gone through
// twice, as one may be reached only by way of a later one, and the 0.999 keeps a hit on a rim from
// counting as inside it. Colour comes from the pit's own wall but depth from the farthest hit,
// held below 1. With no neighbours the loop never runs, so its remainder by 0 is not reached.
gl::Program Pit() {
    // The wall is found by following the line of sight from the disc until it leaves the last opening that it
    // passes under. So overlapping openings share one pit, and only the disc's own pixels are ever touched.
    return {COMMON + R"(
uniform vec4 disc;
out vec3 world;

void main() {
    int corner = gl_VertexID % 3;
    float angle = 6.2831853 * float((gl_VertexID / 3 + corner) % PIT_SIDES) / float(PIT_SIDES);
    world = disc.xyz + vec3(sin(angle), 0.0, cos(angle)) * (corner == 2 ? 0.0 : disc.w);
    gl_Position = viewProjection * vec4(world, 1.0);
})",
            COMMON + R"(
uniform vec4 disc, wall, lining, viewpoint;
uniform float darkDepth, liningDepth;
// Each is (x, dark depth, z, radius).
uniform vec4 neighbours[MAX_NEIGHBOURS];
uniform int neighbourCount;
in vec3 world;
out vec4 pixel;

float Exit(vec4 circle, vec3 sight) {
    vec2 from = world.xz - circle.xz;
    float a = max(dot(sight.xz, sight.xz), 1e-6);
    float b = dot(from, sight.xz);
    return max(sqrt(max(b * b - a * (dot(from, from) - circle.w * circle.w), 0.0)) - b, 0.0) / a;
}

void main() {
    vec3 sight = normalize(world * viewpoint.w - viewpoint.xyz);
    vec4 own = vec4(disc.x, darkDepth, disc.zw);
    vec3 wallHit = world + sight * Exit(own, sight);
    vec3 hit = wallHit;
    for (int i = 0; i < neighbourCount * 2; ++i) {
        vec4 other = neighbours[i % neighbourCount];
        if (distance(hit.xz, other.xz) < other.w * 0.999) {
            hit = world + sight * Exit(other, sight);
        }
    }
    // It looks as though its own wall were whole: through the gap where another pit runs into it, the far wall
    // lies so much deeper that it would show as a black slab. Only what falls in is seen as far as it is.
    float below = disc.y - wallHit.y;
    float depth = below / darkDepth;
    float sunlit = dot(wallHit.xz - disc.xz, sunDirection.xz) / disc.w;
    float strata = smoothstep(0.21, 0.29, abs(fract(depth * 5.0) - 0.5));
    vec3 paint = mix(wall.rgb, lining.rgb, below < liningDepth ? lining.a : 0.0);
    pixel = vec4(Darkened(paint * (0.85 + 0.4 * sunlit + 0.12 * strata), depth), 1.0);
    vec4 clip = viewProjection * vec4(hit, 1.0);
    gl_FragDepth = clamp(clip.z / clip.w * 0.5 + 0.5, 0.0, 0.999999);
})"};
}

// Dividing by fwidth makes an edge about a pixel wide at any size. The colour is multiplied by its
// cover, so under premultiplied blending an opacity of 0 adds light and hides nothing behind it.
gl::Program Effects() {
    return {R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 tint;
uniform mat4 viewProjection;
out vec2 place;
out vec4 color;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    place = corner;
    color = tint;
})",
            R"(
// As in ParticleShape.
const int DISC = 0, GLOW = 1, SQUARE = 2, STAR = 3, RING = 4;
uniform int shape;
uniform float opacity;
in vec2 place;
in vec4 color;
out vec4 pixel;

void main() {
    float radius = length(place);
    float inside = shape == STAR ? 1.0 - sqrt(abs(place.x)) - sqrt(abs(place.y))
                 : shape == RING ? min(1.0 - radius, radius - 0.82) : 1.0 - radius;
    float cover = clamp(inside / max(fwidth(inside), 1e-4), 0.0, 1.0);
    cover = shape == SQUARE ? 1.0 : shape == GLOW ? smoothstep(0.0, 1.0, inside) : cover;
    pixel = vec4(color.rgb, opacity) * (color.a * cover);
})"};
}

// Up to the skyline the colour is the plain horizon. With a skyline of 0.5, the two are mixed
// evenly at 0.75 of the height.
gl::Program Sky() {
    return {FULL_SCREEN, R"(
uniform vec4 horizon, zenith;
uniform float skyline;
in vec2 place;
out vec4 pixel;
void main() { pixel = mix(horizon, zenith, smoothstep(skyline, 1.0, place.y)); })"};
}

// A flip of 1 reads the picture upside down, as abs(1 - y), and 0 leaves it. The grey weights add
// up to 1, so white stays white.
gl::Program Picture() {
    return {FULL_SCREEN, R"(
uniform sampler2D picture;
uniform float greyscale, flip;
in vec2 place;
out vec4 pixel;

void main() {
    vec4 color = texture(picture, vec2(place.x, abs(flip - place.y)));
    pixel = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), greyscale), color.a);
})"};
}

} // namespace engine::shaders

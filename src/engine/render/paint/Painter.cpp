/*
 * Draws a list with OpenGL. Each call fills a new PaintMesh with all the items and then draws its
 * batches in order, uploading the triangles of one before the next. The atlas, the vertex layout,
 * the buffer and the programs live in Resources and are kept between calls.
 */
#include "engine/render/paint/Painter.h"

#include "engine/platform/Screen.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/paint/PaintShaders.h"
#include "engine/render/paint/Tessellator.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

void SetSector(const gl::Program& program, const std::optional<Fill>& fill) {
    // Up to half a turn the sector is where both half planes meet; beyond that it is everything in
    // either.
    program.Set("sectorBias", !fill ? 1.0f : fill->amount > 0.5f ? 0.0f : -1.0f);
    if (fill) {
        const float sweep = 2 * PI * fill->amount;
        const float from = glm::radians(fill->startAngle) - (fill->reversed ? sweep : 0);
        const float to = from + sweep;
        // Angles run clockwise from the top. An amount of 0.25 from 0 gives the normals (1, 0) and
        // (0, 1), which is the upper right quarter; reversed, the sweep ends at the start angle
        // and gives the upper left.
        program.Set("sector", Vec4(std::cos(from), -std::sin(from), -std::cos(to), std::sin(to)));
    }
}

void SetExtras(const gl::Program& program, const PaintExtras& extras, Vec2 pixels) {
    // The shader has no switch for the clip, so a missing one becomes a square too large to
    // matter.
    const Clip clip = extras.roundedClip.value_or(Clip{Rect::Around(Vec2(0), Vec2(1e6f))});
    const Vec2 half = clip.rect.Size() / 2.0f;
    program.Set("pixels", pixels);
    program.Set("clip", Vec4(clip.rect.Center(), half));
    // Limited to half the sides, as in TouchesRoundedCorner, so that both mean the same corners.
    program.Set("clipRadius", std::min({clip.radius, half.x, half.y}));
    program.Set("shine", extras.shine);
    program.Set("opacity", extras.additive ? 0.0f : 1.0f);
    SetSector(program, extras.radialFill);
}

} // namespace

struct Painter::Resources {
    void Upload(const std::vector<PaintVertex>& vertices) {
        // The surface is nested in the vertex, so the offsets of its members count from here. The
        // first number of each entry is a location in the vertex shader.
        constexpr std::size_t SURFACE = offsetof(PaintVertex, surface);
        if (layout.Bind()) {
            gl::VertexArray::Describe(
                buffer, sizeof(PaintVertex),
                {{0, 4, GL_FLOAT, offsetof(PaintVertex, position)},
                 {1, 2, GL_FLOAT, offsetof(PaintVertex, uv)},
                 {2, 2, GL_FLOAT, offsetof(PaintVertex, place)},
                 {3, 4, GL_UNSIGNED_BYTE, offsetof(PaintVertex, color)},
                 {4, 4, GL_FLOAT, SURFACE + offsetof(PaintSurface, form)},
                 {5, 4, GL_FLOAT, SURFACE + offsetof(PaintSurface, radii)},
                 {6, 2, GL_FLOAT, SURFACE + offsetof(PaintSurface, edge)},
                 {7, 4, GL_UNSIGNED_BYTE, SURFACE + offsetof(PaintSurface, secondColor)},
                 {8, 4, GL_UNSIGNED_BYTE, SURFACE + offsetof(PaintSurface, thirdColor)}});
        }
        buffer.Upload(vertices);
    }

    gl::Program& ProgramFor(Shading shading, bool withExtras) {
        // Built when first needed and then kept. The array has a place for each of the four
        // shadings, without and with extras.
        std::optional<gl::Program>& program = programs[static_cast<int>(shading)][withExtras];
        return program ? *program
                       : program.emplace(PaintVertexShader(), PaintFragmentShader(shading, withExtras));
    }

    void Draw(const PaintBatch& batch, Vec2 pixels) {
        // First, because binding a texture may paint it, and that may come through here.
        if (batch.texture) {
            batch.texture.Bind();
        }
        const bool withExtras = batch.extras != PaintExtras{};
        gl::Program& program = ProgramFor(batch.shading, withExtras);
        program.Use();
        // The plain main reads none of these uniforms, nor the pixel position that depends on the
        // size.
        if (withExtras) {
            SetExtras(program, batch.extras, pixels);
        }
        Upload(batch.triangles);
        gl::DrawTriangles(0, static_cast<int>(batch.triangles.size()));
    }

    GlyphAtlas atlas;
    gl::VertexArray layout;
    gl::Buffer buffer;
    std::optional<gl::Program> programs[4][2];
};

Painter::Painter() : _resources(std::make_unique<Resources>()) {}

// Defined here, where Resources is complete, because unique_ptr has to delete it.
Painter::~Painter() = default;

void Painter::DrawOnScreen(const DrawList& list) {
    const Vec2 size = Screen::Size();
    // One unit is one pixel, with (0, 0) at the bottom left.
    Mat4 projection = glm::ortho(0.0f, size.x, 0.0f, size.y);
    // Flattened, so that a card that turns about its own axis is not cut off in depth.
    projection[2][2] = 0;
    Draw(list, projection, size);
}

void Painter::Draw(const DrawList& list, const Mat4& projection, Vec2 pixels) {
    Resources& resources = *Get()._resources;
    PaintMesh mesh(projection, pixels);
    // Nothing may be drawn before the last item is in, since a later polygon can still join an
    // early batch.
    for (const DrawList::Item& item : list.Items()) {
        Tessellator::Add(item, resources.atlas, mesh);
    }
    for (const PaintBatch& batch : mesh.Batches()) {
        // A batch stays empty when its polygons were cut away entirely.
        if (!batch.triangles.empty()) {
            resources.Draw(batch, pixels);
        }
    }
}

} // namespace engine

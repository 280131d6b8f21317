#include "engine/render/pass/Stage.h"

#include "engine/platform/Screen.h"
#include "engine/render/Opening.h"
#include "engine/render/gl/State.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/paint/WorldPaint.h"

namespace engine {
namespace {

// The bits of the stencil.
constexpr GLint COVERED = 1;
constexpr GLint UNSHADED_GROUND = 2;
constexpr GLint OPENING = 4;
// The rest hold the rank of the stacked solid that drew the pixel, from 1 up.
constexpr int RANK_SHIFT = 3;
constexpr GLuint RANKS = 0xFF & ~((1u << RANK_SHIFT) - 1);
constexpr int HIGHEST_RANK = RANKS >> RANK_SHIFT;

Viewpoint ViewpointOf(const View& view) {
    return view.orthographic ? Viewpoint(-view.forward, 0) : Viewpoint(view.position, 1);
}

/// How far up the picture the level distance lies; 0 when it is not in it.
float SkylineOf(const View& view) {
    const Vec4 distance = view.viewProjection * Vec4(view.forward.x, 0, view.forward.z, 0);
    return std::abs(distance.y) < distance.w ? distance.y / distance.w / 2 + 0.5f : 0;
}

void Use(gl::Program& program, const Shot& shot) {
    const Atmosphere& air = shot.atmosphere;
    const Vec4 fog(shot.view.forward, shot.view.DepthOf(Vec3(0)) - air.fogStart);
    program.Use();
    program.Set("viewProjection", shot.view.viewProjection);
    program.Set("sunDirection", Normalized(air.sunDirection));
    program.Set("sun", air.sun);
    program.Set("skyLight", air.skyLight);
    program.Set("groundLight", air.groundLight);
    program.Set("horizon", air.horizon);
    program.Set("fog", fog / std::max(air.fogEnd - air.fogStart, 1.0f));
}

/// Draws only where the bits of `mask` are as in `value`.
void UseStencil(GLint value, GLuint mask, GLenum whereDrawn = GL_KEEP) {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, value, mask);
    glStencilOp(GL_KEEP, GL_KEEP, whereDrawn);
}

void UseSolidState() {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

/// Pulls a higher order toward the camera by a hair, so that ground in one plane does not flicker.
void UseOrder(int order) {
    gl::SetEnabled(GL_POLYGON_OFFSET_FILL, order != 0);
    glPolygonOffset(-0.05f * order, -4.0f * order);
}

Color BackgroundOf(const Shot& shot) {
    return shot.background.value_or(shot.atmosphere.horizon);
}

/// When the backdrop has been drawn apart, the scene is drawn over nothing and laid over it afterwards.
void Clear(const Shot& shot, bool overBackdrop) {
    const Color color = overBackdrop ? CLEAR : BackgroundOf(shot);
    UseSolidState();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClearStencil(shot.shadesBackground ? UNSHADED_GROUND : 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

std::vector<Vec4> NeighboursOf(const Shot::Pit& pit, std::span<const Shot::Pit> pits) {
    std::vector<Vec4> neighbours;
    for (const Shot::Pit& other : pits) {
        if (&other != &pit && glm::distance(other.center, pit.center) < other.radius + pit.radius &&
            std::ssize(neighbours) < shaders::MAX_NEIGHBOURS) {
            neighbours.emplace_back(other.center.x, other.darkDepth, other.center.z, other.radius);
        }
    }
    return neighbours;
}

} // namespace

void Stage::Draw(const Shot& shot, gl::Framebuffer& scratch, int samples, const Texture& target) {
    // A software renderer blends every sample of a backdrop that covers the screen, for nothing.
    const bool apart = samples > 1 && !target && shot.greyscale <= 0 && !shot.backdrop.empty();
    if (apart) {
        DrawBackdropApart(shot);
    }
    scratch.Begin(shot.view.size, samples);
    Clear(shot, apart);
    DrawPits(shot);
    DrawGround(shot);
    DrawShadows(shot);
    DrawSolids(shot);
    if (!apart) {
        DrawSky(shot);
        DrawVeils(shot, shot.backdrop);
    }
    DrawVeils(shot, shot.veils);
    Show(shot, scratch.Resolve(), target, apart);
}

void Stage::DrawBackdropApart(const Shot& shot) {
    BindScreen();
    const IVec2 corner = Screen::Origin();
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, Screen::Width(), Screen::Height());
    const Color color = BackgroundOf(shot);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky(shot);
    DrawVeils(shot, shot.backdrop);
}

void Stage::DrawQuads(const View& view, std::span<const EffectVertex> corners, ParticleShape shape,
                      bool additive) {
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < corners.size(); first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (_quads.array.Bind()) {
        gl::VertexArray::Describe(_quads.vertices, sizeof(EffectVertex),
                                  {{0, 3, GL_FLOAT, offsetof(EffectVertex, position)},
                                   {1, 2, GL_FLOAT, offsetof(EffectVertex, corner)},
                                   {2, 4, GL_FLOAT, offsetof(EffectVertex, color)}});
    }
    _quads.vertices.Upload(corners);
    _quads.indices.Upload(indices);
    _effects.Use();
    _effects.Set("viewProjection", view.viewProjection);
    _effects.Set("shape", static_cast<int>(shape));
    _effects.Set("opacity", additive ? 0.0f : 1.0f);
    gl::DrawIndexedTriangles(0, static_cast<int>(indices.size()));
}

void Stage::BindScreen() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(Screen::Origin().x, Screen::Origin().y, Screen::Width(), Screen::Height());
}

void Stage::DrawPits(const Shot& shot) {
    UseStencil(OPENING, 0, GL_REPLACE);
    // A world that is seen through an opening may be wider than the pit, whose wall must not hide it.
    glDepthMask(shot.inOpenings.Groups().empty());
    // Where two overlap, both find the same wall, and the later, of the higher order, must show.
    glDepthFunc(GL_ALWAYS);
    for (const Shot::Pit& pit : shot.pits) {
        const std::vector<Vec4> neighbours = NeighboursOf(pit, shot.pits);
        Use(_pit, shot);
        _pit.Set("viewpoint", ViewpointOf(shot.view));
        _pit.Set("disc", Vec4(pit.center, pit.radius));
        _pit.Set("wall", pit.wall);
        _pit.Set("lining", pit.lining);
        _pit.Set("liningDepth", Opening::LiningDepth(pit.radius));
        _pit.Set("darkDepth", pit.darkDepth);
        _pit.Set("neighbours", neighbours);
        _pit.Set("neighbourCount", static_cast<int>(neighbours.size()));
        DrawWithoutAttributes(3 * shaders::PIT_SIDES);
    }
}

void Stage::DrawGround(const Shot& shot) {
    Use(_models, shot);
    UseSolidState();
    UseStencil(UNSHADED_GROUND, OPENING, GL_REPLACE);
    // Passes only where neither bit is set, and sets the lower, so that each pixel is drawn once.
    glStencilFunc(GL_GREATER, UNSHADED_GROUND | COVERED, OPENING | COVERED);
    _meshes.Draw(shot.layeredGrounds, ViewpointOf(shot.view), MeshDrawer::Need::Looks, MeshDrawer::Faces::Up);
    UseStencil(UNSHADED_GROUND, OPENING, GL_REPLACE);
    for (const auto& [order, queue] : shot.grounds) {
        UseOrder(order);
        _meshes.Draw(queue, ViewpointOf(shot.view), MeshDrawer::Need::Looks, MeshDrawer::Faces::Up);
    }
    UseOrder(0);
}

void Stage::DrawShadows(const Shot& shot) {
    // The stencil alone says where they fall, so they lie on ground of any height and darken it only once.
    Use(_shadows, shot);
    _shadows.Set("shadow", shot.atmosphere.shadow.WithAlpha(1));
    _shadows.Set("groundHeight", shot.atmosphere.groundHeight);
    UseStencil(UNSHADED_GROUND, UNSHADED_GROUND, GL_ZERO);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    _meshes.Draw(shot.shadows, Viewpoint(-shot.atmosphere.sunDirection, 0), MeshDrawer::Need::ShapeOnly);
}

void Stage::DrawSolids(const Shot& shot) {
    Use(_models, shot);
    UseSolidState();
    _meshes.Draw(shot.solids, ViewpointOf(shot.view));
    UseStencil(OPENING, OPENING);
    _meshes.Draw(shot.inOpenings, ViewpointOf(shot.view));
    DrawStacked(shot);
}

void Stage::DrawStacked(const Shot& shot) {
    // The highest first, each marking what it drew with its rank so that no lower one draws there after it.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(RANKS);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    int rank = std::min(static_cast<int>(shot.stacked.size()), HIGHEST_RANK);
    for (const auto& [order, queue] : shot.stacked) {
        glStencilFunc(GL_GEQUAL, rank << RANK_SHIFT, RANKS);
        _meshes.Draw(queue, ViewpointOf(shot.view));
        rank = std::max(rank - 1, 1);
    }
    glStencilMask(0xFF);
    glDisable(GL_STENCIL_TEST);
}

void Stage::DrawSky(const Shot& shot) {
    if (shot.atmosphere.zenith && !shot.background) {
        gl::UseBlendedState(true);
        Use(_sky, shot);
        _sky.Set("skyline", SkylineOf(shot.view));
        _sky.Set("zenith", *shot.atmosphere.zenith);
        DrawWithoutAttributes(3);
    }
}

void Stage::DrawVeils(const Shot& shot, std::span<const Shot::Veil> veils) {
    // Flat things that follow one another share a list, which draws each kind of them at once wherever that
    // keeps the order of what overlaps.
    DrawList paints;
    bool paintsOnTop = false;
    const auto drawPaints = [&] {
        if (!paints.Items().empty()) {
            gl::UseBlendedState(!paintsOnTop);
            Painter::Draw(paints, shot.view.viewProjection, shot.view.size);
            paints.Clear();
        }
    };
    for (const Shot::Veil& veil : veils) {
        const auto* paint = dynamic_cast<const WorldPaint*>(veil.translucent);
        if (!paint || paint->IsOnTop() != paintsOnTop) {
            drawPaints();
        }
        if (paint) {
            paintsOnTop = paint->IsOnTop();
            paint->Paint(paints, shot.view);
        } else if (veil.translucent) {
            gl::UseBlendedState(!veil.translucent->IsOnTop());
            veil.translucent->Draw(shot.view);
        } else {
            DrawSeeThrough(shot, veil);
        }
    }
    drawPaints();
}

void Stage::DrawSeeThrough(const Shot& shot, const Shot::Veil& veil) {
    Use(_models, shot);
    gl::UseBlendedState(veil.surface != Surface::OnTop);
    glEnable(GL_CULL_FACE);
    if (veil.surface == Surface::Solid) {
        // Depth first, so that only the nearest face of each pixel is blended.
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        _meshes.Draw(*veil.mesh, {&veil.instance, 1});
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    } else if (veil.surface != Surface::OnTop) {
        UseStencil(veil.surface == Surface::InOpening ? OPENING : 0, OPENING);
        UseOrder(veil.order);
    }
    _meshes.Draw(*veil.mesh, {&veil.instance, 1});
    UseOrder(0);
}

void Stage::Show(const Shot& shot, const Texture& picture, const Texture& target, bool overBackdrop) {
    gl::UseBlendedState(false);
    const IVec2 size = picture.Size();
    if (!target && !overBackdrop && shot.greyscale <= 0 && shot.background.value_or(WHITE).a >= 1) {
        const IVec2 at = Screen::Origin();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, at.x, at.y, at.x + size.x, at.y + size.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        return;
    }
    if (target) {
        _target.Begin(target);
        glDisable(GL_BLEND);
    } else {
        BindScreen();
    }
    picture.Bind();
    _picture.Use();
    _picture.Set("greyscale", Clamp01(shot.greyscale));
    _picture.Set("flip", target ? 1.0f : 0.0f);
    DrawWithoutAttributes(3);
}

void Stage::DrawWithoutAttributes(int vertexCount) {
    _noAttributes.Bind();
    gl::DrawTriangles(0, vertexCount);
}

} // namespace engine

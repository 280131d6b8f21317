#pragma once

#include "engine/core/Service.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/pass/MeshDrawer.h"
#include "engine/render/pass/Shaders.h"
#include "engine/render/pass/Shot.h"

namespace engine {

/// A corner of a particle or a ribbon.
struct EffectVertex {
    Vec3 position;
    /// Where it lies on the shape, which reaches from -1 to 1.
    Vec2 corner;
    Color color;
};

/// Draws shots. The order is: openings, ground around them, shadows on that ground, solids, sky, veils.
/// A veil may have another shot drawn in the middle, into a framebuffer of its own.
class Stage : public Service<Stage> {
public:
    /// Draws into `target`, or onto the screen if that is empty, by way of `scratch`.
    void Draw(const Shot& shot, gl::Framebuffer& scratch, int samples, const Texture& target);
    /// For a Translucent: quads of four corners each.
    void DrawQuads(const View& view, std::span<const EffectVertex> corners, ParticleShape shape,
                   bool additive);

    /// Binds the window, with the viewport on the game's part of it.
    static void BindScreen();

private:
    void DrawPits(const Shot& shot);
    void DrawGround(const Shot& shot);
    void DrawShadows(const Shot& shot);
    void DrawSolids(const Shot& shot);
    void DrawStacked(const Shot& shot);
    void DrawSky(const Shot& shot);
    void DrawBackdropApart(const Shot& shot);
    void DrawVeils(const Shot& shot, std::span<const Shot::Veil> veils);
    void DrawSeeThrough(const Shot& shot, const Shot::Veil& veil);
    void Show(const Shot& shot, const Texture& picture, const Texture& target, bool overBackdrop);
    void DrawWithoutAttributes(int vertexCount);

    gl::Program _models = shaders::Models();
    gl::Program _shadows = shaders::Shadows();
    gl::Program _pit = shaders::Pit();
    gl::Program _effects = shaders::Effects();
    gl::Program _sky = shaders::Sky();
    gl::Program _picture = shaders::Picture();
    MeshDrawer _meshes;
    gl::VertexArray _noAttributes;
    MeshBuffers _quads;
    gl::TextureFramebuffer _target;
};

} // namespace engine

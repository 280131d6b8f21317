#include "engine/render/ModelPicture.h"

#include "engine/core/Static.h"
#include "engine/render/Opening.h"
#include "engine/render/gl/State.h"
#include "engine/render/model/Models.h"
#include "engine/render/model/Shapes.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/pass/Stage.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {
namespace {

constexpr int SAMPLES = 4;
/// With more items than this, their boxes stand in for their outlines.
constexpr std::size_t FEW_ITEMS = 32;

/// Copies of the outline in a ring make the die-cut edge: this many leave no notch at any width that suits.
constexpr int EDGE_COPIES = 24;
/// The shadow is rings of faint copies, each a little wider, which sum to a soft fall-off.
constexpr int SHADOW_RINGS = 4;
constexpr int SHADOW_COPIES = 12;

Static<std::map<std::pair<std::string, int>, Texture>> icons;

/// The box around everything, along the axes of a camera that is turned by `rotation`.
Bounds Measure(const ModelPicture& picture, Quat rotation) {
    const Mat4 toCamera = glm::mat4_cast(glm::conjugate(rotation));
    Face points;
    for (const ModelPicture::Item& item : picture.items) {
        const Mat4 pose = toCamera * item.pose;
        if (picture.items.size() > FEW_ITEMS) {
            const Bounds box = item.model->LocalBounds().Transformed(pose);
            points.insert(points.end(), {box.min, box.max});
            continue;
        }
        for (const Mesh::Vertex& vertex : item.model->GetMesh().vertices) {
            points.emplace_back(pose * Vec4(vertex.position, 1));
        }
    }
    for (Vec2 edge : shapes::Circle(picture.openingRadius, picture.openingRadius > 0 ? 16 : 0)) {
        points.emplace_back(toCamera * Vec4(edge.x, 0, edge.y, 1));
    }
    return BoundsOf({&points, 1});
}

View Frame(const ModelPicture& picture) {
    const Quat rotation = FromEuler({picture.pitch, picture.yaw, 0});
    const Bounds bounds = Measure(picture, rotation);
    const Vec3 size = glm::max(bounds.Size(), 0.01f);
    const float reach = glm::length(size);
    const Lens lens{.orthographicSize =
                        std::max(size.y, size.x * picture.size.y / picture.size.x) / 2 / picture.zoom,
                    .nearPlane = 0,
                    .farPlane = 4 * reach};
    return View(rotation * (bounds.Center() - FORWARD * reach), rotation, lens, picture.size);
}

/// In pixels, all round: what the edge and its shadow need beyond the models' outline.
float DieCutMargin(const ModelPicture::DieCut& cut) {
    return cut.edge + std::abs(cut.shadowDrop) + cut.shadowSpread;
}

void AddRing(DrawList& list, const Sprite& models, Vec2 centre, float radius, int copies,
             const Brush& brush) {
    const Vec2 size = models.NativeSize();
    for (int i = 0; i < copies; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(copies);
        const Vec2 corner = centre + radius * Vec2(std::cos(angle), std::sin(angle));
        list.Add(models, {corner, corner + size}, brush);
    }
}

DrawList DieCutList(const ModelPicture::DieCut& cut, const Texture& models) {
    const Sprite sprite = Sprite::FromTexture(models);
    DrawList list;
    // Each ring of the shadow is faint, so that where they all overlap, under the middle, it is darkest.
    const Brush shade{.tint = WHITE.WithAlpha(cut.shadowColor.a / SHADOW_RINGS),
                      .effects = {.overlay = cut.shadowColor.WithAlpha(1)}};
    for (int ring = 0; ring < SHADOW_RINGS; ++ring) {
        const float radius = cut.edge + cut.shadowSpread * static_cast<float>(ring) / (SHADOW_RINGS - 1);
        AddRing(list, sprite, {0, -cut.shadowDrop}, radius, SHADOW_COPIES, shade);
    }
    const Brush edge{.effects = {.overlay = cut.edgeColor}};
    AddRing(list, sprite, Vec2(0), cut.edge, EDGE_COPIES, edge);
    AddRing(list, sprite, Vec2(0), cut.edge / 2, EDGE_COPIES / 2, edge);
    list.Add(sprite, {Vec2(0), sprite.NativeSize()});
    return list;
}

void Photograph(const ModelPicture& picture, const Texture& target);

/// The models, shrunk to leave room, then drawn over their own outline grown in white and in shadow.
void PhotographDieCut(const ModelPicture& picture, const Texture& target) {
    ModelPicture inner = picture;
    inner.dieCut = {};
    inner.zoom *=
        1 - 2 * DieCutMargin(picture.dieCut) / static_cast<float>(glm::min(picture.size.x, picture.size.y));
    const Texture models = Texture::Target(picture.size);
    Photograph(inner, models);
    gl::TextureFramebuffer framebuffer;
    framebuffer.Begin(target);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    gl::UseBlendedState(false);
    // Upside down, because a texture's first row is its top.
    const Vec2 size(picture.size);
    Painter::Draw(DieCutList(picture.dieCut, models), glm::ortho(0.0f, size.x, size.y, 0.0f), size);
}

void Photograph(const ModelPicture& picture, const Texture& target) {
    if (picture.dieCut.edge > 0) {
        PhotographDieCut(picture, target);
        return;
    }
    Shot shot{Frame(picture), picture.atmosphere, picture.background};
    shot.atmosphere.sunDirection = FromYaw(picture.yaw) * picture.atmosphere.sunDirection;
    shot.atmosphere.fogStart = shot.atmosphere.fogEnd = 1e9f;
    shot.shadesBackground = picture.background.a >= 1;
    shot.AddPit({Vec3(0), picture.openingRadius, Opening::USUAL_WALL});
    for (const ModelPicture::Item& item : picture.items) {
        const int detail = Model::DetailFor(shot.view.PixelSizeAt(Vec3(0)) / glm::length(item.pose[0]) / 2);
        shot.Add(*item.model, picture.detail.value_or(detail), item.material, item.pose);
    }
    shot.SortVeils();
    gl::Framebuffer scratch;
    Stage::Get().Draw(shot, scratch, SAMPLES, target);
}

} // namespace

Texture ModelPicture::ToTexture() const {
    return Texture::PaintedOnDemand(size, std::bind_front(Photograph, *this));
}

void ModelPicture::PaintInto(const Texture& target) const {
    Photograph(*this, target);
}

Texture ModelPicture::Of(std::string_view modelName, int pixels) {
    Texture& icon = (*icons)[{std::string(modelName), pixels}];
    if (!icon) {
        icon = ModelPicture{.items = {{Models::Find(modelName)}}, .size = IVec2(pixels)}.ToTexture();
    }
    return icon;
}

} // namespace engine

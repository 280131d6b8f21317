#include "engine/render/ModelPicture.h"

#include "engine/core/Static.h"
#include "engine/render/Opening.h"
#include "engine/render/model/Models.h"
#include "engine/render/model/Shapes.h"
#include "engine/render/pass/Stage.h"

namespace engine {
namespace {

constexpr int SAMPLES = 4;
/// With more items than this, their boxes stand in for their outlines.
constexpr std::size_t FEW_ITEMS = 32;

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

void Photograph(const ModelPicture& picture, const Texture& target) {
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

#pragma once

#include "engine/core/Outline.h"
#include "engine/render/model/MeshBuilder.h"

namespace engine {

/// One shape of the model language, which can be made as coarse as a distant view allows.
class Primitive {
public:
    /// Takes the numbers that follow a shape's name. Nothing if the line starts with no such name.
    static std::optional<Primitive> Read(std::string_view name, Words& words);

    /// Takes the next word, with its numbers, if it is one that changes a shape.
    bool ReadOption(Words& words);
    /// For a view in which a pixel covers `pixelSize` of the shape; 0 gives it as written.
    std::vector<Face> Faces(float pixelSize) const;
    /// Whether it is sure to hide all that lies behind every one of its faces.
    bool IsConvex() const;
    /// A single face, as a window on a wall.
    bool IsFlat() const;

private:
    struct Kind;
    /// How a round shape is cut at some distance. It swells to make up for the area that its flats lose.
    struct Facets {
        int sides;
        float swell;
    };

    static std::span<const Kind> Kinds();

    float Number(std::size_t index, float fallback) const;
    std::vector<Vec2> Pairs(std::size_t first) const;
    Facets FacetsFor(float radius, float pixelSize) const;
    void Deform(std::vector<Face>& faces) const;

    std::vector<Face> Spun(std::vector<Vec2> profile, float pixelSize) const;
    std::vector<Face> Swept(std::span<const Vec2> loop, float radius, float pixelSize) const;
    std::vector<Face> Box(float pixelSize) const;
    std::vector<Face> Cylinder(float pixelSize) const;
    std::vector<Face> Cone(float pixelSize) const;
    std::vector<Face> Ball(float pixelSize) const;
    std::vector<Face> Dome(float pixelSize) const;
    std::vector<Face> Lathe(float pixelSize) const;
    std::vector<Face> Rod(float pixelSize) const;
    std::vector<Face> Torus(float pixelSize) const;
    std::vector<Face> Pipe(float pixelSize) const;
    std::vector<Face> Roof(float pixelSize) const;
    std::vector<Face> Wedge(float pixelSize) const;
    std::vector<Face> Star(float pixelSize) const;
    std::vector<Face> Prism(float pixelSize) const;
    std::vector<Face> Extrusion(float pixelSize) const;
    std::vector<Face> Profile(float pixelSize) const;
    std::vector<Face> Panel(float pixelSize) const;
    std::vector<Face> Tile(float pixelSize) const;
    std::vector<Face> Disc(float pixelSize) const;

    const Kind* _kind = nullptr;
    std::vector<float> _numbers;
    float _bevel = 0;
    float _arc = 360;
    /// 0 chooses by the radius.
    int _sides = 0;
    Vec2 _taper{1};
    Vec2 _lean{0};
};

} // namespace engine

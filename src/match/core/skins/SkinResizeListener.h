#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A part of a skin that grows with the hole.
class SkinResizeListener : public engine::Component {
public:
    /// 0 at the first level, 1 at the last; clamped to that range.
    virtual void OnSizeChanged(float ratio) = 0;
};

/// Stretches its object upward. The default sizes are the hole's diameters, which keeps a model in
/// proportion.
class SkinResizeTransform : public SkinResizeListener {
public:
    explicit SkinResizeTransform(float minSize = 2, float maxSize = 40)
        : _minSize(minSize), _maxSize(maxSize) {}

    void OnSizeChanged(float ratio) override;

private:
    float _minSize;
    float _maxSize;
};

/// For the lining of the pit, which is as deep as the opening's radius.
class SkinResizePipe final : public SkinResizeTransform {
public:
    SkinResizePipe() : SkinResizeTransform(1, 20) {}
};

/// Keeps its object on top of the rim.
class SkinResizeThickness final : public SkinResizeListener {
public:
    explicit SkinResizeThickness(float minY = 0.2f, float maxY = 2.6f) : _minY(minY), _maxY(maxY) {}

    void OnSizeChanged(float ratio) override;

private:
    float _minY;
    float _maxY;
};

/// Scales every particle emitter at or below its object.
class SkinResizeParticle final : public SkinResizeListener {
public:
    explicit SkinResizeParticle(float minSize = 1, float maxSize = 20)
        : _minSize(minSize), _maxSize(maxSize) {}

    void OnSizeChanged(float ratio) override;

private:
    float _minSize;
    float _maxSize;
};

} // namespace game

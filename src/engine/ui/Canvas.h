#pragma once

#include "engine/ui/Rect.h"

namespace engine::ui {

/// The root of some widgets. It covers the screen, and scales so that `referenceSize` units fit on it.
/// Below another canvas it is an ordinary rectangle that only lifts its subtree to its own sort order.
class Canvas final : public Placeable<Canvas> {
public:
    static constexpr Vec2 DEFAULT_REFERENCE_SIZE{540, 960};

    /// Higher orders are drawn later and are tapped first; equals go in the order they were made.
    explicit Canvas(int sortOrder = 0, Vec2 referenceSize = DEFAULT_REFERENCE_SIZE)
        : _sortOrder(sortOrder), _referenceSize(referenceSize) {}

    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }
    Vec2 ReferenceSize() const { return _referenceSize; }
    /// 0 keeps the reference width, 1 the reference height. With none, as at first, all of the reference size
    /// is on the screen whatever its shape.
    std::optional<float> Match() const { return _match; }
    void SetMatch(std::optional<float> match);

    bool IsRoot() const;
    /// Pixels a unit, were it a root.
    float ScaleFactor() const;
    /// Pixels a unit of a root canvas without a match, whose whole reference size is on the screen.
    static float FitScale(Vec2 referenceSize = DEFAULT_REFERENCE_SIZE);

private:
    void Build() override;
    void OnParentChanged() override { FitToScreen(); }
    void FitToScreen();

    int _sortOrder;
    Vec2 _referenceSize;
    std::optional<float> _match;
    bool _coversScreen = false;
};

/// Fades, or switches off the input of, its object and everything below it. At alpha 0 they neither take
/// taps nor stop them.
class CanvasGroup final : public Placeable<CanvasGroup> {
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(alpha) {}

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When not, widgets still stop taps but do not answer them.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// When not, taps pass through.
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }

    /// Whether every group on and above `object` is interactable.
    static bool AllowsInteraction(const SceneObject& object);

private:
    void CopyTo(SceneObject& clone) const override;

    float _alpha;
    bool _interactable = true;
    bool _blocksInput = true;
};

/// Cuts its object and everything below it, for the eye and for taps, to its upright rectangle.
class Mask final : public Placeable<Mask> {
public:
    explicit Mask(float cornerRadius = 0) : _cornerRadius(cornerRadius) {}

    float CornerRadius() const { return _cornerRadius; }

private:
    void CopyTo(SceneObject& clone) const override { clone.Add<Mask>(_cornerRadius); }

    float _cornerRadius;
};

} // namespace engine::ui

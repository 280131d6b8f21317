#pragma once

#include "engine/render/Roster.h"
#include "engine/render/View.h"

namespace engine {

/// Something in the world that draws itself after all that is solid, the farthest first: a label, a sprite,
/// particles. Cameras choose it by its object's layer.
class Translucent : public Roster<Translucent> {
public:
    /// Lower orders are drawn first, whatever their distance.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    /// Whether it shows through whatever stands in front of it.
    bool IsOnTop() const { return _onTop; }
    void SetOnTop(bool onTop) { _onTop = onTop; }
    /// Whether it lies behind everything else, like a sky that moves with the camera. A backdrop has no edges
    /// that multisampling would smooth, so it may be drawn once a pixel instead of once a sample.
    bool IsBackdrop() const { return _backdrop; }
    void SetBackdrop(bool backdrop) { _backdrop = backdrop; }

    /// In the world; for culling and sorting.
    virtual Sphere Extent() const = 0;
    /// GL is as gl::UseBlendedState leaves it. Must not change the game.
    virtual void Draw(const View& view) = 0;

protected:
    void CopySwitchesTo(Translucent& copy) const {
        copy._order = _order;
        copy._onTop = _onTop;
        copy._backdrop = _backdrop;
        copy.SetEnabled(IsEnabled());
    }

private:
    int _order = 0;
    bool _onTop = false;
    bool _backdrop = false;
};

} // namespace engine

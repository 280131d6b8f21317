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

    /// In the world; for culling and sorting.
    virtual Sphere Extent() const = 0;
    /// GL is as gl::UseBlendedState leaves it. Must not change the game.
    virtual void Draw(const View& view) = 0;

protected:
    void CopySwitchesTo(Translucent& copy) const {
        copy._order = _order;
        copy._onTop = _onTop;
        copy.SetEnabled(IsEnabled());
    }

private:
    int _order = 0;
    bool _onTop = false;
};

} // namespace engine

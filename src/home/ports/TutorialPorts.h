#pragma once

#include "engine/core/Port.h"

namespace engine::ui {
class Rect;
}

namespace game {

/// The endless mode's home button and its first-time overlay, which the home's own tutorials wait behind.
class EndlessModeTutorialPort : public engine::Port<EndlessModeTutorialPort> {
public:
    virtual bool IsShowing() const { return false; }
};

/// The hole's belly, which decides when its first-time overlay is due and where its hand points.
class HoleBellyTutorialPort : public engine::Port<HoleBellyTutorialPort> {
public:
    /// The belly is on, has filled past its first tier since a match of this run, and wants its overlay.
    virtual bool WantsTutorial() const { return false; }
    /// What the hand points at; none leaves the hand out.
    virtual engine::ui::Rect* Target() const { return nullptr; }
    /// Opens the belly, as its button on the home does.
    virtual void PressBellyButton() {}
};

} // namespace game

#pragma once

#include "engine/core/Port.h"

namespace game {

/// The rank road's characters popup, which the footer's Holes tab opens while the star road is off.
/// Without it the tab opens nothing.
class CharactersPopupPort : public engine::Port<CharactersPopupPort> {
public:
    /// From the footer: `dir` is the side the page comes in from.
    virtual void Open(int /*dir*/) {}
    /// From the footer: `dir` is the side the page leaves to.
    virtual void Hide(int /*dir*/) {}
};

} // namespace game

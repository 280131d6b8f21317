#pragma once

#include "engine/core/Port.h"

namespace game {

/// The quick cover shown while a match is started from a page over the home. Unconnected, nothing covers the
/// home, and the match loads behind the usual loading panel.
class FastLoadingScreenPort : public engine::Port<FastLoadingScreenPort> {
public:
    virtual void Show() {}
    /// For a start that the home refused after all.
    virtual void Hide() {}
};

} // namespace game

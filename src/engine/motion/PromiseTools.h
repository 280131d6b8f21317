#pragma once

#include "engine/motion/Promise.h"

namespace engine {
class SceneLoad;
}

/// Promises that wait for something. Those with a `context` wait in a routine of that component, and stay
/// pending for good if it is destroyed or its object is switched off.
namespace engine::PromiseTools {

/// Already resolved for a duration of 0 or less.
Promise Duration(float duration, bool scaledTime);
/// Tested at once, then once a frame.
Promise WaitUntil(Component& context, std::function<bool()> condition);
Promise WaitFrame(Component& context);
Promise WaitFrames(Component& context, int frames);
/// Starts `routine`; resolved when it ends.
Promise Run(Component& context, Routine routine);
/// Resolved when the scene has been loaded.
Promise GetPromise(SceneLoad& load);

} // namespace engine::PromiseTools

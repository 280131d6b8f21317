#pragma once

#include "engine/core/Math.h"

#include <functional>

namespace engine {
class SceneObject;
}

/// What the desktop draws where a phone would show an ad or a web page. Each is a canvas of its own that lies
/// over the whole game and survives scene loads, until its object is destroyed.
namespace game::placeholders {

enum class FullScreenKind { Video, BrokenVideo, Interstitial };

struct FullScreenAd {
    engine::SceneObject& object;
    /// Takes 0..1. Nothing here moves by itself, because the game's clocks stand still meanwhile.
    std::function<void(float)> setProgress;
};

FullScreenAd ShowFullScreenAd(FullScreenKind kind, std::function<void()> onDismiss);

// These two let taps through, so that they can never lock the player in.
engine::SceneObject& ShowBanner();
/// In the window's pixels from its top left, the bars beside the picture included.
engine::SceneObject& ShowSquare(engine::Vec2 corner, engine::Vec2 size);

struct Page {
    const char* emoji;
    /// Its phrases are this key with "_TITLE" and with "_TEXT".
    const char* key;
};

/// It goes by its close button.
engine::SceneObject& ShowPage(const Page& page);

} // namespace game::placeholders

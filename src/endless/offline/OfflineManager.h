#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace game::endless {

/// Stars earned while the scene was closed, offered once on return, doubled for a video.
class OfflineManager final : public engine::Component {
public:
    std::int32_t points = 0;

    void SetTime();
    void OpenPanel();
    void ClosePanel();
    void Claim(bool doubled);
};

} // namespace game::endless

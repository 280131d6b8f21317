#pragma once

#include "drive/Command.h"

#include <functional>

namespace game::drive {

/// What the frames since the last report cost.
class FrameStats {
public:
    void TimeUpdate(const std::function<void()>& update);
    /// Counts until GL has really finished.
    void TimeDraw(const std::function<void()>& draw);
    /// Reports, and starts afresh.
    Json Take();

private:
    std::vector<float> _updateMs;
    std::vector<float> _drawMs;
    /// A frame's update and its draw together.
    std::vector<float> _frameMs;
    bool _frameDrawn = false;
    int _mostDrawCalls = 0;
    int _mostTriangles = 0;
};

} // namespace game::drive

/*
 * Times updates and draws, and reports them with peak draw counts and resident memory as JSON.
 * TimeUpdate opens a frame and the first TimeDraw after it adds its own time to that frame; Take
 * summarizes the samples and resets everything.
 */
#include "drive/FrameStats.h"

#include "engine/core/Files.h"
#include "engine/core/Parse.h"
#include "engine/render/Renderer.h"

#include <numeric>
#include <unistd.h>

namespace game::drive {
namespace {

float MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

Json Summarize(std::vector<float> samples) {
    // A single zero stands in for no samples, so that the mean and the lookups below stay defined.
    if (samples.empty()) {
        samples.push_back(0);
    }
    std::ranges::sort(samples);
    const double mean =
        std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    return {{"mean", Rounded(mean)},
            {"p99", Rounded(samples[samples.size() * 99 / 100])},
            {"max", Rounded(samples.back())}};
}

double ResidentMegabytes() {
    const auto pages = engine::Split(engine::ReadFile("/proc/self/statm").value_or(""), ' ');
    // The second field of statm counts resident pages; if it can't be read, the result is 0.
    const double resident = pages.size() > 1 ? engine::ParseDouble(pages[1]).value_or(0) : 0;
    return Rounded(resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20));
}

} // namespace

void FrameStats::TimeUpdate(const std::function<void()>& update) {
    _updateMs.push_back(MillisecondsOf(update));
    _frameMs.push_back(_updateMs.back());
    _frameDrawn = false;
}

void FrameStats::TimeDraw(const std::function<void()>& draw) {
    _drawMs.push_back(MillisecondsOf([&] {
        draw();
        engine::Renderer::Finish();
    }));
    // Only the first draw after an update counts: an update of 4 ms with draws of 6 and 5 makes a
    // frame of 10. A draw before any update has no frame to join.
    if (!_frameMs.empty() && !std::exchange(_frameDrawn, true)) {
        _frameMs.back() += _drawMs.back();
    }
    const engine::DrawStatistics drawn = engine::Renderer::Statistics();
    _mostDrawCalls = std::max(_mostDrawCalls, drawn.drawCalls);
    _mostTriangles = std::max(_mostTriangles, drawn.triangles);
}

Json FrameStats::Take() {
    const FrameStats taken = std::exchange(*this, {});
    return {
        {"frames", taken._updateMs.size()},    {"update_ms", Summarize(taken._updateMs)},
        {"draw_ms", Summarize(taken._drawMs)}, {"frame_ms", Summarize(taken._frameMs)},
        {"draw_calls", taken._mostDrawCalls},  {"triangles", taken._mostTriangles},
        {"rss_mb", ResidentMegabytes()},
    };
}

} // namespace game::drive

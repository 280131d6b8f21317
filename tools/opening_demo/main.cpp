/*
 * Plays the Playground in one of three ways: timed without a window, played offscreen for
 * screenshots, or live in a window. The first two advance the game by a fixed step through Play,
 * so the game time covered doesn't depend on the machine's speed, while the live window passes its
 * own frame times. --measure takes precedence over --shot.
 */
#include "ToolMain.h"
#include "opening_demo/Playground.h"

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

#include <ctime>
#include <numeric>

using namespace engine;

namespace {

// The step of game time for measured and photographed runs.
constexpr double FRAME_SECONDS = 1.0 / 60;

struct Options {
    tools::PlaygroundOptions playground;
    std::pair<int, int> size{540, 960};
    std::filesystem::path shot;
    double after = 2;
    int shots = 1;
    double every = 0.1;
    bool measure = false;
};

// The ranges protect later code as well: at least one hole gives the Playground's camera something
// to follow, and at least one thing keeps its field from shrinking to nothing.
void Declare(CLI::App& program, Options& options) {
    program.add_option("--size", options.size, "WxH, in pixels")->delimiter('x')->check(CLI::Range(64, 8192));
    program.add_option("--level", options.playground.level, "The holes' first level")
        ->check(CLI::Range(1, 20));
    program.add_option("--holes", options.playground.holes, "How many")->check(CLI::Range(1, 50));
    program.add_option("--things", options.playground.things, "About how many")->check(CLI::Range(1, 50000));
    program.add_option("--only", options.playground.model, "Drive under one model, on an empty field");
    program.add_option("--shot", options.shot, "Write this PNG instead of opening a window");
    program.add_option("--after", options.after, "Seconds to play before the shot, or to measure");
    program.add_option("--shots", options.shots, "Write so many, numbered");
    program.add_option("--every", options.every, "Seconds between them");
    program.add_flag("--measure", options.measure, "Draw nothing, and print what a frame costs");
    program.add_flag("--keys", options.playground.keys,
                     "Steer the first hole with the arrow keys; P and M change its level");
}

/// Gives the processor time of each frame, in milliseconds.
std::vector<double> Play(Application& application, double seconds) {
    // Rounds to whole frames but plays at least one: 2 seconds gives 120, 0.1 gives 6 and 0 gives
    // 1. Callers rely on the result not being empty.
    std::vector<double> costs(std::max(std::lround(seconds / FRAME_SECONDS), 1L));
    for (double& cost : costs) {
        const std::clock_t start = std::clock();
        application.Frame(FRAME_SECONDS);
        cost = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    }
    return costs;
}

void Measure(Application& application, const tools::Playground& playground, double seconds) {
    // The first frame is played alone, so that the cost of building the scene stays out of the
    // mean and the maximum.
    const double building = Play(application, FRAME_SECONDS).front();
    std::vector<double> costs = Play(application, seconds);
    // Sorted, the costs give percentiles by index: of 120, the p99 is number 118 counting from 0,
    // the second highest.
    std::ranges::sort(costs);
    fmt::print("built in {:.0f} ms; {} swallowed; ms a frame: mean {:.2f}, p99 {:.2f}, max {:.2f}\n",
               building, playground.Captures(), std::reduce(costs.begin(), costs.end()) / costs.size(),
               costs[costs.size() * 99 / 100], costs.back());
}

void Shoot(Application& application, const Options& options) {
    for (int i = 0; i < options.shots; ++i) {
        // --after applies only before the first shot; later ones are --every apart. Frames in
        // between are played but not drawn.
        Play(application, i == 0 ? options.after : options.every);
        application.Draw();
        std::filesystem::path file = options.shot;
        if (options.shots > 1) {
            // With three shots, 'demo.png' becomes demo-00.png, demo-01.png and demo-02.png. A
            // single shot keeps the name as given.
            file.replace_filename(fmt::format("{}-{:02}.png", file.stem().string(), i));
        }
        if (const std::error_code error = Renderer::SaveScreenshot(file)) {
            throw std::system_error(error, file.string());
        }
    }
}

void Run(const Options& options) {
    const IVec2 size(options.size.first, options.size.second);
    // Stays empty when measuring. It is declared before the workbench so that it is destroyed
    // after it.
    std::optional<Window> window;
    if (!options.measure) {
        window.emplace(WindowSettings{.title = "Opening", .size = size, .offscreen = !options.shot.empty()});
    }
    tools::Workbench workbench(size);
    Application& application = workbench.application;
    const auto& playground = World::Create("Playground").Add<tools::Playground>(options.playground);
    if (options.measure) {
        Measure(application, playground, options.after);
    } else if (!options.shot.empty()) {
        Shoot(application, options);
    } else {
        window->Run([&](double seconds) {
            application.Frame(seconds);
            application.Draw();
        });
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App program("Things tip into moving, growing holes.");
    Declare(program, options);
    return tools::RunTool(program, argc, argv, [&] {
        Run(options);
        return 0;
    });
}

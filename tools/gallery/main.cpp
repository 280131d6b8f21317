/*
 * Shows the gallery's pages in a window, or writes one of them to a PNG. The command line picks
 * the page, the size and the mode; Show then opens the window and gives a Book the page to build.
 * In a window, Tab makes the Book destroy its canvas and build the next page, while a shot runs a
 * second of frames, saves the picture and ends.
 */
#include "ToolMain.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "gallery/Pages.h"
#include "ui_toolkit/theme/Containers.h"

namespace {

using namespace engine;
using namespace game::gallery;

// The order counts: it sets the numbers that --page takes and the way Tab goes.
constexpr std::array PAGES{
    BuildWidgetsPage, BuildPopupPage, BuildShopPage, BuildRankingPage, BuildTextPage, BuildKitPage,
};
constexpr int PAGE_COUNT = PAGES.size();

/// Shows one page at a time; Tab turns to the next.
class Book : public Component {
public:
    explicit Book(int page) : _page(page) {}

private:
    void Build() override {
        // Everything on a page hangs under this canvas, so destroying it clears the page.
        _canvas = game::theme::AddCanvas(Object(), "canvas").Object();
        PAGES[_page](*_canvas);
    }

    void OnUpdate() override {
        if (Input::WasKeyPressed(Key::Tab)) {
            // Wraps round: after index 5, the last, comes 0.
            _page = (_page + 1) % PAGE_COUNT;
            _canvas->Destroy();
            // Lasts to the end of the block, and so spans the whole Build.
            const Assembly assembly;
            Build();
        }
    }

    int _page;
    Ref<SceneObject> _canvas;
};

void SaveShot(Application& application, const std::string& file) {
    constexpr int FRAMES_A_SECOND = 60;
    // Long enough for everything to have arrived.
    for (int frame = 0; frame < FRAMES_A_SECOND; ++frame) {
        // Sixty steps of 1/60 make one second of game time, however long they take to run.
        application.Frame(1.0 / FRAMES_A_SECOND);
    }
    application.Draw();
    if (const std::error_code error = Renderer::SaveScreenshot(file)) {
        throw std::system_error(error, file);
    }
}

void Show(int page, IVec2 size, const std::string& shot) {
    Window window(
        {.title = "Gulptown gallery: Tab turns the page", .size = size, .offscreen = !shot.empty()});
    tools::Workbench workbench(window.SurfaceSize());
    Application& application = workbench.application;
    World::Create("gallery").Add<Book>(page);
    if (!shot.empty()) {
        SaveShot(application, shot);
        return;
    }
    window.Run([&](double seconds) {
        application.Frame(seconds);
        application.Draw();
    });
}

} // namespace

int main(int argc, char** argv) {
    int page = 1;
    std::array size{540, 960};
    std::string shot;
    CLI::App cli("Shows the theme and the widget kit.");
    cli.add_option("--page", page, "The page to start on")->check(CLI::Range(1, PAGE_COUNT));
    cli.add_option("--size", size, "In pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(64, 8192));
    cli.add_option("--shot", shot, "Write a PNG instead of opening a window")->type_name("FILE");
    return tools::RunTool(cli, argc, argv, [&] {
        // Pages count from 1 on the command line and from 0 in PAGES.
        Show(page - 1, {size[0], size[1]}, shot);
        return 0;
    });
}

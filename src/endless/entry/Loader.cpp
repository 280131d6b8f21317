/*
 * Swaps between the home and endless scenes behind a full-screen cover. Both directions go through
 * Cover, which fades in, runs the swap it was given, holds briefly and then calls Uncover. One
 * flag spans that whole path and turns away further requests until the cover has gone. The home's
 * persistent canvases are gathered once at start, then switched off and on with the scenes.
 */
#include "endless/entry/Loader.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/localization/LocalizationManager.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/screen/DontDestroyCanvas.h"
#include "foundation/state/GameStateController.h"
#include "ui_toolkit/theme/Theme.h"

namespace game::endless {

using namespace engine;

namespace {

// Seconds, all on the unscaled clock: the way back may start while the win panel holds game time.
constexpr float FADE_IN = 0.3f;
constexpr float HOLD = 0.2f;
constexpr float FADE_OUT = 0.1f;

} // namespace

Loader& Loader::Get() {
    if (Loader* loader = Instance()) {
        return *loader;
    }
    // The persistent scene outlives the load that this object itself starts; as a child of the
    // home it would go with it, fade and callbacks included.
    return World::PersistentScene().Root().AddChild<Loader>("EndlessLoader");
}

void Loader::Build() {
    ui::Canvas& canvas = theme::AddCanvas(Object(), "loading", theme::COVER_ORDER);
    ui::CanvasGroup& group = theme::AddGroup(canvas.Object(), "cover", 0);
    theme::AddBackdrop(group.Object(), "backdrop", theme::BLUE);
    ui::Stack& column = theme::AddColumn(group.Object(), "column", 24);
    theme::AddIcon(column.Object(), "icon", theme::Emoji("🕳️"), 160);
    theme::AddHeading(column.Object(), "text", Tr("TXT_LOADING"), 40);
    group.Blocking();
    loadingCanvas = group;
    Initialize();
}

void Loader::Initialize() {
    // Build, OnStart and Cover all come through here, and only the first call hides the canvas.
    // Without the flag, an OnStart that runs after a fade has begun would switch the cover off
    // again.
    if (std::exchange(isInitialized, true)) {
        return;
    }
    loadingCanvas->Object().SetActive(false);
}

void Loader::OnStart() {
    Initialize();
    FindPersistentCanvases();
}

void Loader::FindPersistentCanvases() {
    // A canvas that this build of the home lacks is simply not hidden.
    for (SceneObject* canvas :
         {DontDestroyCanvas::Instance ? &DontDestroyCanvas::Instance->Object() : nullptr,
          DontDestroyCanvasV3::Instance ? &DontDestroyCanvasV3::Instance->Object() : nullptr}) {
        if (canvas) {
            objsToDisable.emplace_back(*canvas);
        }
    }
}

void Loader::LoadScene() {
    if (_loading) {
        return;
    }
    if (GameStateController* states = GameStateController::Instance()) {
        states->SetCurrentState(GameState::Loading);
    }
    // The swap waits for full cover, so the player does not see canvases vanish or the scene
    // change.
    Cover([this] {
        ShowHidden(false);
        SceneLoader::DiscardPreloads();
        SceneManager::Load(ENDLESS_SCENE);
    });
}

void Loader::BackToCore() {
    if (_loading) {
        return;
    }
    Cover([this] {
        // The win panel may have held game time; the home runs at its ordinary pace.
        Time::SetScale(1);
        ShowHidden(true);
        SceneManager::Load(HOME_SCENE);
    });
}

void Loader::Cover(std::function<void()> swap) {
    Initialize();
    _loading = true;
    // A leftover tween would go on writing the same alpha as the new one.
    _fade.Kill();
    loadingCanvas->Object().SetActive(true);
    loadingCanvas->SetAlpha(0);
    // The swap is captured by value because Cover returns long before the fade completes.
    _fade = ui::TweenAlpha(*loadingCanvas, 1, FADE_IN).Unscaled().OnComplete(this, [this, swap] {
        swap();
        CallAfter(
            this, HOLD, [this] { Uncover(); }, TimeBase::Unscaled);
    });
}

void Loader::Uncover() {
    _fade = ui::TweenAlpha(*loadingCanvas, 0, FADE_OUT).Unscaled().OnComplete(this, [this] {
        loadingCanvas->Object().SetActive(false);
        // Cleared only once the fade out is over, so a request made during it is dropped too.
        _loading = false;
    });
}

void Loader::ShowHidden(bool shown) {
    // References that have gone empty are removed first, since the loop uses each one without a
    // test.
    std::erase_if(objsToDisable, [](const Ref<SceneObject>& object) { return !object; });
    for (const Ref<SceneObject>& object : objsToDisable) {
        object->SetActive(shown);
    }
}

} // namespace game::endless

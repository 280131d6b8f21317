/*
 * Drops one snack after another into the home's hole. OnEnable starts Feed, which takes model
 * names from the current map in turn; MakeSnack builds each one above the hole, and Drop animates
 * it and destroys it at the end.
 */
#include "home/stage/SnackDropper.h"

#include "engine/motion/Tween.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Opening.h"
#include "foundation/modes/MapManager.h"
#include "home/stage/HomeHole.h"

namespace game {

using namespace engine;

namespace {

constexpr float FIRST_WAIT = 0.6f;
constexpr float INTERVAL = 2.2f;
constexpr float HEIGHT = 5.5f;
/// Every snack is scaled to this diagonal, so that it clears the rim however it tumbles.
constexpr float SNACK_SIZE = HomeHole::DIAMETER * 0.85f;
constexpr float POP_SECONDS = 0.5f;
constexpr float FALL_SECONDS = 1;
/// Into the fall, when it has passed the rim.
constexpr float GULP_AFTER = 0.8f;

} // namespace

Routine SnackDropper::Feed() {
    co_await Seconds(FIRST_WAIT);
    while (true) {
        // The menu is read afresh each round, and an empty one only costs the wait. _served keeps
        // counting, so three names are served as 0, 1, 2, 0.
        if (const auto& menu = MapManager::Instance->CurrentMap().bellyFallObjects; !menu.empty()) {
            Drop(MakeSnack(menu[_served++ % menu.size()]));
        }
        co_await Seconds(INTERVAL);
    }
}

SceneObject& SnackDropper::MakeSnack(const std::string& modelName) {
    SceneObject& snack = Object().CreateChild("Snack");
    auto& look = snack.AddChild<ModelRenderer>("Model", modelName, Material{.castsShadow = false});
    const Sphere extent = Sphere::Around(look.GetModel().LocalBounds());
    // A radius of 2 gives 4.76 / 4 = 1.19. The offset below is scaled alike, which puts the
    // model's centre on the snack's origin, the point it tumbles about.
    const float scale = SNACK_SIZE / (2 * extent.radius);
    look.Object().SetLocalScale(scale);
    look.Object().SetLocalPosition(-extent.center * scale);
    snack.SetLocalPosition(UP * HEIGHT);
    snack.SetLocalRotation(FromYaw(_chance.Range(120.0f, 240.0f)));
    return snack;
}

void SnackDropper::Drop(SceneObject& snack) {
    // Half a snack is added so that its top, too, ends below the dark depth before it is
    // destroyed.
    const float depth = Opening::DarkDepth(HomeHole::DIAMETER / 2) + SNACK_SIZE / 2;
    const Vec3 tumble{_chance.Range(70.0f, 150.0f), _chance.Range(-90.0f, 90.0f),
                      _chance.Range(-60.0f, 60.0f)};
    // Pop and fall take 1.5 seconds together, so a snack is gone before Feed makes the next, 2.2
    // seconds after it.
    Sequence(snack)
        .Append(Tween::Scale(snack, 1, POP_SECONDS).From(0).Eased(Ease::OutBack))
        .Append(Tween::LocalMoveY(snack, -depth, FALL_SECONDS).Eased(Ease::InBack))
        .Join(Tween::LocalRotate(snack, tumble, FALL_SECONDS).Relative().Eased(Ease::InQuad))
        .OnComplete(snack, [&snack] { snack.Destroy(); });
    Tween::PunchScale(*_mouth, {0.12f, 0, 0.12f}, 0.6f, 6).Delay(POP_SECONDS + GULP_AFTER);
}

} // namespace game

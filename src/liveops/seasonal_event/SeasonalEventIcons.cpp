/*
 * Supplies the event's cane picture and its two colours. The picture is rendered from the 3D model
 * on the first request and kept, so later requests reuse it.
 */
#include "liveops/seasonal_event/SeasonalEventIcons.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/render/ModelPicture.h"
#include "engine/render/model/Models.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view CANE_MODEL = "candy_cane";
constexpr int CANE_PIXELS = 128;
/// Seen almost side on, so that the hook shows.
constexpr float CANE_YAW = 180;
constexpr float CANE_PITCH = 12;
constexpr std::string_view CANE_STAND_IN = "🍬";

Static<std::optional<Sprite>> cane;

Sprite PaintCane() {
    // Without the model the screens still get a usable sprite.
    if (!Models::Has(CANE_MODEL)) {
        Log::Warning("The model \"{}\" is missing, so the screens show a sweet for the candy cane",
                     CANE_MODEL);
        return Sprite::FromEmoji(std::string(CANE_STAND_IN));
    }
    const ModelPicture picture{.items = {{Models::Find(CANE_MODEL)}},
                               .size = IVec2(CANE_PIXELS),
                               .yaw = CANE_YAW,
                               .pitch = CANE_PITCH};
    return Sprite::FromTexture(picture.ToTexture());
}

} // namespace

Sprite CandyCaneIcon() {
    if (!cane->has_value()) {
        *cane = PaintCane();
    }
    return **cane;
}

Color ChristmasRed() {
    return Color::Hex(0xD7263D);
}

Color ChristmasGreen() {
    return Color::Hex(0x1E8C4E);
}

} // namespace game

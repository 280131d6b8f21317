/*
 * Sets the sleep timeout and frame rate, then turns the level chosen for the device into an engine
 * preset.
 */
#include "foundation/quality/QualityController.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Quality.h"

namespace game {
namespace {

constexpr int SLEEP_TIMEOUT_SECONDS = 30;
constexpr int FRAME_RATE = 60;
// Indexed by the value of QualityLevel, so it must keep the enum's order.
constexpr std::array LEVEL_NAMES = {"VERY_LOW", "LOW", "MEDIUM", "HIGH"};

} // namespace

void QualityController::Initialize() {
    engine::Screen::SetSleepTimeout(SLEEP_TIMEOUT_SECONDS);
    engine::Screen::SetTargetFrameRate(FRAME_RATE);
    SetQualityLevel(_qualityConfig.GetQualityLevel(engine::Application::Device()));
}

void QualityController::SetQualityLevel(QualityLevel level) {
    // VERY_LOW gives -1 and LOW gives 0; HIGH gives 2.
    engine::Quality::SetLevel(static_cast<int>(level) - 1);
    engine::Log::Info("Setting quality level: {}", LEVEL_NAMES.at(static_cast<std::size_t>(level)));
}

} // namespace game

#pragma once

namespace engine {
class Scene;
}

namespace game {

struct Options;

/// Tells the scene manager of every scene. The boot scene is 0, the classic home 1 and the second home 2.
void RegisterScenes(const Options& options);

/// The managers that live for the whole run, and the loader that opens the home.
void BuildBootScene(engine::Scene& scene, const Options& options);
void BuildClassicHomeScene(engine::Scene& scene);
void BuildHomeV2Scene(engine::Scene& scene);
/// The developers' pages of the debug screen and their windows, for the whole run. Each tool that the debug
/// screen reaches is registered here, and only here, so that none exists without `--dev`.
void AddDevTools();
/// The timed match, and the event mode.
void BuildTimerScene(engine::Scene& scene);
void BuildSpeedRunScene(engine::Scene& scene);
void BuildBattleRoyaleScene(engine::Scene& scene);

} // namespace game

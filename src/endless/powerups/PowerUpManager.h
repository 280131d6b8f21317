#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/SingletonMB.h"

#include <functional>

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class ParticleEmitter;
class SceneObject;
} // namespace engine

namespace game {
class RvButtonDecorator;
}

namespace game::endless {

class PowerUpButton;

/// How the two power-ups are offered, read from `assets/endless/powerups.json`; each field keeps its default
/// when the file lacks it, and a broken file is one warning and these defaults. Seconds are whole.
struct PowerUpSettings {
    std::int32_t magnetCooldown = 60;
    std::int32_t spawnCooldown = 60;
    std::int32_t magnetTimer = 8;
    std::int32_t fillTimer = 6;
    /// The magnet is offered only with at least this many objects on the field, the burst with at most this.
    std::int32_t minimumObjectsForMagnet = 60;
    std::int32_t maximumObjectsForSpawn = 400;
    /// Neither is offered below this endless level.
    std::int32_t unlockLevel = 4;
    float slideSeconds = 0.5f;

    static PowerUpSettings Load();
};

/// The magnet (8 s) and the spawn burst (6 s), each offered for a video after its cooldown from level 4.
/// Not the match's power-up manager of the same name.
///
/// Each power-up: cooling down -> waiting for the level and the object count -> offered (its button slides
/// into a free slot at the left edge) -> working (its bar drains) -> cooling down. The first button offered
/// takes the upper slot; when it leaves, the other moves up. All of it runs on game time.
class PowerUpManager final : public engine::SingletonMB<PowerUpManager> {
public:
    enum Kind { MAGNET, SPAWN };

    PowerUpSettings settings = PowerUpSettings::Load();

    /// While set every object is pulled towards the hole.
    bool isMagnetActive = false;
    /// While set the spawner's fill routine adds objects.
    bool isSpawnActive = false;

    /// The buttons, the upper slot's positions in canvas units from the left edge's middle, and the effect
    /// on the hole. The lower slot lies `slotGap` below.
    std::array<engine::Ref<PowerUpButton>, 2> buttons;
    engine::Ref<engine::ParticleEmitter> playerMagnetFx;
    engine::Ref<RvButtonDecorator> rvProcessor;
    /// The level and the object count, from the scene unless replaced (for tests).
    std::function<int()> level;
    std::function<int()> objectCount;

    // The presses of the two buttons.
    void AvtivateMagnet() { Press(MAGNET); }
    void ActivateSpawn() { Press(SPAWN); }
    void EnableMagnet(bool obj) { Offer(MAGNET, obj); }
    void EnableSpawn(bool obj) { Offer(SPAWN, obj); }
    void DisableMagnet() { TakeAway(MAGNET); }
    void DisableSpawn() { TakeAway(SPAWN); }
    void Enable(bool obj);

    /// What a press does once its video or ticket has paid: the power-up works for its time.
    void Use(Kind kind);

    bool CanShow(Kind kind) const { return _powers[kind].canShow; }
    bool IsEnabled(Kind kind) const { return _powers[kind].enabled; }
    bool IsActive(Kind kind) const;
    /// The button in the upper slot, or none.
    engine::Ref<PowerUpButton> UpperPower() const { return _upper; }
    /// Where a button's slot is: 0 upper, 1 lower, -1 off screen or on its way out.
    int SlotOf(Kind kind) const;

private:
    struct Power {
        bool canShow = false;
        bool enabled = false;
        /// Sliding out: presses no longer count.
        bool leaving = false;
        int slot = -1;
        engine::RoutineHandle countdown;
    };

    void OnCreate() override;
    void OnStart() override;

    engine::Routine Countdown(Kind kind, int seconds);
    engine::Routine Timer(Kind kind);
    void StartCountdown(Kind kind, int seconds);
    void Press(Kind kind);
    void Offer(Kind kind, bool obj);
    void TakeAway(Kind kind);
    /// Where a slot's button stands, on screen or off it.
    engine::Vec2 Socket(Kind kind, int slot, bool in) const;
    void Place(Kind kind, int slot, bool in);
    engine::Tween MoveTo(Kind kind, int slot, bool in);
    /// The end of a button's way out.
    void Gone(Kind kind);
    bool ConditionMet(Kind kind) const;
    void SetActive(Kind kind, bool active);

    int Cooldown(Kind kind) const {
        return kind == MAGNET ? settings.magnetCooldown : settings.spawnCooldown;
    }
    int Duration(Kind kind) const { return kind == MAGNET ? settings.magnetTimer : settings.fillTimer; }
    std::string_view Key(Kind kind) const;

    std::array<Power, 2> _powers;
    engine::Ref<PowerUpButton> _upper;
};

} // namespace game::endless

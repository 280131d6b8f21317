/*
 * Takes the magnet and the object burst through the same cycle: cooldown, wait for level and
 * object count, offer, video, work, slide out, cooldown again. Countdown leads to Offer, a
 * rewarded Press to Use, and Timer ends the work through TakeAway and starts the next Countdown.
 * The two kinds run independently but share two slots at the screen's edge, and _upper records
 * whose button holds the upper one. A button that leaves the upper slot hands it to the other if
 * that one is on offer or working.
 */
#include "endless/powerups/PowerUpManager.h"

#include "endless/core/EndlessPrefs.h"
#include "endless/core/GameManager.h"
#include "endless/field/EndlessHole.h"
#include "endless/field/SpawnManager.h"
#include "endless/powerups/PowerUpButton.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/storage/JsonAsset.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Record.h"
#include "engine/ui/WidgetTweens.h"
#include "foundation/analytics/OptimizationCustomEventTrackerWrapper.h"
#include "platform_bridge/tickets/RvButtonBase.h"

#include <nlohmann/json.hpp>

namespace game::endless {

using namespace engine;

namespace {

constexpr const char* FILE_NAME = "endless/powerups.json";
constexpr const char* PLACEMENT = "dj_mfzs";
constexpr std::array<const char*, 2> SHOWN_ITEMS{"Endless_Magnet_Powerup", "Endless_Spawn_Objects_Powerup"};

// The slots, in canvas units from the middle of the left edge: on screen and off it, and how high each slot
// sits as a share of the screen's height (the upper one 45 % from the top, the lower one 58 %).
constexpr float IN_X = 10;
constexpr float OUT_X = -(PowerUpButton::WIDTH + 40);
// At a height of 960 the slots lie at 48 and -76.8, so 124.8 apart, enough for a button 116 high.
// The gap shrinks with the screen: below about 892 units the two would overlap.
constexpr std::array<float, 2> SLOT_HEIGHT{0.05f, -0.08f};

/// Sparks drawn in from all round the hole while the magnet works.
ParticleEffect MagnetEffect() {
    // The negative speed is what draws the sparks inward. A spark covers between 3 x 0.55 = 1.65
    // and 4.5 x 0.75 = 3.375 units in its life, about the radius it starts from. It does not play
    // on enable because Use starts it and Timer stops it.
    return {.rate = 45,
            .playsOnEnable = false,
            .local = true,
            .radius = {2.6f, 3.4f},
            .spread = {88, 92},
            .speed = {-4.5f, -3},
            .lifetime = {0.55f, 0.75f},
            .shape = ParticleShape::Glow,
            .size = {0.3f, 0.5f},
            .endScale = 0.3f,
            .colors = {Color::Hex(0x8fd4ff), Color::Hex(0xc3a6f5), WHITE},
            .additive = true};
}

} // namespace

PowerUpSettings PowerUpSettings::Load() {
    PowerUpSettings settings;
    try {
        ReadJson(ParseJsonAsset(FILE_NAME, Assets::Read(FILE_NAME)), ViewOf(settings), FILE_NAME);
    } catch (const std::exception& error) {
        Log::Warning("The endless power-ups keep their built-in settings: {}", error.what());
        // Reading may have filled some fields before it threw; the reset keeps a half-read file
        // from mixing with the defaults.
        settings = {};
    }
    return settings;
}

// Fills in just the readers that nobody has set. They look the managers up at each call, so a
// manager may appear later; until then the level counts as 1 and the field as empty.
void PowerUpManager::OnCreate() {
    if (!level) {
        level = [] { return GameManager::Instance() ? GameManager::Instance()->Level : 1; };
    }
    if (!objectCount) {
        objectCount = [] { return SpawnManager::Instance() ? SpawnManager::Instance()->currentCount : 0; };
    }
}

void PowerUpManager::OnStart() {
    if (!playerMagnetFx && EndlessHole::Instance()) {
        playerMagnetFx =
            &EndlessHole::Instance()->Object().AddChild<ParticleEmitter>("magnetFx", MagnetEffect());
        playerMagnetFx->Object().SetLocalPosition({0, 0.2f, 0});
    }
    // Both wait off screen: the burst by the upper slot, the magnet by the lower.
    Place(SPAWN, 0, false);
    Place(MAGNET, 1, false);
    for (Kind kind : {MAGNET, SPAWN}) {
        // A stored 1 means the cooldown had already run out, so the wait is skipped. Otherwise the
        // full cooldown starts over, since the time left is not stored.
        StartCountdown(kind, Preferences::GetInt(Key(kind)) == 1 ? 0 : Cooldown(kind));
    }
}

void PowerUpManager::Enable(bool obj) {
    if (obj) {
        EnableMagnet(true);
        EnableSpawn(true);
    }
}

bool PowerUpManager::IsActive(Kind kind) const {
    return kind == MAGNET ? isMagnetActive : isSpawnActive;
}

int PowerUpManager::SlotOf(Kind kind) const {
    const Power& power = _powers[kind];
    return power.enabled && !power.leaving ? power.slot : -1;
}

std::string_view PowerUpManager::Key(Kind kind) const {
    return kind == MAGNET ? keys::MAG_COOLDOWN : keys::FILL_COOLDOWN;
}

// Stopping the former routine first keeps one countdown per kind; two would write the same flag
// and offer the same button.
void PowerUpManager::StartCountdown(Kind kind, int seconds) {
    _powers[kind].countdown.Stop();
    _powers[kind].countdown = StartRoutine(Countdown(kind, seconds));
}

Routine PowerUpManager::Countdown(Kind kind, int seconds) {
    Preferences::SetInt(Key(kind), 0);
    co_await Seconds(static_cast<float>(seconds));
    Preferences::SetInt(Key(kind), 1);
    _powers[kind].canShow = false;
    // The level is awaited first, then the object count. Neither is asked again by this routine
    // once it has passed, so a count that changes later does not withdraw the offer.
    co_await Until([this] { return level() >= settings.unlockLevel; });
    co_await Until([this, kind] { return ConditionMet(kind); });
    _powers[kind].canShow = true;
    Offer(kind, true);
}

// Both limits are inclusive and point opposite ways: the magnet wants a crowded field, the burst a
// sparse one.
bool PowerUpManager::ConditionMet(Kind kind) const {
    const int count = objectCount();
    return kind == MAGNET ? count >= settings.minimumObjectsForMagnet
                          : count <= settings.maximumObjectsForSpawn;
}

void PowerUpManager::Offer(Kind kind, bool obj) {
    Power& power = _powers[kind];
    if (!obj || !power.canShow || power.enabled || !buttons[kind]) {
        return;
    }
    Preferences::SetInt(Key(kind), 1);
    power.enabled = true;
    power.leaving = false;
    // The first button offered takes slot 0; one that comes while the other holds it gets slot 1.
    const bool upperTaken = _upper && _upper != buttons[kind];
    power.slot = upperTaken ? 1 : 0;
    if (!upperTaken) {
        _upper = buttons[kind];
    }
    // Put outside at its own slot's height first, so that it slides straight in from the edge.
    // This also kills an exit slide still running, which is why the leaving flag is cleared above
    // rather than left to Gone.
    Place(kind, power.slot, false);
    MoveTo(kind, power.slot, true);
    OptimizationCustomEventTrackerWrapper::TrackShowEvent(SHOWN_ITEMS[kind], true);
}

void PowerUpManager::Press(Kind kind) {
    const Power& power = _powers[kind];
    // Only an offered button counts: not one that works already, nor one on its way out.
    if (IsActive(kind) || !power.enabled || power.leaving || !rvProcessor) {
        return;
    }
    StartRoutine(rvProcessor->HandleRvClick(
        this, [this, kind](bool earned) { earned ? Use(kind) : void(); }, std::string(PLACEMENT)));
}

void PowerUpManager::Use(Kind kind) {
    // Asked again because the video's answer comes long after the press: of two presses answered
    // in turn, the second finds the power working and changes nothing.
    if (IsActive(kind) || !_powers[kind].enabled) {
        return;
    }
    SetActive(kind, true);
    PowerUpButton& button = *buttons[kind];
    button.SetWorking(true);
    button.SetFill(1);
    button.ShowVideo(false);
    StartRoutine(Timer(kind));
    if (kind == MAGNET && playerMagnetFx) {
        // The magnet works for as long as Timer runs; the burst does its work here at once, and
        // its timer just drains the bar and holds back the cooldown.
        playerMagnetFx->Play();
    } else if (kind == SPAWN && SpawnManager::Instance()) {
        SpawnManager::Instance()->PopulateSpawn();
    }
}

Routine PowerUpManager::Timer(Kind kind) {
    const auto duration = static_cast<float>(Duration(kind));
    float elapsed = 0;
    // With a duration of 10 s the bar stands at 0.75 after 2.5 s. A duration of 0 skips the loop,
    // and so the division by it.
    while (elapsed < duration) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (buttons[kind]) {
            buttons[kind]->SetFill(1 - elapsed / duration);
        }
    }
    SetActive(kind, false);
    if (buttons[kind]) {
        buttons[kind]->SetWorking(false);
        kind == MAGNET ? buttons[kind]->ShowVideo(true) : buttons[kind]->SetFill(1);
    }
    if (kind == MAGNET && playerMagnetFx) {
        playerMagnetFx->Stop();
    }
    TakeAway(kind);
    StartCountdown(kind, Cooldown(kind));
}

void PowerUpManager::TakeAway(Kind kind) {
    Power& power = _powers[kind];
    // Read before _upper is reassigned below, since it decides both the height of the exit and
    // whether the other button moves up.
    const bool wasUpper = _upper && _upper == buttons[kind];
    power.canShow = false;
    power.enabled = false;
    power.leaving = true;
    const int slot = wasUpper ? 0 : 1;
    Place(kind, slot, true);
    MoveTo(kind, slot, false).OnComplete(this, [this, kind] { Gone(kind); });
    if (!wasUpper) {
        return;
    }
    const Kind other = kind == MAGNET ? SPAWN : MAGNET;
    // A button on its way out is passed over: moving it would kill its exit slide and bring it
    // back on screen.
    if (_powers[other].enabled && !_powers[other].leaving) {
        _upper = buttons[other];
        _powers[other].slot = 0;
        // No Place here, so it glides up from wherever it is. If the magnet leaves slot 0, the
        // burst rises from 1 to 0 and the next magnet takes 1.
        MoveTo(other, 0, true);
    } else {
        _upper = nullptr;
    }
}

// Runs once the button is off screen and restores the full bar and the video mark for the next
// offer; for the burst, the mark that Use hid returns here.
void PowerUpManager::Gone(Kind kind) {
    _powers[kind].leaving = false;
    SetActive(kind, false);
    if (buttons[kind]) {
        buttons[kind]->SetFill(1);
        buttons[kind]->ShowVideo(true);
    }
}

// Needs a button for the kind, which Place and MoveTo check first, and a slot of 0 or 1: SlotOf's
// -1 would make at() throw. On a screen 960 high, the upper slot on screen is (10, 48).
Vec2 PowerUpManager::Socket(Kind kind, int slot, bool in) const {
    const ui::Rect* screen = buttons[kind]->Object().Parent()->Get<ui::Rect>();
    const float height = screen ? screen->Height() : 960;
    return {in ? IN_X : OUT_X, SLOT_HEIGHT.at(static_cast<std::size_t>(slot)) * height};
}

void PowerUpManager::Place(Kind kind, int slot, bool in) {
    if (buttons[kind]) {
        Tween::KillAll(&buttons[kind]->Object());
        buttons[kind]->GetRect().SetAnchoredPosition(Socket(kind, slot, in));
    }
}

// Unlike Place it starts from the present position. Ending the running tweens first keeps two
// slides from pulling at the same button.
Tween PowerUpManager::MoveTo(Kind kind, int slot, bool in) {
    if (!buttons[kind]) {
        return {};
    }
    Tween::KillAll(&buttons[kind]->Object());
    return ui::TweenAnchored(*buttons[kind], Socket(kind, slot, in), settings.slideSeconds)
        .Eased(Ease::OutCubic);
}

void PowerUpManager::SetActive(Kind kind, bool active) {
    (kind == MAGNET ? isMagnetActive : isSpawnActive) = active;
}

} // namespace game::endless

#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/render/paint/Sprite.h"
#include "engine/scene/Component.h"
#include "foundation/services/PowerUpType.h"
#include "match/core/hole/HoleParts.h"
#include "match/core/skins/SkinParameters.h"

#include <optional>

namespace game {

enum class HoleModeEnum { NormalMode, FrenzyMode, ChaseMode, WeakOpponentMode };

/// A hole of the match, the player's or a bot's: who it is, its score, its size and its look. It builds its
/// own parts, so `parent.AddChild<Hole>("Bot 1")` makes a whole one. The match scores for it and a controller
/// moves it.
class Hole : public engine::Component {
public:
    static constexpr int HOLE_LEVEL_MIN = 1;
    static constexpr int HOLE_LEVEL_MAX = 20;
    static constexpr float HOLE_MIN_SIZE_NORMAL_MODE = 2;
    static constexpr float HOLE_MAX_SIZE_NORMAL_MODE = 40;
    static constexpr float HOLE_MIN_SPEED_NORMAL_MODE = 0.65f;
    static constexpr float HOLE_MAX_SPEED_NORMAL_MODE = 2.5f;

    HoleParts references;
    /// Both are raised by every SetLevel, even to the level it already had.
    engine::Signal<int> OnLevelChanged;
    engine::Signal<float> SizeChanged;

    bool WillLevelDown = false;
    /// A corked hole swallows nothing.
    bool Corked = false;
    /// The kills that a bot is said to have made, one for each time it grew out of sight.
    int pseudoKills = 0;
    bool isVisible = true;

    /// The names that the developer tools reach (devtools/reflection).
    template <class Members>
    static void DescribeMembers(Members& members) {
        members.Property("Level", &Hole::Level);
        members.Method("SetLevel", &Hole::SetLevel, {false, 0.0f});
        members.Property("Points", &Hole::Points, &Hole::SetPoints);
        members.Property("Size", &Hole::Size);
        members.Property("Pseudo", &Hole::Pseudo);
        members.Field("Corked", &Hole::Corked);
    }

    // Identity

    bool IsLocalPlayer() const { return _isLocalPlayer; }
    /// Only the player's hole gets power-ups.
    void SetLocalPlayer(bool local);
    bool IsBot() const { return _isBot; }
    void SetBot(bool bot) { _isBot = bot; }
    /// The player is 0, bots are 1 and up.
    int PlayerId() const { return _playerId; }
    void SetPlayerId(int id) { _playerId = id; }
    const std::string& Pseudo() const { return _pseudo; }
    const engine::Sprite& Flag() const { return _flag; }
    void SetPseudo(std::string pseudo, engine::Sprite flag = {});
    void SetPseudoActive();
    /// Off while the screen shows its name, so that it is not written twice.
    void SetNameDrawnInWorld(bool drawn);
    void SetRank(int rank);
    /// One of MatchLayers' sets.
    void SetHoleLayerIndex(int index);

    // Score and size

    int Points() const { return _points; }
    void SetPoints(int points) { _points = points; }
    void AddPoints(int pts);
    /// Its standing in the match: 1 leads, 0 is not ranked yet.
    int Position() const { return _position; }
    void SetPosition(int standing) { _position = standing; }
    int Xp() const { return _xp; }
    /// Gains one level at most. The requirements are entries of an XP table, where -1 means no further level.
    void AddXp(int xp, int requiredXp, int requiredXpNextLevel);
    int Level() const { return _level; }
    void SetLevel(int level, bool animated = false, float animationDelay = 0);
    /// From now on SetLevel ignores anything higher.
    void OverrideMaxLevel(int level) { _maxLevel = level; }
    /// The diameter.
    float Size() const { return _size; }
    void SetSize(float size, bool animated = false, float animationDelay = 0);
    void SetPowerUp(PowerUpType powerUp);

    // Movement

    float Speed() const { return _speed * _speedMultiplier; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
    engine::Vec3 CurrentPosition() const;
    engine::Vec3 ForwardDirection() const;
    void SetRotation(engine::Quat rotation);
    void TranslatePosition(engine::Vec3 translation);

    // Look

    /// None before SetSkin.
    const SkinParameters* CurrentSkinParameters() const {
        return _skinParameters ? &*_skinParameters : nullptr;
    }
    void SetSkin(const SkinParameters& skin);
    /// Worn in every mode but the normal one.
    void SetSpecialSkin(const SkinTemplate& skinTemplate);
    HoleModeEnum HoleMode() const { return _holeMode; }
    void SetMode(HoleModeEnum newMode);
    void ShowCrown(bool shown);
    void PlayHuntMode(engine::SceneObject& target);
    void StopHuntMode();
    void OnVisible();
    void OnInvisible();

    // Life and death

    bool IsDead() const { return _isDead; }
    /// With `respawn`, a countdown follows. It ends in Respawn, or for a player who could have watched a
    /// video to revive, in the end of the match.
    void Die(bool respawn);
    /// The player is watching that video, so the countdown ends in nothing.
    void WatchingRV() { _watchingRV = true; }
    void Respawn();

    /// Whether a hole of that level may hunt this one.
    bool IsValidTarget(int level) const { return _level < level && !_isDead; }
    engine::SceneObject& GetTargetTransform() const { return Object(); }

private:
    void Build() override;
    void OnStart() override;

    /// 0 at the first level, 1 at the last.
    float LevelRatio() const;
    float DecorationScale() const;
    void ShowXp(float share);
    /// Where holes meet, the bigger one's rim lies over the other's and its pit shows in the part they share.
    void StackLook();
    void CountPseudoKill();
    void SetOpen(bool open);
    engine::Routine CountDownDeath();
    void EndDeathCountdown();

    bool _isLocalPlayer = false;
    bool _isBot = false;
    int _playerId = 0;
    std::string _pseudo;
    engine::Sprite _flag;
    bool _nameDrawnInWorld = true;

    int _points = 0;
    int _position = 0;
    int _xp = 0;
    int _level = HOLE_LEVEL_MIN;
    std::optional<int> _maxLevel;
    float _size = 1;
    float _speed = 1;
    float _speedMultiplier = 1;

    HoleModeEnum _holeMode = HoleModeEnum::NormalMode;
    std::optional<SkinParameters> _skinParameters;
    engine::Ref<Skin> _currentSkin;
    engine::Ref<Skin> _normalSkin;
    engine::Ref<Skin> _specialSkin;
    std::string _specialSkinName;

    bool _isDead = false;
    bool _watchingRV = false;
    engine::RoutineHandle _deathCountdown;
};

} // namespace game

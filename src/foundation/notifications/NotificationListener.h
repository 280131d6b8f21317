#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string_view>

namespace game {

/// The ids of the home's badges, with who raises each.
namespace badge {
/// The coin balance changed in the footer home; the value says whether a power-up can be upgraded.
inline constexpr std::string_view POWERUP_UPGRADABLE = "powerup_upgradable";
/// True when a daily mission is done, false when one is redeemed.
inline constexpr std::string_view DAILY_MISSION = "daily_mission";
/// Whether a sticker waits to be seen.
inline constexpr std::string_view NEW_STICKER = "new_sticker";
/// The gem balance changed in the footer home; the value says whether a map can be bought.
inline constexpr std::string_view NEW_WORLD = "new_world";
/// An animated XP reward was paid.
inline constexpr std::string_view XP_CHANGED = "xp_changed";
/// The player picked another character.
inline constexpr std::string_view CHARACTER_SELECTED = "character_selected";
/// Crowns were won. Nothing listens to it yet.
inline constexpr std::string_view CROWNS_CHANGED = "crowns_changed";
} // namespace badge

/// The bus of the home's badges: a raise reaches whoever listens to that id at that moment, and is lost
/// otherwise, so a badge also sets itself when it is made. Process-wide; main thread only.
class NotificationListener {
public:
    using Callback = std::function<void(bool)>;

    /// Heard for as long as `owner` lives, or until unsubscribed. Subscribing twice is heard twice.
    static void Subscribe(std::string_view id, engine::Owner owner, Callback callback);
    /// Drops the last subscription of `owner` to `id`, if it has one.
    static void Unsubscribe(std::string_view id, engine::Owner owner);
    /// Calls every live subscriber of `id`, in the order they subscribed.
    static void Raise(std::string_view id, bool value);
    /// Live subscriptions to `id`.
    static int CountOf(std::string_view id);
};

} // namespace game

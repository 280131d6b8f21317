#pragma once

#include "engine/core/Service.h"
#include "engine/core/Signal.h"

#include <string>

namespace game {

/// A desk has no vibration motor, so each buzz is only reported. Without the service nothing happens.
class Haptics : public engine::Service<Haptics> {
public:
    /// With "pop", "peek" or "default".
    engine::Signal<const std::string&> Played;

    /// A short tap.
    static void Pop() { Play("pop"); }
    /// A stronger tap.
    static void Peek() { Play("peek"); }
    static void Vibrate() { Play("default"); }

private:
    static void Play(const std::string& name) {
        if (Exists()) {
            Get().Played.Fire(name);
        }
    }
};

} // namespace game

#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace game {

/// The SDK's privacy page: what is recorded, and a switch to stop it. It destroys its object as it closes.
class PrivacySettings : public engine::Component {
public:
    /// The page that is open, or a new one.
    static PrivacySettings& Open();
    /// The back key, which on a phone reaches the SDK's own page before the game: closes the page that is
    /// open, as Done does, and answers whether there was one.
    static bool TakeBackKey();

    engine::Signal<> Closed;

private:
    void Build() override;
    void Close();

    static inline engine::Ref<PrivacySettings> _open;
};

} // namespace game

#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The developers' strip in a match: four cheats on the running match, and a way to the debug screen, in
/// small buttons along the bottom edge. Made only for developers.
class CheatsManager : public engine::Component {
public:
    /// The player's hole dies, and comes back.
    void KillYourself();
    void MaxSize();
    /// Level 0, which the hole raises to 1.
    void MinSize();
    /// The mode's own way of ending the match at once.
    void FinishGame();
    void OpenDebugScreen();

private:
    void Build() override;
};

} // namespace game

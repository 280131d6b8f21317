#pragma once

#include "engine/motion/Animator.h"
#include "foundation/config/Configs.h"

namespace game::ChronoEndBehaviour {

/// Makes a clock's animation go on from `state`, by its bool "chronotrigger", unless half time has something
/// else to show.
inline void Attach(engine::Animator& animator, std::string state) {
    animator.OnEnter(std::move(state), animator, [&animator] {
        const HalfTimeConfig& halfTime = Configs().halfTimeConfig;
        if (!halfTime.RVToGetBigger && !halfTime.NoMessage) {
            animator.SetBool("chronotrigger", true);
        }
    });
}

} // namespace game::ChronoEndBehaviour

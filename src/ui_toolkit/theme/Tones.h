#pragma once

#include "ui_toolkit/theme/Palette.h"

namespace game::theme {

/// For a colour that comes from data: a mode's, a rank's.
constexpr Tone ToneOf(Color base) {
    return {base * 0.7f + engine::WHITE * 0.3f, base, (base * 0.72f).WithAlpha(1),
            (base * 0.5f).WithAlpha(1)};
}

} // namespace game::theme

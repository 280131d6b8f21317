#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {
class Canvas;
class Label;
} // namespace engine::ui

namespace game::endless {

class EndlessHole;

/// The "+N" texts that rise from the hole as it eats, on the screen over it. A crowd swallowed at once shows
/// a few at a time rather than a heap of them.
class FloatingScores final : public engine::ui::Placeable<FloatingScores> {
public:
    static constexpr int MOST_SHOWN = 8;

    void Follow(EndlessHole& hole);
    int ShownCount() const;

private:
    void Show(const std::string& text);

    engine::Ref<EndlessHole> _hole;
};

} // namespace game::endless

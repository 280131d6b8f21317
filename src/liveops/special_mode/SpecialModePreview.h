#pragma once

#include "engine/ui/Widget.h"

namespace game {

struct GameModeParameters;

/// A mode's picture as the home's modes panel draws it, its icon on a halo over the mode's colour, made
/// larger and staged: rays behind, and holes around it that say what the mode is about. Its title and
/// description stand under it.
class SpecialModePreview final : public engine::ui::Placeable<SpecialModePreview> {
public:
    static constexpr engine::Vec2 PICTURE{368, 208};

    explicit SpecialModePreview(const GameModeParameters& mode) : _mode(mode) {}

private:
    void Build() override;
    void BuildPicture(engine::ui::Rect& picture);

    const GameModeParameters& _mode;
};

} // namespace game

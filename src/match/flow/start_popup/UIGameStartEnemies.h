#pragma once

#include "engine/ui/Image.h"
#include "foundation/config/BuffType.h"
#include "match/flow/MatchView.h"
#include "ui_toolkit/theme/Palette.h"

namespace game {

/// A rival who seems to shop for boosters and then gets ready. It is all for show: bots have none.
class UIEnemyItem final : public ui::Placeable<UIEnemyItem> {
public:
    /// Without an icon it keeps its stand-in.
    void Initialize(const engine::Sprite& icon, std::vector<BuffType> enableBuffs);
    void Ready();

private:
    void Build() override;
    engine::Routine Choose(std::vector<BuffType> pool);

    engine::Ref<ui::Image> _icon;
    engine::Ref<ui::Image> _readyMark;
    engine::Ref<ui::Image> _readyTick;
    engine::Ref<engine::SceneObject> _buffIcons;
    bool _isReady = false;
};

/// The start popup's row of rivals.
class UIGameStartEnemies final : public ui::Placeable<UIGameStartEnemies> {
public:
    void Initialize(const SkinList& botSkins, const std::vector<BuffType>& enabledBuffs);
    /// Those who are still choosing stop at once.
    void Ready();

private:
    void Build() override;

    std::vector<engine::Ref<UIEnemyItem>> _items;
};

} // namespace game

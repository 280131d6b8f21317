#pragma once

#include "match/core/boosters/BuffConfig.h"
#include "ui_toolkit/theme/Buttons.h"

namespace game {

class UIGameStartBuffs;

/// One booster on offer, which can be bought once.
class UIBuffItem final : public ui::Placeable<UIBuffItem> {
public:
    UIBuffItem(UIGameStartBuffs& core, const BuffConfig& config) : _core(core), _config(config) {}

    /// Red while it is too dear.
    void UpdatePrice();
    void Lock() { _buyButton->SetInteractable(false); }

private:
    void Build() override;

    bool IsEnoughMoney() const;
    void Buy();
    void Buyed();
    void ShakeButton();

    UIGameStartBuffs& _core;
    BuffConfig _config;
    engine::Ref<ui::Image> _patch;
    engine::Ref<theme::Button> _buyButton;
    engine::Ref<ui::Image> _buyMark;
};

/// The start popup's three boosters.
class UIGameStartBuffs final : public ui::Placeable<UIGameStartBuffs> {
public:
    /// Makes the offer, and answers what is in it.
    std::vector<BuffType> Initialize();
    /// In the order of purchase.
    const std::vector<BuffConfig>& BuyedBufs() const { return _buyedBufs; }
    void AddBuff(const BuffConfig& config) { _buyedBufs.push_back(config); }
    void Resresh();
    void Lock();
    /// Whether the store has opened to make up for it.
    bool NotEnoughCurrecies();

private:
    std::vector<engine::Ref<UIBuffItem>> _items;
    std::vector<BuffConfig> _buyedBufs;
};

} // namespace game

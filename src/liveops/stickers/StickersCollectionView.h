#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "ui_toolkit/theme/Meters.h"

#include <functional>
#include <string>

namespace game {

namespace theme {
class Button;
}

/// One collection's tile in the album: its header picture, its title and a bar of the stickers found, or a
/// lock while it is locked. The tile is named by the collection's id.
class StickersCollectionView final : public engine::ui::Placeable<StickersCollectionView> {
public:
    using OnClick = std::function<void(const std::string& collectionId)>;
    static constexpr engine::Vec2 SIZE{160, 196};

    explicit StickersCollectionView(std::string collectionId) : _collectionId(std::move(collectionId)) {}

    const std::string& CollectionId() const { return _collectionId; }
    /// A locked tile keeps no callback, so a tap on it does nothing.
    void Initialize(int current, int max, bool hasNew, bool isLocked, OnClick onClick, float animationDelay);
    bool IsLocked() const { return _locked; }
    bool HasBadge() const;
    const engine::ui::Label& CountText() const;

private:
    void Build() override;
    void Click();
    void ShowLocked();
    void ShowUnlocked();
    void PopBadge(float delay);

    std::string _collectionId;
    bool _locked = true;
    OnClick _onClick;
    engine::Ref<theme::Button> _button;
    engine::Ref<engine::ui::Image> _top;
    engine::Ref<engine::ui::Label> _title;
    engine::Ref<theme::ProgressBar> _slider;
    engine::Ref<engine::ui::Rect> _lockedContent;
    engine::Ref<theme::Badge> _notificationBadge;
    engine::Tween _badgeGrow;
};

} // namespace game

#pragma once

#include "engine/ui/Widget.h"
#include "home/widgets/SideTile.h"

#include <optional>

namespace game {

/// The classic home's stickers button, in the left column from the first pack's game on. It opens the
/// album, and opens a ready pack by itself as soon as the plain home is in front.
class StickerCollectionsHomeButtons final : public engine::ui::Placeable<StickerCollectionsHomeButtons> {
public:
    static inline engine::Ref<StickerCollectionsHomeButtons> Instance;

    /// With the badge of a new sticker, unless a ready pack takes the home first.
    void Show(bool notificationBadge);
    void Hide();
    void CheckAndShow();
    bool IsIn() const { return _tile && _tile->IsIn(); }
    bool IsBadgeShown() const { return _tile && _tile->IsBadgeShown(); }

private:
    void Build() override;
    void OnEnable() override;
    void OnDisable() override;
    bool OpensPack() const;
    void Open();

    std::optional<SideTile> _tile;
};

} // namespace game

#pragma once

#include "engine/ui/Widget.h"

#include <string>

namespace game {

namespace theme {
class Button;
}

/// The second version's packs for gems. Without the gems it leads to the store instead, and spends nothing.
class PurchaseStickersButton final : public engine::ui::Placeable<PurchaseStickersButton> {
public:
    /// `screenName` goes into the purchase's source.
    explicit PurchaseStickersButton(std::string screenName) : _screenName(std::move(screenName)) {}

    /// Shown in the second version only, while there is a sticker left to find; takes taps again.
    void Refresh();
    void CALLBACK_BUTTON_OnPurchasePressed();

private:
    void Build() override;
    void OnEnable() override { Refresh(); }

    std::string _screenName;
    engine::Ref<theme::Button> _button;
};

/// One pack for a rewarded video, or a ticket. It grants the pack once the video is watched through.
class StickerCollectionsRVButton final : public engine::ui::Placeable<StickerCollectionsRVButton> {
public:
    StickerCollectionsRVButton(std::string placement, std::function<void()> granted)
        : _placement(std::move(placement)), _granted(std::move(granted)) {}

    void OnClick();
    const std::string& Placement() const { return _placement; }

private:
    void Build() override;
    void OnEnable() override;
    void OnVideoWatched(bool rewarded);

    std::string _placement;
    std::function<void()> _granted;
    engine::Ref<theme::Button> _button;
};

} // namespace game

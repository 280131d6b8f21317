#pragma once

#include "engine/motion/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "home/footer/FooterPage.h"
#include "ui_toolkit/theme/Meters.h"

#include <string>
#include <vector>

namespace game {

class StickerView;

/// One collection's page, over the album: its nine stickers, its bar, and in the second version the coins
/// that completing it pays, once. Its close goes back to the album.
class StickerCollectionPanel final : public FooterPage {
public:
    static inline engine::Ref<StickerCollectionPanel> Instance;
    /// Real seconds between a complete collection's page showing and its coins being paid.
    static constexpr float REWARD_DELAY = 1.4f;

    StickerCollectionPanel();

    void Initialize(const std::string& collectionId);
    void Show();
    void Hide();

    const std::string& CollectionId() const { return _collectionId; }
    const std::vector<engine::Ref<StickerView>>& Cells() const { return _stickers; }
    const theme::ProgressBar& Bar() const { return *_slider; }
    bool ShowsReward() const { return _reward->Object().IsActiveSelf(); }
    bool ShowsRewardCollected() const { return _rewardCollectedFlag->Object().IsActiveSelf(); }

private:
    void BuildBody(engine::ui::Rect& body) override;
    void OnCloseTapped() override;
    void OnEnable() override;
    void OnDisable() override;
    void HideOutsideAlbum();
    void InitializeReward();
    void PayReward();

    std::string _collectionId;
    std::vector<engine::Ref<StickerView>> _stickers;
    engine::Ref<engine::ui::Image> _logo;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Grid> _pattern;
    std::vector<engine::Ref<engine::ui::Image>> _tiles;
    engine::Ref<theme::ProgressBar> _slider;
    engine::Ref<engine::ui::Rect> _reward;
    engine::Ref<engine::ui::Label> _rewardText;
    engine::Ref<engine::ui::Image> _rewardCollectedFlag;
    engine::RoutineHandle _payment;
};

} // namespace game

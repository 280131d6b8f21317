#pragma once

#include "engine/motion/Routine.h"
#include "home/footer/FooterPage.h"

#include <string>
#include <vector>

namespace game {

class PurchaseStickersButton;
class StickerCollectionPanel;
class StickersCollectionView;

/// The album: a tile for each collection, on the footer's Stickers tab or behind a home's stickers button.
/// While it shows, the game state is StickerCollections; a collection's page takes over without changing it.
class StickerCollectionsPanel final : public FooterPage {
public:
    static inline engine::Ref<StickerCollectionsPanel> Instance;

    StickerCollectionsPanel();

    /// From the footer's tab, sliding in from the side `dir`; 0 pops it in over the home.
    void Show(int dir);
    /// The footer left the tab: it slides out towards `dir`, and the footer sets the state.
    void Hide(int dir);
    /// Its own way out, where no tab agrees with it.
    void Hide();
    /// Opens that collection's page in place of the album.
    void NavigateToCollection(const std::string& collectionId);
    /// Back from a collection's page.
    void ShowAgain();
    void SetCollectionPanel(engine::Ref<StickerCollectionPanel> panel) { _stickerCollectionPanel = panel; }

    const std::vector<engine::Ref<StickersCollectionView>>& Views() const { return _views; }

private:
    void BuildBody(engine::ui::Rect& body) override;
    void OnCloseTapped() override;
    void Fill();

    std::vector<engine::Ref<StickersCollectionView>> _views;
    engine::Ref<StickerCollectionPanel> _stickerCollectionPanel;
    engine::Ref<PurchaseStickersButton> _purchase;
    engine::RoutineHandle _promoHider;
    /// Opened from the footer's tab, whose Play tab then closes it.
    bool _fromTab = false;
};

} // namespace game

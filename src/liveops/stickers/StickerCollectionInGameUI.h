#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace game {

struct HudPlaces;

/// Announces a sticker pack won in a match, by a pick-up or at half time: the pack pops in spinning at the
/// side of the HUD, and rays and a glow light up behind it. It stays for the rest of the match, out of the
/// way of the counters and the ranking.
class StickerCollectionInGameUI final : public engine::ui::Placeable<StickerCollectionInGameUI> {
public:
    /// The last one made; none outside a match.
    static inline engine::Ref<StickerCollectionInGameUI> Instance;
    /// The pack as it is drawn here, in pixels of a 540-wide HUD.
    static constexpr float PACK_SIZE = 104;

    /// On the HUD of a mode that has just been built.
    static void AddTo(const HudPlaces& hud);
    /// Shows the running match's overlay; outside a match, nothing. What StickersPort::ShowPackOverlay does.
    static void Announce();

    /// Plays again if it is already showing.
    void Show();
    bool IsShowing() const;

private:
    void Build() override;
    void OnCreate() override;

    engine::Ref<engine::ui::Image> _pack;
    /// Rays and a glow behind the pack, lit once it has landed.
    engine::Ref<engine::SceneObject> _particles;
    engine::Ref<engine::SceneObject> _content;
};

} // namespace game

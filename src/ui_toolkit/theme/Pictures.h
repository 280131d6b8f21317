#pragma once

#include "engine/ui/Image.h"
#include "ui_toolkit/theme/Palette.h"

namespace game::theme {

inline engine::Sprite Emoji(std::string text) {
    return engine::Sprite::FromEmoji(std::move(text));
}
/// A figure in a dark outline, to go with outlined text.
engine::Sprite Glyph(engine::Figure figure, Color color = engine::WHITE, Color ink = NAVY);

engine::Sprite CoinIcon();
engine::Sprite GemIcon();
engine::Sprite TicketIcon();
engine::Sprite StarIcon();
engine::Sprite CrownIcon();
engine::Sprite KeyIcon();
engine::Sprite VideoIcon();

/// Makes <sprite=0>, 1 and 2 (coins, gems, tickets) and <sprite name=Coin>, Gems, Ticket, Star, Crown, Key
/// and Video work in text. AddCanvas calls it.
void RegisterInlineSprites();

/// Fills its parent until it is given a size.
ui::Image& AddImage(engine::SceneObject& parent, std::string name, engine::Sprite sprite = {});
/// Square; the sprite keeps its proportions.
ui::Image& AddIcon(engine::SceneObject& parent, std::string name, engine::Sprite sprite = {},
                   float size = 48);
/// Slowly turning rays. Add it before what stands in front of it.
ui::Image& AddSunburst(engine::SceneObject& parent, std::string name, float size = 420,
                       Color color = GOLD.light);
/// The gold seal with a white check that marks what is chosen: a mode, a map, a skin.
ui::Image& AddSeal(engine::SceneObject& parent, std::string name, float size = 48);
/// An icon on a glowing sunburst, which takes `size` in a layout and reaches a little beyond. Returns the
/// icon, whose parent is the whole.
ui::Image& AddReward(engine::SceneObject& parent, std::string name, engine::Sprite sprite, float size = 184);

} // namespace game::theme

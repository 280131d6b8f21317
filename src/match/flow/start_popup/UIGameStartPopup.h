#pragma once

#include "match/flow/MatchView.h"
#include "ui_toolkit/theme/Popup.h"

namespace game {

class UIGameStartBuffs;
class UIGameStartEnemies;

/// Takes the countdown's place while boosters are on sale: the rivals get ready, the player shops, and Play
/// starts the match. It is hidden at first.
class UIGameStartPopup final : public ui::Placeable<UIGameStartPopup> {
public:
    void Show();
    void Initialize(const SkinList& botSkins);
    void Hide();
    /// Play has been pressed and every rival is ready.
    bool IsReady() const { return _isReady; }
    UIGameStartBuffs& Buffs() const { return *_buffs; }

private:
    void Build() override;

    static void BuildShopHeading(engine::SceneObject& card);
    void BuildPlayButton(engine::SceneObject& card);
    engine::Routine CountDownToPlay();
    void Play();

    engine::Ref<ui::Image> _dim;
    engine::Ref<ui::Stack> _content;
    engine::Ref<ui::Rect> _missions;
    engine::Ref<UIGameStartEnemies> _enemies;
    engine::Ref<UIGameStartBuffs> _buffs;
    engine::Ref<theme::Button> _playButton;
    engine::Ref<ui::Label> _playTimer;
    bool _isReady = false;
};

} // namespace game

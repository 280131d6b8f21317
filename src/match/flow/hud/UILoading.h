#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui_toolkit/theme/Meters.h"

namespace game {

class UIRawImageTextureOffsetAnim;

/// Covers the screen while a map loads: its picture, the mode, the missions, a tip and a bar.
class UILoading : public ui::Placeable<UILoading> {
public:
    int TotalPlayerCount() const { return _totalPlayerCount; }
    void SetTotalPlayerCount(int count) { _totalPlayerCount = count; }
    /// While it is, the match waits for it.
    bool IsBusy() const { return _isBusy; }

    virtual void Show();
    void Hide() { SetVisible(false); }
    /// 0..1.
    virtual void UpdateLoading(float percent);
    // These two take phrase keys.
    void SetModeDescription(const std::string& modeTitle, const std::string& modeDescription);
    void SetTips(const std::string& tips);
    void SetLoadingImage(engine::Sprite sprite);

protected:
    void Build() override;

    bool _isBusy = false;
    /// Its own label is free for a derived view.
    engine::Ref<theme::ProgressBar> _loadingBar;
    /// Above the bar.
    engine::Ref<ui::Label> _loadingText;
    engine::Ref<ui::Image> _loadingBackgroundImage;

private:
    void BuildFooter();
    void OnUpdate() override;

    int _totalPlayerCount = 7;
    engine::Ref<ui::Label> _tipsText;
    engine::Ref<ui::Label> _modeTitleText;
    engine::Ref<ui::Label> _modeDescriptionText;
    engine::Ref<ui::Rect> _missions;
    engine::Ref<UIRawImageTextureOffsetAnim> _stripes;
};

} // namespace game

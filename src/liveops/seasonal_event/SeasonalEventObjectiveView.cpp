#include "liveops/seasonal_event/SeasonalEventObjectiveView.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/ports/SeasonalEventPort.h"
#include "liveops/seasonal_event/SeasonalEventCollectibleView.h"
#include "ui_toolkit/theme/Theme.h"

namespace game {

using namespace engine;

void SeasonalEventObjectiveView::Build() {
    Sized(SIZE.x, SIZE.y);
    _content = theme::AddRect(*this, "content").Fill();
    const Shape pill{
        .radius = FULLY_ROUND, .color = theme::GLASS, .outline = 2, .outlineColor = WHITE.WithAlpha(0.35f)};
    theme::AddImage(*_content, "pill", pill).Fill();
    auto& row = theme::AddRow(*_content, "row", 6).Fill({8, 2, 16, 2});
    theme::AddIcon(row, "icon", SeasonalEventCollectibleView::Icon(), 40);
    theme::AddWorldText(row, "objective", Tr("TXT_SEASONAL_MATCH_OBJECTIVE"), 20).Flexible();
}

void SeasonalEventObjectiveView::OnStart() {
    _content->SetVisible(SeasonalEventPort::Get().IsPlayingSeasonalEventMap());
}

} // namespace game

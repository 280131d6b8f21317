#pragma once

#include "liveops/common/AbstractStackableButtonView.h"

namespace game {

/// The side button of a running special-map offer: the world's picture and name, and the time left. It
/// stands second in the column of side offers, under the special offers.
class RVForSpecialMapV2ButtonView final : public AbstractStackableButtonView {
public:
    int Order() const override { return 1; }

private:
    void Build() override;
    void OnShow() override;

    engine::Ref<engine::ui::Image> _mapImage;
    engine::Ref<engine::ui::Label> _mapTitle;
};

} // namespace game

#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/Widget.h"
#include "home/widgets/SideTile.h"

#include <optional>

namespace game {

/// The home's way into the store, at the top of the right-hand column. While the free gems are ready it wears
/// a badge and its sparkle gives a shake every few seconds. It shows only in the state Home, and is absent
/// while the store is not live (a `StoreABObjectDisabler` beside it sees to that).
class StoreHomeButtonController final : public engine::ui::Placeable<StoreHomeButtonController> {
public:
    static inline engine::Ref<StoreHomeButtonController> Instance;

    void CheckAndShow();
    void Show();
    void Hide();
    void CALLBACK_StoreOpen();

    bool IsBadgeShown() const { return _tile->IsBadgeShown(); }
    bool IsIn() const { return _tile->IsIn(); }

private:
    void Build() override;
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    /// The badge, and the shine's shake, follow the free gems.
    void ShowBadge();

    std::optional<SideTile> _tile;
    engine::Ref<engine::SceneObject> _shiny;
    engine::Tween _seq;
};

} // namespace game

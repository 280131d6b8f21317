#pragma once

#include "platform_bridge/qelt/extend/MonoSingleton.h"

namespace game::Qelt {

class PayBase : public ServiceBase {
public:
    static constexpr std::string_view TAG = "Pay";
    PayBase();
};

/// The store's own exit dialog, more-games page, product page and rating prompt.
class PayManager final : public Extend::MonoSingleton<PayManager, PayBase> {
public:
    bool IsSupportExit() { return Call<bool>("IsSupportExit"); }
    void OpenExitGame() { Call("OpenExitGame"); }
    bool IsMoreGameBtn() { return Call<bool>("IsMoreGameBtn"); }
    void OpenMoreGame() { Call("OpenMoreGame"); }
    void OpenMarket(std::string_view packageName) { Call("OpenMarket", packageName); }
    void OpenAppraise() { Call("OpenAppraise"); }

    /// The store's exit dialog or, where it has none, the "ExitPanel" of every canvas.
    void ShowExitPanel();
};

} // namespace game::Qelt

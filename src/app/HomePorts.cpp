#include "app/HomePorts.h"

#include "home/HomeManager.h"
#include "home/footer/FooterController.h"
#include "home/ports/HomeNavigationPort.h"
#include "home/ports/PlayPorts.h"
#include "progression/worlds_shop/WorldPopupController.h"

namespace game {
namespace {

/// The second home has a footer once any of its tabs has come.
class Footer : public FooterPort {
    bool HasPlayTab() const override {
        return HomeManager::Instance && !HomeManager::Instance->IsClassic() &&
               FooterController::AnyTabHasAppeared();
    }
};

/// The pages that the home's navigation may open by itself.
class Navigation : public HomeNavigationPort {
    bool WorldsShopNeedsShowing() const override {
        return WorldPopupController::Instance && WorldPopupController::Instance->NeedToBeShown();
    }
};

} // namespace

void ConnectHomePorts() {
    FooterPort::Connect<Footer>();
    HomeNavigationPort::Connect<Navigation>();
}

} // namespace game

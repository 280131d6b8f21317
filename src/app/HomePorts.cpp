#include "app/HomePorts.h"

#include "home/HomeManager.h"
#include "home/footer/FooterController.h"
#include "home/ports/PlayPorts.h"

namespace game {
namespace {

/// The second home has a footer once any of its tabs has come.
class Footer : public FooterPort {
    bool HasPlayTab() const override {
        return HomeManager::Instance && !HomeManager::Instance->IsClassic() &&
               FooterController::AnyTabHasAppeared();
    }
};

} // namespace

void ConnectHomePorts() {
    FooterPort::Connect<Footer>();
}

} // namespace game

#include "app/Ports.h"

#include "foundation/localization/LocalizationManager.h"
#include "foundation/ports/FoundationEvents.h"
#include "host/ports/PhrasePort.h"
#include "match/core/MatchReport.h"
#include "platform_bridge/SDKManager.h"
#include "progression/characters/CharactersAdapter.h"

namespace game {
namespace {

class Phrases : public PhrasePort {
    std::string Translate(std::string_view english) const override { return Tr(english); }
};

} // namespace

void ConnectPorts(engine::Owner owner) {
    PhrasePort::Connect<Phrases>();
    CharactersPort::Connect<CharactersAdapter>();
    FoundationEvents::RvButtonDisplayed.Connect(owner, SDKManager::SendTjAdVideoReady);
    MatchReportPort::Connect<MatchReport>();
}

} // namespace game

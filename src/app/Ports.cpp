#include "app/Ports.h"

#include "foundation/localization/LocalizationManager.h"
#include "host/ports/PhrasePort.h"

namespace game {
namespace {

class Phrases : public PhrasePort {
    std::string Translate(std::string_view english) const override { return Tr(english); }
};

} // namespace

void ConnectPorts(engine::Owner /*owner*/) {
    PhrasePort::Connect<Phrases>();
}

} // namespace game

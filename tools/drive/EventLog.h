#pragma once

#include "drive/Command.h"
#include "engine/core/Ref.h"

namespace game::drive {

/// Keeps, in order, all that the game did which a player or a server would notice.
class EventLog : public engine::Tracked {
public:
    /// Hears errors from here on, so that none from starting the game is missed.
    EventLog();

    /// Once the game exists.
    void ListenToServices();
    Json Take() { return std::exchange(_events, Json::array()); }

private:
    void Note(std::string_view kind, std::string_view name, const Json& details = nullptr);

    Json _events = Json::array();
};

} // namespace game::drive

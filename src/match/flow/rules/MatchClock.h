#pragma once

#include "engine/scene/Component.h"

namespace game {

class BaseGameManager;

/// Counts a match down a second at a time: warns of the time left, opens the half-time break, offers extra
/// time, and ends the match. Its own screens wait for the death panel and the word hunt.
class MatchClock : public engine::Component {
public:
    struct Rules {
        int seconds = 0;
        /// The seconds left when the break opens; 0 for a match without one.
        int halfTimeAt = 0;
    };

    /// The configured length, with a break unless the player has bought it off.
    static Rules ConfiguredRules();

    explicit MatchClock(BaseGameManager& match);

    /// Shows the time.
    void Wind(Rules rules);
    void Start();

    int SecondsLeft() const { return _gameDuration; }
    int SecondsPlayed() const { return _totalGameDurationCounter; }
    /// Gives one second more than it shows, for the second that is under way.
    void AddTime(int seconds);
    void SkipToLastSeconds();
    /// Held, with time still to play.
    bool IsHalfTime() const;

private:
    engine::Routine Run();
    void Tick();
    bool IsInHalfTimeWindow() const;
    engine::Routine AnnounceHalfTime();
    engine::Routine OfferExtraTime();
    void TakeExtraTime(int seconds);
    /// Holds the match only if there is a word hunt to wait for.
    engine::Routine WaitForWordHunt();

    engine::Ref<BaseGameManager> _match;
    Rules _rules;
    int _gameDuration = 0;
    int _totalGameDurationCounter = 0;
    bool _hasHadBreak = false;
    bool _showingExtraTime = false;
};

} // namespace game

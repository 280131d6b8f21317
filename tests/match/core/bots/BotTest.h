#pragma once

#include "match/core/ports/MatchFlowPort.h"
#include "support/HoleFieldTest.h"

#include <set>

struct RecordingFlow : game::MatchFlowPort {
    std::set<int> dangers;
    bool improvedMultiplayer = false;

    void AddDangerIndicator(game::Hole& hunter) override { dangers.insert(hunter.PlayerId()); }
    void RemoveDangerIndicator(game::Hole& hunter) override { dangers.erase(hunter.PlayerId()); }
    bool IsImprovedMultiplayerEnabled() const override { return improvedMultiplayer; }
};

/// A match under way.
class BotTest : public HoleFieldTest {
protected:
    BotTest() { match->Start(); }

    /// It stays where it is put, whatever its controller wants.
    game::Hole& AddStillHole(int id, int level, engine::Vec3 position = engine::Vec3(0)) {
        game::Hole& hole = AddHole(id, level, position);
        hole.SetSpeedMultiplier(0);
        match->AddHole(hole);
        return hole;
    }

    /// Bots aim for it, but it never goes down.
    game::FallingObjectBehaviour* AddBait(engine::Vec3 position, std::vector<std::string> tags = {}) {
        return AddThing("test_crate", position, {.sizeRequired = 99, .objectTags = std::move(tags)})
            .Behaviour();
    }

    /// The seconds it took, or the limit.
    template <class Condition>
    double RunUntil(Condition done, double limit = 30) {
        double seconds = 0;
        for (; !done() && seconds < limit; seconds += FRAME_SECONDS) {
            RunFrames();
        }
        return seconds;
    }

    RecordingFlow& flow = game::MatchFlowPort::Connect<RecordingFlow>();
};

#pragma once

#include "liveops/word_hunt/WordHuntController.h"
#include "match/core/ports/LiveOpsPorts.h"

namespace game {

/// The word hunt as the match's clock sees it: busy while the running match shows a letter.
class WordHuntAdapter final : public WordHuntPort {
public:
    bool IsBusy() const override {
        const WordHuntController* controller = WordHuntController::Instance();
        return controller && controller->IsBusy();
    }
};

} // namespace game

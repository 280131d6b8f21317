/*
 * Lets code that knows only CharactersPort read the characters held by the CharactersController.
 * The instance is tested on each call, and without one the answers are null or an empty list. The
 * pointers handed out lead into the controller's own data, so they must not outlive it.
 */
#pragma once

#include "match/core/ports/CharactersPort.h"
#include "progression/characters/CharactersController.h"

namespace game {

/// Answers the match's and the home's questions from the CharactersController, once there is one.
class CharactersAdapter final : public CharactersPort {
    const SkinParameters* GetCurrentSelectedCharacter() const override {
        const auto& controller = CharactersController::Instance;
        // Null only means that there is no controller; an unknown selection already falls back to
        // the first character there.
        return controller ? &controller->GetCurrentSelectedCharacter() : nullptr;
    }

    std::vector<const SkinParameters*> Characters() const override {
        std::vector<const SkinParameters*> characters;
        if (const auto& controller = CharactersController::Instance) {
            // The loop variable must stay a reference: the address of a copy would dangle after
            // each turn.
            for (const SkinParameters& character : controller->Characters()) {
                characters.push_back(&character);
            }
        }
        return characters;
    }

    std::vector<const SkinParameters*> RoadCharacters() const override {
        const auto& controller = CharactersController::Instance;
        return controller ? controller->GetCharactersByCategory(CharacterCategory::StarRoad)
                          : std::vector<const SkinParameters*>{};
    }
};

} // namespace game

#include "app/scenes/pages/Pages.h"

#include "home/footer/FooterController.h"
#include "progression/characters/CharactersUnlockingFooterButton.h"
#include "progression/characters/CharactersV2ScreenController.h"

namespace game {

/// The characters page opens only from the footer's Holes tab, so the classic home has none.
void AddCharacters(HomePlaces& places) {
    if (!places.footer) {
        return;
    }
    places.root.AddChild<CharactersV2ScreenController>("characters");
    FooterButton& tab = places.footer->Button(FooterButtonType::Holes);
    tab.Object().Add<CharactersUnlockingFooterButton>(tab);
}

} // namespace game

#pragma once

#include "foundation/persistence/AbstractPersistenceController.h"

namespace game {

/// The second belly's three saved flags.
class HoleBellyV2PersistenceController final : public AbstractPersistenceController {
public:
    std::string_view KeyPrefix() const override { return "HoleBellyV2"; }

    /// A slice the home has not yet seen dropping into its hole.
    bool HasPendingNewObjectsForMainMenu() const { return GetBool("HasPendingNewObjectsForMainMenu"); }
    void SetHasPendingNewObjectsForMainMenu(bool on) { SetBool("HasPendingNewObjectsForMainMenu", on); }
    /// A slice the interior has not yet shown falling in.
    bool HasPendingNewObjectsForInterior() const { return GetBool("HasPendingNewObjectsForInterior"); }
    void SetHasPendingNewObjectsForInterior(bool on) { SetBool("HasPendingNewObjectsForInterior", on); }
    /// The player has been inside once, by hand or taken there.
    bool TutorialCompleted() const { return GetBool("TutorialCompleted"); }
    void SetTutorialCompleted(bool on) { SetBool("TutorialCompleted", on); }
};

} // namespace game

#pragma once

#include "engine/ui/TextInput.h"

namespace game {

/// The field in which players write their name, which is saved as they type.
class HomePseudo : public engine::ui::Placeable<HomePseudo> {
public:
    void Initialize();
    void CALLBACK_EVENT_OnChangePseudo(const std::string& newPseudo);

private:
    void Build() override;
    void OnStart() override { Initialize(); }

    engine::Ref<engine::ui::TextInput> _field;
};

/// Every label here is rich, so one field serves both.
using HomePseudoRich = HomePseudo;

} // namespace game

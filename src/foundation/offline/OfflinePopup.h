#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {
class Label;
}

namespace game {

namespace theme {
class Popup;
}

/// Tells the player that a connection is needed, and stops taps. It is hidden at first.
class OfflinePopup : public engine::Component {
public:
    enum class Look { NoConnection, ConnectionLost };

    explicit OfflinePopup(Look look) : _look(look) {}

    engine::Signal<> CloseTapped;

    void Show();
    void Hide();
    /// Shown as it is written.
    void SetText(std::string text);
    /// Without its button it says that it waits for the connection.
    void SetClosable(bool closable);

private:
    void Build() override;

    Look _look;
    engine::Ref<theme::Popup> _popup;
    engine::Ref<engine::ui::Label> _text;
    engine::Ref<engine::SceneObject> _closeButton;
    engine::Ref<engine::SceneObject> _waiting;
};

} // namespace game

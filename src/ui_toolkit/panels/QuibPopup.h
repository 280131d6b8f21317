#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Widget.h"

#include <concepts>
#include <typeinfo>

namespace game {

struct QuibPopupData {
    virtual ~QuibPopupData() = default;
};

/// How a popup opens and closes. Each popup chooses its animation, and when to raise the four signals.
class QuibPopup : public engine::ui::Widget {
public:
    engine::Signal<QuibPopup&> PopupOpening;
    engine::Signal<QuibPopup&> PopupOpened;
    engine::Signal<QuibPopup&> PopupClosing;
    engine::Signal<QuibPopup&> PopupClosed;

    /// The kind of data that Open expects.
    virtual const std::type_info& DataType() const { return typeid(QuibPopupData); }

    virtual void Open(const QuibPopupData& data) = 0;
    virtual void Close() = 0;
    virtual void CloseInstant() = 0;

protected:
    void OnPopupOpening() { PopupOpening.Fire(*this); }
    void OnPopupOpened() { PopupOpened.Fire(*this); }
    void OnPopupClosing() { PopupClosing.Fire(*this); }
    void OnPopupClosed() { PopupClosed.Fire(*this); }
};

template <std::derived_from<QuibPopupData> T>
class QuibPopupOf : public QuibPopup {
public:
    const std::type_info& DataType() const override { return typeid(T); }
};

} // namespace game

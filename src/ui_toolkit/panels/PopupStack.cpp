/*
 * Keeps one shared list of open popups and, after each change to it, switches on the last one's
 * dim and ribbon and switches off the others'.
 */
#include "ui_toolkit/panels/PopupStack.h"

#include <algorithm>

namespace game {

using namespace engine;

void PopupStack::Push(Cover cover) {
    // Taking out an older entry first keeps each popup listed once. The popup must exist, as it is
    // dereferenced here.
    Remove(*cover.popup);
    _covers->push_back(std::move(cover));
    Refresh();
}

void PopupStack::Remove(const ui::Widget& popup) {
    // Entries whose popup has been destroyed are dropped on the way.
    std::erase_if(*_covers,
                  [&popup](const Cover& cover) { return !cover.popup || cover.popup.Get() == &popup; });
    Refresh();
}

const ui::Widget* PopupStack::Top() {
    return _covers->empty() ? nullptr : _covers->back().popup.Get();
}

void PopupStack::Refresh() {
    for (const Cover& cover : *_covers) {
        // Compares addresses, so the loop must go by reference; a copy would never match.
        const bool isTop = &cover == &_covers->back();
        for (const Ref<ui::Widget>& part : {cover.dim, cover.ribbon}) {
            if (part) {
                part->Object().SetActive(isTop);
            }
        }
    }
}

} // namespace game

/*
 * Keeps a process-wide table from each id to its subscriptions, in the order they were made. Raise
 * walks a copy of that list, while Subscribe and Unsubscribe change the table itself. Both hold
 * the same shared entries, so a change to an entry's owner is seen on either side.
 */
#include "foundation/notifications/NotificationListener.h"

#include "engine/core/Static.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

namespace {

struct Subscription {
    engine::Owner owner;
    NotificationListener::Callback callback;
};

using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

/// An id keeps its entry once it has one, as the table is small and fixed.
engine::Static<std::map<std::string, Subscriptions, std::less<>>> table;

void DropDead(Subscriptions& list) {
    std::erase_if(list, [](const auto& entry) { return !entry->owner.IsAlive(); });
}

} // namespace

void NotificationListener::Subscribe(std::string_view id, engine::Owner owner, Callback callback) {
    auto entry = table->find(id);
    if (entry == table->end()) {
        entry = table->emplace(std::string(id), Subscriptions{}).first;
    }
    // Dead entries are swept only here, for this one id, which is why Raise and CountOf test each
    // owner themselves.
    DropDead(entry->second);
    entry->second.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(callback)}));
}

void NotificationListener::Unsubscribe(std::string_view id, engine::Owner owner) {
    const auto entry = table->find(id);
    if (entry == table->end()) {
        return;
    }
    Subscriptions& list = entry->second;
    const auto last =
        std::find_if(list.rbegin(), list.rend(), [owner](const auto& s) { return s->owner == owner; });
    // Clearing the owner silences the entry in a copy that Raise may be walking; erasing it from
    // the table alone would still let it be called.
    if (last != list.rend()) {
        (*last)->owner = {};
        // The base of a reverse iterator lies one past its element: for a match at index 2, base()
        // is index 3, and stepping on first gives index 2.
        list.erase(std::next(last).base());
    }
}

void NotificationListener::Raise(std::string_view id, bool value) {
    const auto entry = table->find(id);
    if (entry == table->end()) {
        return;
    }
    // A callback may subscribe or unsubscribe: call a copy, and skip whoever left meanwhile.
    const Subscriptions calls = entry->second;
    // Someone who subscribes during this loop is not in the copy and hears only later raises.
    for (const auto& subscription : calls) {
        if (subscription->owner.IsAlive()) {
            subscription->callback(value);
        }
    }
}

int NotificationListener::CountOf(std::string_view id) {
    const auto entry = table->find(id);
    if (entry == table->end()) {
        return 0;
    }
    return static_cast<int>(
        std::ranges::count_if(entry->second, [](const auto& s) { return s->owner.IsAlive(); }));
}

} // namespace game

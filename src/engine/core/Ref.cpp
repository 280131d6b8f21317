#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

// Generations outlive an application, so a Ref left over from an earlier run in this process is empty.
Slots& AllSlots() {
    static Slots slots;
    return slots;
}

} // namespace

std::uint32_t* Owner::_generations = nullptr;

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        Owner::_generations = slots.generations.data();
    }
    _self._index = slots.free.back();
    _self._generation = slots.generations[_self._index];
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Revoke();
    AllSlots().free.push_back(_self._index);
}

void Tracked::Revoke() {
    _self._generation = ++Owner::_generations[_self._index];
}

} // namespace engine

#include "engine/scene/Layer.h"

#include "engine/core/Check.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

// Kept for the whole process, so that a Layer may be stored in a constant.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer Layer::Named(std::string_view name) {
    auto& names = Names();
    Layer layer;
    layer._index = static_cast<std::uint8_t>(std::ranges::find(names, name) - names.begin());
    if (layer._index == names.size()) {
        Check(layer._index < COUNT, "Too many layers");
        names.emplace_back(name);
    }
    return layer;
}

const std::string& Layer::Name() const {
    return Names()[_index];
}

} // namespace engine

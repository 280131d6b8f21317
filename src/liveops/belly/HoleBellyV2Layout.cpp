#include "liveops/belly/HoleBellyV2Layout.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/storage/Record.h"

#include <optional>

namespace game {

namespace {

engine::Static<std::optional<HoleBellyV2Layout>> layout;
engine::Static<std::optional<HoleBellyV2Pile>> pile;

/// A belly without its data still opens: an empty chamber at the defaults.
template <class T>
T ReadOrDefault(std::string_view file) {
    if (!engine::Assets::Has(file)) {
        engine::Log::Error("{} is missing; the belly uses its defaults", file);
        return T{};
    }
    std::optional<T> read = engine::FromJson<T>(engine::Assets::Read(file));
    if (!read) {
        engine::Log::Error("{} is not a JSON object; the belly uses its defaults", file);
    }
    return read.value_or(T{});
}

} // namespace

const HoleBellyV2Layout& HoleBellyV2Layout::Get() {
    if (!layout->has_value()) {
        *layout = ReadOrDefault<HoleBellyV2Layout>(LAYOUT_FILE);
    }
    return **layout;
}

const HoleBellyV2Pile& HoleBellyV2Layout::Pile() {
    if (!pile->has_value()) {
        *pile = ReadOrDefault<HoleBellyV2Pile>(PILE_FILE);
    }
    return **pile;
}

} // namespace game

#pragma once

#include "engine/core/Port.h"

#include <string>

namespace game {

/// The game's phrase tables, for the few pages that the host draws itself.
class PhrasePort : public engine::Port<PhrasePort> {
public:
    virtual std::string Translate(std::string_view english) const { return std::string(english); }
};

} // namespace game

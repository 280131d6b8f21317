#pragma once

#include "foundation/names/PseudoPool.h"

namespace game {

/// Names such as people give themselves online. They are the same in every language.
class NicknameGenerator final : public PseudoPool {
public:
    NicknameGenerator();
};

} // namespace game

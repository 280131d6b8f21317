#pragma once

#include "engine/scene/Component.h"
#include "foundation/names/PseudoPool.h"

namespace game {

/// Draws the names of made-up players. A missing or empty pool gives empty results.
class RandomizePseudo : public engine::Component {
public:
    static inline engine::Ref<RandomizePseudo> instance;

    static std::string GetRandomPseudo(const PseudoPool* pool, int minCharacterCount, int maxCharacterCount);
    /// Names repeat when that is allowed or the pool is too small.
    static std::vector<std::string> GetRandomPseudos(const PseudoPool* pool, int numberRequired,
                                                     bool duplicateAllowed);

private:
    void OnCreate() override;
};

} // namespace game

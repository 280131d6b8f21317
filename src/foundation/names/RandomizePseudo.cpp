/*
 * Draws one name or a batch from a pool that the caller passes in. The draws are static and use no
 * state of the component, which only keeps a single instance of itself across scenes.
 */
#include "foundation/names/RandomizePseudo.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

using namespace engine;

void RandomizePseudo::OnCreate() {
    // A later instance destroys its own object and leaves the first one registered.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
}

std::string RandomizePseudo::GetRandomPseudo(const PseudoPool* pool, int minCharacterCount,
                                             int maxCharacterCount) {
    return pool && !pool->Strings().empty() ? pool->GetRandomString(minCharacterCount, maxCharacterCount)
                                            : "";
}

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const PseudoPool* pool, int numberRequired,
                                                           bool duplicateAllowed) {
    if (!pool || pool->Strings().empty()) {
        return {};
    }
    // Asked for 8 unique names from a pool of 5, it goes over to repeats rather than return a
    // shorter list.
    if (!duplicateAllowed && CountOf(pool->Strings()) < numberRequired) {
        Log::Info("Not enough element in {} to have no duplicate", pool->Name());
        duplicateAllowed = true;
    }
    // A copy, because drawing without repeats removes each name taken and the pool must stay
    // whole. A name listed twice in the pool can still come out twice.
    std::vector<std::string> unused = pool->Strings();
    std::vector<std::string> names;
    for (int i = 0; i < numberRequired; ++i) {
        names.push_back(duplicateAllowed ? pool->GetRandomString(1, PseudoPool::NO_LIMIT)
                                         : TakeRandom(unused));
    }
    return names;
}

} // namespace game

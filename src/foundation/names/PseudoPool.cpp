/*
 * Draws a random name whose length lies strictly between two bounds, by trying the pool's names in
 * random order until one fits. It can also dump the whole pool to the log and the clipboard.
 */
#include "foundation/names/PseudoPool.h"

#include "engine/core/Collections.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/text/Utf8.h"

namespace game {

using namespace engine;

std::string PseudoPool::GetRandomString(int minCharacterCount, int maxCharacterCount) const {
    // NO_LIMIT is -1, which would otherwise count as a maximum below the minimum.
    const bool limited = maxCharacterCount != NO_LIMIT;
    if (limited && maxCharacterCount < minCharacterCount) {
        Log::Warning("Error string size asked with min:{} max:{} return empty", minCharacterCount,
                     maxCharacterCount);
        return {};
    }
    // Each draw takes a view out of this list, so the loop ends once every name has failed.
    for (std::vector<std::string_view> untried(_strings.begin(), _strings.end()); !untried.empty();) {
        const std::string_view name = TakeRandom(untried);
        const int length = static_cast<int>(utf8::Length(name));
        // With bounds 3 and 6, only lengths 4 and 5 pass.
        if (length > minCharacterCount && (!limited || length < maxCharacterCount)) {
            return std::string(name);
        }
    }
    Log::Warning("No string selection found with min:{} max:{} return empty", minCharacterCount,
                 maxCharacterCount);
    return {};
}

void PseudoPool::PrintAllStrings() const {
    const std::string lines = fmt::format("{}", fmt::join(_strings, "\n"));
    Log::Info("{}", lines);
    CopyToClipboard(lines);
}

} // namespace game

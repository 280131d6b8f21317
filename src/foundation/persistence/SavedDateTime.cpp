/*
 * Stores moments in the preferences as decimal text and reads them back without failing on bad
 * text. Read and Write add the preferences to Parse and Format, and Read also logs a damaged value
 * once for each key in a run.
 */
#include "foundation/persistence/SavedDateTime.h"

#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/storage/Preferences.h"

#include <charconv>
#include <set>

namespace game {

using engine::DateTime;

namespace {

/// Keys whose damaged value has been told of in this run: a screen reads its date at every check.
engine::Static<std::set<std::string, std::less<>>> reported;

} // namespace

DateTime SavedDateTime::Read(std::string_view key) {
    const std::string text = engine::Preferences::GetString(key);
    const DateTime moment = Parse(text);
    // The text "0" is left out because it is the packed form of the earliest date itself. The
    // emplace comes last, so a key is marked only when its value is damaged.
    if (!text.empty() && moment == DateTime::MinValue() && text != "0" && reported->emplace(key).second) {
        engine::Log::Warning("[Saves] {} holds no date ('{}'); it reads as the earliest one", key, text);
    }
    return moment;
}

void SavedDateTime::Write(std::string_view key, DateTime moment) {
    engine::Preferences::SetString(key, Format(moment));
}

DateTime SavedDateTime::Parse(std::string_view text) {
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // The whole text must be used up: "12x" parses to 12 but stops early and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return DateTime::MinValue();
    }
    return DateTime::FromBinary(packed);
}

std::string SavedDateTime::Format(DateTime moment) {
    return std::to_string(moment.ToBinary());
}

} // namespace game

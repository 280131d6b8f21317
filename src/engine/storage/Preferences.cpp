/*
 * Keeps the preferences in memory and saves changes in batches through a writer. Getters convert
 * the held value to the type asked for, or return the fallback. Set and the deletions alter
 * _values at once and only note the key in _changed. EndFrame and Flush hand the noted keys over
 * and take the outcome, and a failed batch puts its keys back for another attempt.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferencesWriter.h"

#include <cmath>

namespace engine {
namespace {

// How long EndFrame rests after a failed write; Flush does not wait for it.
constexpr double RETRY_SECONDS = 2;
/// Of a text that is shown in the log.
constexpr std::size_t SHOWN_BYTES = 40;

using Value = Preferences::Value;

// Joins lambdas into one overload set, from which std::visit picks by the type held.
template <class... Readings>
struct Reading : Readings... {
    using Readings::operator()...;
};

/// What a value holds when it is read as an int: 130.0 and "130" are 130.
std::optional<int> AsInt(const Value& held) {
    return std::visit(Reading{[](int value) { return std::optional(value); },
                              [](float value) {
                                  // The float nearest to INT_MAX lies above it.
                                  const bool whole =
                                      std::trunc(value) == value && value >= -0x1p31f && value < 0x1p31f;
                                  // Converting a float outside the range of int is undefined,
                                  // hence the check first. 2.5 and 2147483648.0 give nothing, and
                                  // neither does NaN, which is unequal to itself.
                                  return whole ? std::optional(static_cast<int>(value)) : std::nullopt;
                              },
                              [](const std::string& text) { return ParseInt(text); }},
                      held);
}

// Infinity and NaN count as no number, so GetFloat answers with its fallback.
std::optional<float> AsFloat(const Value& held) {
    return std::visit(
        Reading{[](int value) { return std::optional(static_cast<float>(value)); },
                [](float value) { return std::isfinite(value) ? std::optional(value) : std::nullopt; },
                [](const std::string& text) { return ParseFloat(text); }},
        held);
}

std::string AsString(const Value& held) {
    return std::visit(Reading{[](const std::string& text) { return text; },
                              [](const auto& number) { return fmt::to_string(number); }},
                      held);
}

// The quotes tell the text "12" from the number 12 in the log.
std::string Describe(const Value& held) {
    if (const auto* text = std::get_if<std::string>(&held)) {
        return fmt::format("\"{}\"{}", text->substr(0, SHOWN_BYTES), text->size() > SHOWN_BYTES ? "..." : "");
    }
    return AsString(held);
}

// The pointer leads into the stored values, so it must be used before the next change to them.
const Value* Find(std::string_view key) {
    const auto found = Preferences::All().find(key);
    return found == Preferences::All().end() ? nullptr : &found->second;
}

} // namespace

Preferences::Preferences(const std::filesystem::path& folder) {
    auto file = std::make_unique<PreferencesFile>(folder);
    // Loading and fetching the notice come before the move below, after which the writer owns the
    // file.
    _values = file->Load();
    _notice = file->Notice();
    // The player is told of that at the start, so the first write that fails says nothing more.
    _failing = _notice && _notice->kind == SavesNotice::Kind::Unwritable;
    _writer = std::make_unique<PreferencesWriter>(std::move(file));
}

Preferences::~Preferences() {
    Flush();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const Value* held = Find(key);
    const std::optional<int> value = held ? AsInt(*held) : std::nullopt;
    if (held && !value) {
        Get().ReportMismatch(key, *held, "a whole number");
    }
    return value.value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Value* held = Find(key);
    const std::optional<float> value = held ? AsFloat(*held) : std::nullopt;
    if (held && !value) {
        Get().ReportMismatch(key, *held, "a number");
    }
    return value.value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Value* held = Find(key);
    return held ? AsString(*held) : std::string(fallback);
}

void Preferences::ReportMismatch(std::string_view key, const Value& held, std::string_view wanted) {
    // The insertion succeeds once per key, so a getter called every frame logs a single warning.
    if (_mismatched.emplace(key).second) {
        Log::Warning("The saved value of \"{}\" is {}, which is not {}, so it reads as the default", key,
                     Describe(held), wanted);
    }
}

void Preferences::Set(std::string_view key, Value value) {
    Preferences& self = Get();
    const auto held = self._values.find(key);
    // Setting an equal value causes no write. The type counts as well: replacing the int 1 by the
    // float 1.0 is a change.
    if (held == self._values.end() || held->second != value) {
        self._values.insert_or_assign(std::string(key), std::move(value));
        self._changed.emplace(key);
    }
}

void Preferences::DeleteKey(std::string_view key) {
    Preferences& self = Get();
    if (const auto held = self._values.find(key); held != self._values.end()) {
        // The key stays noted after its value is gone; HandOver then finds no value and sends an
        // empty one, which stands for the deletion.
        self._changed.emplace(key);
        self._values.erase(held);
    }
}

void Preferences::DeleteAll() {
    // The old values live on as the range of the loop, while _values is already empty.
    for (const auto& [key, value] : std::exchange(Get()._values, {})) {
        Get()._changed.insert(key);
    }
}

void Preferences::EndFrame() {
    Take(_writer->Poll());
    if (!_changed.empty() && Time::Precise(TimeBase::Unscaled) >= _nextAttempt) {
        // Waits for a batch still being written, so that its outcome is known before the next one
        // is handed over.
        Take(_writer->Wait());
        // The frame before may just have failed, which starts a rest.
        if (Time::Precise(TimeBase::Unscaled) >= _nextAttempt) {
            HandOver();
        }
    }
}

// Settles the running batch first, so that keys it failed to write join the one attempt made here.
void Preferences::Flush() {
    Take(_writer->Wait());
    if (!_changed.empty()) {
        HandOver();
        Take(_writer->Wait());
    }
}

void Preferences::HandOver() {
    PreferenceChanges batch;
    batch.reserve(_changed.size());
    // The value is looked up now, so a key set three times since the last batch goes out with its
    // latest value.
    for (const std::string& key : _changed) {
        const auto held = _values.find(key);
        batch.push_back({key, held == _values.end() ? std::nullopt : std::optional(held->second)});
    }
    _changed.clear();
    _writer->Hand(std::move(batch));
}

void Preferences::Take(const std::optional<WriteOutcome>& outcome) {
    if (!outcome) {
        return;
    }
    if (outcome->written) {
        _failing = false;
        _nextAttempt = 0;
        return;
    }
    // Only the keys return, not the old values, so a value set in the meantime is not overwritten.
    for (const PreferenceChange& change : outcome->unwritten) {
        _changed.insert(change.key);
    }
    _nextAttempt = Time::Precise(TimeBase::Unscaled) + RETRY_SECONDS;
    // Logs and fires on the first failure of a row; a successful write arms it again.
    if (!std::exchange(_failing, true)) {
        Log::Error("Progress could not be saved, and will be tried again: {}", outcome->error);
        SavingFailed.Fire();
    }
}

} // namespace engine

#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferencesWriter.h"

#include <cmath>

namespace engine {
namespace {

constexpr double RETRY_SECONDS = 2;

template <class T>
const T* Find(std::string_view key) {
    const auto found = Preferences::All().find(key);
    return found == Preferences::All().end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

Preferences::Preferences(const std::filesystem::path& folder) {
    auto file = std::make_unique<PreferencesFile>(folder);
    _values = file->Load();
    _writer = std::make_unique<PreferencesWriter>(std::move(file));
}

Preferences::~Preferences() {
    Flush();
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    Preferences& self = Get();
    const auto held = self._values.find(key);
    if (held == self._values.end() || held->second != value) {
        self._values.insert_or_assign(std::string(key), std::move(value));
        self._changed.emplace(key);
    }
}

void Preferences::DeleteKey(std::string_view key) {
    Preferences& self = Get();
    if (const auto held = self._values.find(key); held != self._values.end()) {
        self._changed.emplace(key);
        self._values.erase(held);
    }
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : std::exchange(Get()._values, {})) {
        Get()._changed.insert(key);
    }
}

void Preferences::EndFrame() {
    Take(_writer->Poll());
    if (!_changed.empty() && Time::Precise(TimeBase::Unscaled) >= _nextAttempt) {
        Take(_writer->Wait());
        // The frame before may just have failed, which starts a rest.
        if (Time::Precise(TimeBase::Unscaled) >= _nextAttempt) {
            HandOver();
        }
    }
}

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
    for (const PreferenceChange& change : outcome->unwritten) {
        _changed.insert(change.key);
    }
    _nextAttempt = Time::Precise(TimeBase::Unscaled) + RETRY_SECONDS;
    if (!std::exchange(_failing, true)) {
        Log::Error("Progress could not be saved, and will be tried again: {}", outcome->error);
    }
}

} // namespace engine

#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PreferencesFile.h"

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

Preferences::Preferences(const std::filesystem::path& folder)
    : _file(std::make_unique<PreferencesFile>(folder)), _values(_file->Load()) {}

Preferences::~Preferences() {
    Commit();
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
    const double now = Time::Precise(TimeBase::Unscaled);
    if (now >= _nextAttempt) {
        Commit();
        _nextAttempt = _failing ? now + RETRY_SECONDS : 0;
    }
}

void Preferences::Commit() {
    if (_changed.empty()) {
        return;
    }
    try {
        _file->Write(_values, _changed);
        _changed.clear();
        _failing = false;
    } catch (const StorageError& error) {
        if (!std::exchange(_failing, true)) {
            Log::Error("Progress could not be saved, and will be tried again: {}", error.what());
        }
    }
}

} // namespace engine

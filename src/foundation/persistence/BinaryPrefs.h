#pragma once

#include "foundation/persistence/BinaryFormat.h"

#include <map>

namespace game {

/// A typed store beside the preferences. It works on a copy in memory, which is written, one file a key, when
/// the focus is lost and on quitting. Asking for a value as another type is an error, and gives the default.
class BinaryPrefs {
public:
    using Values = std::map<std::string, BinaryValue, std::less<>>;

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetBool(std::string_view key, bool value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetDouble(std::string_view key, double value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    /// Only a class that BinaryValue lists compiles.
    template <class T>
    static void SetClass(std::string_view key, T value) {
        Set(key, std::move(value));
    }

    static int GetInt(std::string_view key, int defaultValue = 0) { return Get(key, defaultValue); }
    static bool GetBool(std::string_view key, bool defaultValue = false) { return Get(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0) { return Get(key, defaultValue); }
    static double GetDouble(std::string_view key, double defaultValue = 0) { return Get(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string defaultValue = {}) {
        return Get(key, std::move(defaultValue));
    }
    /// The store's own record, so that changes to it are saved. Do not keep the pointer beyond the frame.
    template <class T>
    static T* GetClass(std::string_view key, T* defaultValue = nullptr) {
        BinaryValue* value = Find(key, BinaryValue(T{}).index());
        return value ? &std::get<T>(*value) : defaultValue;
    }

    /// A hard check asks the disk instead of the working copy.
    static bool HasKey(std::string_view key, bool hardCheck = false);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the working copy and drops it. If a key fails, the others are still written and the copy is
    /// kept.
    static void ForceSave();

    /// What the files hold.
    static Values GetAll();
    /// Writes the key's file at once, past the working copy.
    static void SetObject(std::string_view key, const BinaryValue& value);
    /// From the working copy if it is loaded and has the key, else from the file.
    static std::optional<BinaryValue> GetObject(std::string_view key);

private:
    static Values& DataToSave();
    static void Set(std::string_view key, BinaryValue value);
    static BinaryValue* Find(std::string_view key, std::size_t typeIndex);

    template <class T>
    static T Get(std::string_view key, T defaultValue) {
        return *GetClass(key, &defaultValue);
    }
};

} // namespace game

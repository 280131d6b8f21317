#pragma once

#include "engine/storage/Reflection.h"
#include "engine/storage/Transient.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// A record is a plain struct whose members are its JSON object, each under its own name:
///
///     struct Offer {
///         int price = 50;
///         std::vector<std::string> maps;
///     };
///     const Offer offer = engine::FromJson<Offer>(text).value_or(Offer{});
///
/// A member is a bool, int, int64_t, float, double, string, enum (written as its number), another record, or
/// a vector of any of these but bool. A Transient member is left out. A class with constructors joins in
/// with a ViewOf overload in its own namespace.
namespace engine {

struct Field;
struct ListView;

struct EnumView {
    void* value;
    int (*get)(const void* value);
    void (*set)(void* value, int number);
};

/// Reaches one value of a record without knowing the record's type. It holds pointers into the record.
using ValueView = std::variant<bool*, int*, std::int64_t*, float*, double*, std::string*, EnumView, ListView,
                               std::vector<Field>>;

struct ListView {
    /// Sets up the element with that index, or refuses.
    using Fill = std::function<bool(std::size_t index, const ValueView& element)>;

    void* list;
    std::size_t size;
    ValueView (*at)(void* list, std::size_t index);
    /// Gives the list `count` new elements; when one is refused, the list stays as it was.
    bool (*replace)(void* list, std::size_t count, const Fill& fill);
};

struct Field {
    std::string_view name;
    ValueView value;
};

template <class T>
ValueView ViewOf(T& value);

namespace detail {

template <class T>
void AddField(std::vector<Field>& fields, std::string_view name, T& member) {
    fields.push_back({name, ViewOf(member)});
}

template <class T>
void AddField(std::vector<Field>&, std::string_view, Transient<T>&) {}

template <class List>
bool ReplaceList(void* list, std::size_t count, const ListView::Fill& fill) {
    List fresh(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!fill(i, ViewOf(fresh[i]))) {
            return false;
        }
    }
    *static_cast<List*>(list) = std::move(fresh);
    return true;
}

} // namespace detail

template <class T>
std::vector<Field> FieldsOf(T& record) {
    std::vector<Field> fields;
    ForEachMember(record,
                  [&](std::string_view name, auto& member) { detail::AddField(fields, name, member); });
    return fields;
}

template <class T>
ValueView ViewOf(T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return &value;
    } else if constexpr (std::is_enum_v<T>) {
        return EnumView{&value, [](const void* at) { return static_cast<int>(*static_cast<const T*>(at)); },
                        [](void* at, int number) { *static_cast<T*>(at) = static_cast<T>(number); }};
    } else if constexpr (std::is_aggregate_v<T>) {
        return FieldsOf(value);
    } else {
        return ListView{&value, value.size(),
                        [](void* list, std::size_t index) { return ViewOf((*static_cast<T*>(list))[index]); },
                        &detail::ReplaceList<T>};
    }
}

/// Sets whatever `json` mentions and leaves the rest. An unknown field, a null or a wrong type is a warning
/// that names the place, starting with `name`, and changes nothing there. False when `json` itself is unfit.
bool ReadJson(const nlohmann::json& json, const ValueView& target, std::string_view name);
/// Text that is not JSON is a warning too; empty text is only false, since it is what an unset key reads as.
bool ReadJsonText(std::string_view text, const ValueView& target, std::string_view name);
/// On one line, with the fields in the order of their declaration.
std::string WriteJsonText(const ValueView& value);

/// Nothing when the text is not a JSON object.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    T record{};
    return ReadJsonText(text, ViewOf(record), NAME_OF<T>) ? std::optional(std::move(record)) : std::nullopt;
}

template <class T>
std::string ToJson(T record) {
    return WriteJsonText(ViewOf(record));
}

} // namespace engine

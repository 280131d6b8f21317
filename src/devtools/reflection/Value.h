#pragma once

#include "devtools/reflection/ToolName.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

struct ClassInfo;

enum class ValueKind { None, Bool, Int, Long, Float, Double, Text, Array, Object };

/// What a member holds, a method takes or gives back. Enums travel as Int.
struct TypeInfo {
    ValueKind kind = ValueKind::None;
    /// Of an array.
    const TypeInfo* element = nullptr;
    /// Of an object.
    const ClassInfo* type = nullptr;

    std::string Name() const;
};

/// An instance of a registered class, or of a record, that the reflection does not own.
struct ObjectRef {
    const ClassInfo* type = nullptr;
    void* instance = nullptr;

    bool operator==(const ObjectRef&) const = default;
};

class Value;

namespace detail {
/// Lets the reflection's own code make text values out of what members hold.
struct ValueAccess;
} // namespace detail

/// A value as the reflection passes it around: none, a scalar, text, an array or an object.
class Value {
public:
    using Array = std::vector<Value>;

    Value() = default;
    /// Only a bool: a text constant would otherwise take this road rather than the ToolName one.
    template <std::same_as<bool> Bool>
    Value(Bool value) : _data(value) {}
    Value(int value) : _data(value) {}
    Value(std::int64_t value) : _data(value) {}
    Value(float value) : _data(value) {}
    Value(double value) : _data(value) {}
    /// Text given by a tool is its own constant; other text only comes out of the registered members.
    Value(ToolName text) : _data(std::string(text.Text())) {}
    Value(Array values) : _data(std::move(values)) {}
    Value(ObjectRef object) : _data(object) {}

    ValueKind Kind() const { return static_cast<ValueKind>(_data.index()); }
    bool IsNone() const { return Kind() == ValueKind::None; }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_data);
    }

    bool operator==(const Value&) const = default;

private:
    friend struct detail::ValueAccess;

    struct Read {};
    Value(Read, std::string text) : _data(std::move(text)) {}

    // In the order of ValueKind.
    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, Array, ObjectRef> _data;
};

namespace detail {
struct ValueAccess {
    static Value Text(std::string text) { return Value(Value::Read{}, std::move(text)); }
};
} // namespace detail

/// The standard conversions between text, numbers and booleans, element by element for arrays. A boolean
/// becomes the text "true" or "false", and text becomes a boolean when it is one of those two in any case,
/// blanks around it aside; as a number a boolean is 1 or 0, and any number but 0 is true. A fractional number
/// becomes a whole one by rounding, halves to even. Nothing when the value does not fit the type: text that
/// is not wholly a number or a boolean, a number out of range, text for an array, an object of an unrelated
/// class.
std::optional<Value> ConvertTo(const Value& value, const TypeInfo& type);

/// Text as an array of its pieces between commas, empty pieces kept, each still text; any other value as it
/// is. Only an instance's member takes text for an array this way.
Value SplitText(const Value& value);

/// As the log lines show it: nothing for none, "true" or "false", 1.5, "[1, 2]", an object by its class.
std::string ToText(const Value& value);

} // namespace game

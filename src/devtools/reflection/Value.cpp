/*
 * Converts dynamically typed values to the type that a member or parameter asks for, and turns
 * them into text for the log. ConvertTo picks a helper by the target's kind, and each helper
 * returns nothing when the value does not fit, so a caller can give up before it changes anything.
 * Arrays go back through ConvertTo for each element, objects through ClassInfo::CastTo. The member
 * functions at the end supply default arguments and move an instance pointer up its chain of
 * bases.
 */
#include "devtools/reflection/Value.h"

#include "devtools/reflection/ClassInfo.h"
#include "engine/core/Parse.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace game {

namespace {

/// A number as a double, for conversions between numbers; booleans count as 1 and 0.
std::optional<double> NumberOf(const Value& value) {
    switch (value.Kind()) {
    case ValueKind::Bool:
        return *value.As<bool>() ? 1.0 : 0.0;
    case ValueKind::Int:
        return *value.As<int>();
    case ValueKind::Long:
        return static_cast<double>(*value.As<std::int64_t>());
    case ValueKind::Float:
        return *value.As<float>();
    case ValueKind::Double:
        return *value.As<double>();
    // Text has no number here on purpose: ToInteger, ToBool and ToReal each parse it themselves
    // before they ask.
    default:
        return std::nullopt;
    }
}

/// A fractional number rounds to the nearest whole one, halves to even, and must fit.
template <class Integer>
std::optional<Integer> ToInteger(const Value& value) {
    if (const auto* text = value.As<std::string>()) {
        // Chosen at compile time by the size of the target, so each integer width gets its own
        // parser. Text is parsed as it stands and does not pass through the rounding below.
        if constexpr (sizeof(Integer) == sizeof(int)) {
            return engine::ParseInt(*text);
        } else {
            return engine::ParseLong(*text);
        }
    }
    // Compared as an integer because a double holds whole numbers exactly only up to 2^53; larger
    // ones could change on the way. For an int target 3000000000 is above 2147483647 and gives
    // nothing.
    if (const auto* exact = value.As<std::int64_t>()) {
        const bool fits =
            *exact >= std::numeric_limits<Integer>::min() && *exact <= std::numeric_limits<Integer>::max();
        return fits ? std::optional<Integer>(static_cast<Integer>(*exact)) : std::nullopt;
    }
    const std::optional<double> number = NumberOf(value);
    // Infinity and NaN have to go before the cast, which is undefined for them.
    if (!number || !std::isfinite(*number)) {
        return std::nullopt;
    }
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested on the
    // rounded number, so for an int 2147483647.4 still fits while 2147483647.5 rounds up and does
    // not.
    const double whole = std::nearbyint(*number);
    const bool fits = whole >= static_cast<double>(std::numeric_limits<Integer>::min()) &&
                      whole <= static_cast<double>(std::numeric_limits<Integer>::max());
    return fits ? std::optional<Integer>(static_cast<Integer>(whole)) : std::nullopt;
}

// Text must be "true" or "false", in any case and with blanks around it; "1" gives nothing,
// although the number 1 gives true.
std::optional<bool> ToBool(const Value& value) {
    if (const auto* text = value.As<std::string>()) {
        const std::string lower = engine::ToLower(engine::Trim(*text));
        return lower == "true" ? std::optional(true) : lower == "false" ? std::optional(false) : std::nullopt;
    }
    const std::optional<double> number = NumberOf(value);
    return number ? std::optional(*number != 0) : std::nullopt;
}

// Booleans come through NumberOf, so true becomes 1; text goes to the parser of the target's own
// width.
template <class Real>
std::optional<Real> ToReal(const Value& value) {
    if (const auto* text = value.As<std::string>()) {
        if constexpr (std::is_same_v<Real, float>) {
            return engine::ParseFloat(*text);
        } else {
            return engine::ParseDouble(*text);
        }
    }
    const std::optional<double> number = NumberOf(value);
    return number ? std::optional(static_cast<Real>(*number)) : std::nullopt;
}

// All or nothing: the elements are converted in a copy, and a single failure drops the whole
// array. Text is not split here; that is left to SplitText.
std::optional<Value> ToArray(const Value& value, const TypeInfo& element) {
    const auto* array = value.As<Value::Array>();
    if (!array) {
        return std::nullopt;
    }
    Value::Array pieces = *array;
    for (Value& piece : pieces) {
        std::optional<Value> converted = ConvertTo(piece, element);
        if (!converted) {
            return std::nullopt;
        }
        piece = std::move(*converted);
    }
    return Value(std::move(pieces));
}

std::optional<Value> ToObject(const Value& value, const ClassInfo& type) {
    const auto* object = value.As<ObjectRef>();
    void* cast = object && object->type ? object->type->CastTo(object->instance, type) : nullptr;
    // The new reference names the target class together with the adjusted pointer; the two must
    // change together. Only the object's own class or one of its bases can be the target.
    return cast ? std::optional(Value(ObjectRef{&type, cast})) : std::nullopt;
}

template <class T>
std::optional<Value> Wrap(std::optional<T> converted) {
    return converted ? std::optional<Value>(Value(*converted)) : std::nullopt;
}

} // namespace

std::string TypeInfo::Name() const {
    switch (kind) {
    case ValueKind::None:
        return "void";
    case ValueKind::Bool:
        return "bool";
    case ValueKind::Int:
        return "int";
    case ValueKind::Long:
        return "int64";
    case ValueKind::Float:
        return "float";
    case ValueKind::Double:
        return "double";
    case ValueKind::Text:
        return "string";
    case ValueKind::Array:
        // Calls itself for the element, so an array of int arrays is named "int[][]". An array
        // type must have its element set.
        return element->Name() + "[]";
    case ValueKind::Object:
        return type ? type->name : "object";
    }
    return "?";
}

std::optional<Value> ConvertTo(const Value& value, const TypeInfo& type) {
    switch (type.kind) {
    case ValueKind::None:
        return value.IsNone() ? std::optional(value) : std::nullopt;
    case ValueKind::Bool:
        return Wrap(ToBool(value));
    case ValueKind::Int:
        return Wrap(ToInteger<int>(value));
    case ValueKind::Long:
        return Wrap(ToInteger<std::int64_t>(value));
    case ValueKind::Float:
        return Wrap(ToReal<float>(value));
    case ValueKind::Double:
        return Wrap(ToReal<double>(value));
    case ValueKind::Text:
        // Numbers, booleans and arrays take the form that ToText gives them, so the number 5
        // becomes "5". None and objects are refused, so neither an empty text nor a class name is
        // stored in their place.
        return value.IsNone() || value.Kind() == ValueKind::Object
                   ? std::nullopt
                   : std::optional(detail::ValueAccess::Text(ToText(value)));
    case ValueKind::Array:
        return ToArray(value, *type.element);
    case ValueKind::Object:
        return type.type ? ToObject(value, *type.type) : std::nullopt;
    }
    return std::nullopt;
}

// Meant for reading, not for restoring a value: none gives empty text and an object only its class
// name. Arrays nest, as in "[1, 2]".
std::string ToText(const Value& value) {
    switch (value.Kind()) {
    case ValueKind::None:
        return "";
    case ValueKind::Bool:
        return *value.As<bool>() ? "true" : "false";
    case ValueKind::Int:
        return fmt::format("{}", *value.As<int>());
    case ValueKind::Long:
        return fmt::format("{}", *value.As<std::int64_t>());
    case ValueKind::Float:
        return fmt::format("{}", *value.As<float>());
    case ValueKind::Double:
        return fmt::format("{}", *value.As<double>());
    case ValueKind::Text:
        return *value.As<std::string>();
    case ValueKind::Array: {
        std::vector<std::string> pieces;
        for (const Value& element : *value.As<Value::Array>()) {
            pieces.push_back(ToText(element));
        }
        return "[" + engine::Join(pieces, ", ") + "]";
    }
    case ValueKind::Object: {
        const ObjectRef& object = *value.As<ObjectRef>();
        return object.type ? object.type->name : "object";
    }
    }
    return "";
}

// Anything but text comes back unchanged, so an array may be passed as well. The pieces stay text
// and are not trimmed; ConvertTo gives them their element type later.
Value SplitText(const Value& value) {
    const auto* text = value.As<std::string>();
    if (!text) {
        return value;
    }
    Value::Array pieces;
    for (std::string& piece : engine::Split(*text, ',')) {
        pieces.push_back(detail::ValueAccess::Text(std::move(piece)));
    }
    return Value(std::move(pieces));
}

Value MemberInfo::DefaultOf(std::size_t parameter) const {
    // The defaults belong to the last parameters.
    const std::size_t first = parameters.size() - std::min(parameters.size(), defaults.size());
    // With three parameters and two defaults first is 1, so parameter 1 takes defaults[0] and
    // parameter 2 takes defaults[1]. Parameter 0 gets a none value, by which Invoke later notices
    // the missing argument.
    return parameter >= first && parameter < parameters.size() ? defaults[parameter - first] : Value();
}

void* ClassInfo::CastTo(void* instance, const ClassInfo& target) const {
    for (const ClassInfo* type = this; type; type = type->base) {
        // Classes are compared by the address of their description, so each class must have just
        // one. Testing before the step up lets a cast to the object's own class return the pointer
        // unchanged.
        if (type == &target) {
            return instance;
        }
        // Moves the pointer one base at a time, since each step may shift the address. A class
        // with no toBase yields null, which callers take as unreachable.
        instance = type->toBase ? type->toBase(instance) : nullptr;
    }
    return nullptr;
}

} // namespace game

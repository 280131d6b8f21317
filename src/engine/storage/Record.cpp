/*
 * Converts between JSON and typed targets by visiting a ValueView, whose alternative selects the
 * overload of Reader or Writer. Lists and objects recurse: Reader goes back through ReadJson with
 * a longer place for each element or field, and Writer visits itself while appending to one
 * string. A scalar that does not fit is logged with its place and leaves its target as it was.
 */
#include "engine/storage/Record.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {

namespace {

using Json = nlohmann::json;

/// 90.0 counts as whole; a number outside T's range does not.
template <class T>
std::optional<T> WholeNumber(const Json& json) {
    const auto fit = [](auto number) {
        return std::in_range<T>(number) ? std::optional(static_cast<T>(number)) : std::nullopt;
    };
    if (json.is_number_integer()) {
        // Values above the signed 64-bit maximum are read as unsigned; otherwise
        // 18446744073709551615 would turn into -1 and pass the range check.
        return json.is_number_unsigned() ? fit(json.get<std::uint64_t>()) : fit(json.get<std::int64_t>());
    }
    // NAN equals nothing, itself included, so anything but a number fails the test below.
    const double number = json.is_number() ? json.get<double>() : NAN;
    // The bound comes before the cast, which is undefined for a double beyond 64 bits. Up to 2^53
    // a double holds every whole number exactly; 90.5 fails because it truncates to 90.
    const bool exact = std::trunc(number) == number && std::abs(number) <= 0x1p53;
    return exact ? fit(static_cast<std::int64_t>(number)) : std::nullopt;
}

struct Reader {
    const Json& json;
    std::string_view place;

    bool Refuse(std::string_view expected) const {
        Log::Warning("{} should be {}, so its default is kept", place, expected);
        return false;
    }

    template <class T>
    bool Take(bool fits, T* target, std::string_view expected) const {
        // The type is tested first because get_to throws on a mismatch.
        if (fits) {
            json.get_to(*target);
        }
        return fits || Refuse(expected);
    }

    bool operator()(bool* target) const { return Take(json.is_boolean(), target, "true or false"); }
    bool operator()(std::string* target) const { return Take(json.is_string(), target, "a text"); }

    template <std::floating_point T>
    bool operator()(T* target) const {
        // Compared as a double, before any narrowing: 1e39 is refused for a float, whose maximum
        // is about 3.4e38.
        const bool fits = json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
        return Take(fits, target, "a number");
    }

    template <std::signed_integral T>
    bool operator()(T* target) const {
        const std::optional<T> number = WholeNumber<T>(json);
        *target = number.value_or(*target);
        return number || Refuse("a whole number");
    }

    bool operator()(const EnumView& target) const {
        // Starts from the current value, so that a refused read sets the same number again.
        int number = target.get(target.value);
        const bool read = (*this)(&number);
        target.set(target.value, number);
        return read;
    }

    bool operator()(const ListView& target) const {
        if (!json.is_array()) {
            return Refuse("a list");
        }
        return target.replace(target.list, json.size(), [this](std::size_t index, const ValueView& element) {
            return ReadJson(json[index], element, fmt::format("{}[{}]", place, index));
        });
    }

    bool operator()(const std::vector<Field>& fields) const {
        if (!json.is_object()) {
            return Refuse("an object");
        }
        // Goes through the keys present in the JSON, so a field without one keeps its value and
        // nothing is logged.
        for (const auto& [key, value] : json.items()) {
            const auto field = std::ranges::find(fields, key, &Field::name);
            if (field == fields.end()) {
                Log::Warning("{}.{} is not a known field", place, key);
            } else {
                // The result is dropped: one refused field does not make the object fail, and the
                // others are still read.
                ReadJson(value, field->value, fmt::format("{}.{}", place, key));
            }
        }
        return true;
    }
};

struct Writer {
    std::string& text;

    void operator()(const std::string* value) const {
        // With the replace handler, invalid UTF-8 becomes a replacement character, where dump
        // would throw by default.
        text += Json(*value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    /// Floats take the fewest digits that read back the same. JSON has no word for one that is not finite.
    template <class T>
    requires std::is_arithmetic_v<T>
    void operator()(T* value) const { text += std::isfinite(*value) ? fmt::to_string(*value) : "null"; }

    void operator()(const EnumView& value) const { text += fmt::to_string(value.get(value.value)); }

    void operator()(const ListView& list) const {
        text += '[';
        for (std::size_t i = 0; i < list.size; ++i) {
            text += i == 0 ? "" : ",";
            std::visit(*this, list.at(list.list, i));
        }
        text += ']';
    }

    void operator()(const std::vector<Field>& fields) const {
        text += '{';
        for (const Field& field : fields) {
            // The address tells the first field, which gets no comma. Names are written unescaped,
            // so they must not contain quotes or backslashes.
            text += fmt::format("{}\"{}\":", &field == fields.data() ? "" : ",", field.name);
            std::visit(*this, field.value);
        }
        text += '}';
    }
};

} // namespace

bool ReadJson(const Json& json, const ValueView& target, std::string_view name) {
    return std::visit(Reader{json, name}, target);
}

bool ReadJsonText(std::string_view text, const ValueView& target, std::string_view name) {
    // Empty text fails without a warning, unlike text that does not parse.
    if (text.empty()) {
        return false;
    }
    // With exceptions turned off, a syntax error gives a discarded value.
    const Json json = Json::parse(text, nullptr, false);
    return json.is_discarded() ? Reader{json, name}.Refuse("JSON") : ReadJson(json, target, name);
}

std::string WriteJsonText(const ValueView& value) {
    std::string text;
    std::visit(Writer{text}, value);
    return text;
}

} // namespace engine

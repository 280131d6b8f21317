/*
 * Turns the bytes of one stored value back into a BinaryValue. The reader holds the unread rest of
 * the input as a view, and each step takes its bytes off the front, so the order of the calls is
 * the format itself. Root picks a text, a boxed number or a TriggerData by the first record after
 * the header; the latter two share Members, which reads the layout and then the values. A mismatch
 * throws BinaryFormatError, so no partial result gets out.
 */
#include "foundation/persistence/BinaryRecords.h"

#include <algorithm>
#include <cstring>

namespace game {
namespace {

using namespace nrbf;

// Checked before the vector is allocated, as the count comes from the data; a TriggerData has ten.
constexpr int MAX_MEMBERS = 64;

void Require(bool holds, const char* problem) {
    if (!holds) {
        throw BinaryFormatError(problem);
    }
}

template <class T>
const T& MemberOf(const std::vector<Member>& members, std::string_view name) {
    // Found by name, so the stored order of the members is free, but the type must be exact: an
    // int is not accepted for a float.
    const auto found = std::ranges::find(members, name, &Member::name);
    Require(found != members.end() && std::holds_alternative<T>(found->value),
            "a member is missing or mistyped");
    return std::get<T>(found->value);
}

class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : _rest(bytes) {}

    BinaryValue Read() {
        Require(Raw<Record>() == Record::Header, "the header is missing");
        // The numbers of the root object and of the header, which are not used.
        Take(2 * sizeof(int));
        Require(Raw<int>() == 1 && Raw<int>() == 0, "the version is unknown");
        BinaryValue value = Root();
        Require(Raw<Record>() == Record::End && _rest.empty(), "there is more than one value");
        return value;
    }

private:
    std::string_view Take(std::size_t count) {
        Require(count <= _rest.size(), "the data ends too soon");
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    template <class T>
    T Raw() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string String() {
        std::uint64_t length = 0;
        // The low seven bits come first, and a set high bit means that more follow: 0xAC 0x02
        // gives 44 + (2 << 7) = 300. Five bytes are the limit.
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint64_t byte = Raw<std::uint8_t>();
            length |= (byte & 0x7F) << shift;
            if (byte < 0x80) {
                return std::string(Take(length));
            }
        }
        throw BinaryFormatError("a length is too long");
    }

    /// Most records start with an object's number, which nothing here refers back to, and a text.
    std::string NumberedString() {
        Raw<int>();
        return String();
    }

    BinaryValue Root() {
        const auto record = Raw<Record>();
        if (record == Record::String) {
            return NumberedString();
        }
        if (record == Record::SystemClass) {
            return Box();
        }
        Require(record == Record::Library, "the kind of value is unknown");
        NumberedString();
        // Both sides read from the stream, so the record must stay left of the name.
        Require(Raw<Record>() == Record::Class && NumberedString() == TRIGGER_CLASS, "the class is unknown");
        const std::vector<Member> members = Members(Record::Class);
        TriggerData data;
        VisitFields(data, [&]<class T>(const char* name, T& field) { field = MemberOf<T>(members, name); });
        return data;
    }

    BinaryValue Box() {
        const auto* box = std::ranges::find(BOX_CLASSES, NumberedString());
        Require(box != BOX_CLASSES.end(), "the class is unknown");
        const std::vector<Member> members = Members(Record::SystemClass);
        // The position in BOX_CLASSES also serves MEMBER_TYPES: "System.Single" is at 2, where
        // Single stands. Only the first four entries can come up, which leaves Double for the
        // default.
        switch (MEMBER_TYPES.at(box - BOX_CLASSES.begin())) {
        case Primitive::Int32:
            return MemberOf<int>(members, BOX_MEMBER);
        case Primitive::Boolean:
            return MemberOf<bool>(members, BOX_MEMBER);
        case Primitive::Single:
            return MemberOf<float>(members, BOX_MEMBER);
        default:
            return MemberOf<double>(members, BOX_MEMBER);
        }
    }

    std::vector<Member> Members(Record record) {
        const int count = Raw<int>();
        Require(count >= 0 && count <= MAX_MEMBERS, "there are too many members");
        std::vector<Member> members(count);
        for (Member& member : members) {
            member.name = String();
        }
        // The types follow after all the names, and the values come last.
        const std::vector<Primitive> types = Types(members.size());
        if (record == Record::Class) {
            Raw<int>(); // The number of its library.
        }
        for (std::size_t i = 0; i < members.size(); ++i) {
            members[i].value = Value(types[i]);
        }
        return members;
    }

    std::vector<Primitive> Types(std::size_t count) {
        std::vector<Primitive> types;
        // Take runs once, before the loop, and removes all the kinds; the type bytes behind them
        // are then read one by one. A text has none, so the kinds 0, 1, 0 are followed by two type
        // bytes.
        for (const char byte : Take(count)) {
            const auto kind = static_cast<MemberKind>(byte);
            Require(kind == MemberKind::Primitive || kind == MemberKind::String,
                    "a member's kind is unknown");
            types.push_back(kind == MemberKind::String ? Primitive::String : Raw<Primitive>());
        }
        return types;
    }

    MemberValue Value(Primitive type) {
        switch (type) {
        case Primitive::Int32:
            return Raw<int>();
        case Primitive::Boolean:
            // Read as a byte, because copying anything but 0 or 1 into a bool is undefined.
            return Raw<std::uint8_t>() != 0;
        case Primitive::Single:
            return Raw<float>();
        case Primitive::Double:
            return Raw<double>();
        case Primitive::String:
            return StringOrNull();
        case Primitive::DateTime:
            return Date();
        }
        throw BinaryFormatError("a member's type is unknown");
    }

    Text StringOrNull() {
        const auto record = Raw<Record>();
        Require(record == Record::String || record == Record::Null, "a text is missing");
        return record == Record::String ? Text(NumberedString()) : std::nullopt;
    }

    engine::DateTime Date() {
        const auto packed = Raw<std::uint64_t>();
        // Shifting the unsigned value left and back clears the two bits of the kind, so the ticks
        // cannot be negative and only the upper bound needs a check.
        const auto ticks = static_cast<std::int64_t>(packed << 2 >> 2);
        Require(ticks <= engine::DateTime::MaxValue().Ticks(), "a date is out of range");
        // The fourth kind is a local time in the hour that occurs twice.
        const auto kind = std::min<std::uint64_t>(packed >> DATE_KIND_SHIFT, 2);
        return engine::DateTime(ticks, static_cast<engine::DateTimeKind>(kind));
    }

    std::string_view _rest;
};

} // namespace

BinaryValue DeserializeBinary(std::string_view bytes) {
    return BinaryReader(bytes).Read();
}

} // namespace game

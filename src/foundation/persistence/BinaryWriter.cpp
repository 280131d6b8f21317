/*
 * Builds the byte stream for one value by appending to a single buffer, in the order in which the
 * reader takes it apart. Root is chosen by the type held: a text is one record, a TriggerData a
 * library and a class, and a number a system class with one member. The last two share Layout for
 * names and types, after which the values follow. The buffer is moved out at the end, so a writer
 * serves one call.
 */
#include "foundation/persistence/BinaryRecords.h"

namespace game {
namespace {

using namespace nrbf;

constexpr int ROOT_ID = 1;
constexpr int LIBRARY_ID = 2;
constexpr std::string_view LIBRARY_NAME = "Gulptown";

class BinaryWriter {
public:
    std::string Write(const BinaryValue& value) {
        // No header objects, and version 1.0.
        Raw(Record::Header, ROOT_ID, -1, 1, 0);
        std::visit([this](const auto& root) { Root(root); }, value);
        Raw(Record::End);
        return std::move(_bytes);
    }

private:
    // The argument's type sets the width: a Record takes one byte and an int four, so a literal of
    // another type would shift all that follows.
    template <class... Values>
    void Raw(Values... values) {
        (_bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    }

    /// The length comes first, seven bits a byte.
    void String(std::string_view text) {
        std::size_t length = text.size();
        // 300 leaves as 0xAC, its low seven bits with the high bit set, and then 0x02.
        for (; length >= 0x80; length >>= 7) {
            Raw(static_cast<std::uint8_t>(length | 0x80));
        }
        Raw(static_cast<std::uint8_t>(length));
        _bytes += text;
    }

    void Root(const std::string& text) {
        Raw(Record::String, ROOT_ID);
        String(text);
    }

    void Root(const TriggerData& data) {
        std::vector<Member> members;
        VisitFields(data, [&](const char* name, const auto& field) { members.push_back({name, field}); });
        Raw(Record::Library, LIBRARY_ID);
        String(LIBRARY_NAME);
        Layout(Record::Class, TRIGGER_CLASS, members);
        Raw(LIBRARY_ID);
        for (const Member& member : members) {
            std::visit([this](const auto& value) { Value(value); }, member.value);
        }
    }

    template <class Number>
    void Root(Number number) {
        const Member member{std::string(BOX_MEMBER), number};
        // The variant's index selects the class: a float is at 2, "System.Single".
        Layout(Record::SystemClass, BOX_CLASSES.at(member.value.index()), {member});
        Raw(number);
    }

    void Layout(Record record, std::string_view className, const std::vector<Member>& members) {
        Raw(record, ROOT_ID);
        String(className);
        Raw(static_cast<int>(members.size()));
        for (const Member& member : members) {
            String(member.name);
        }
        for (const Member& member : members) {
            Raw(std::holds_alternative<Text>(member.value) ? MemberKind::String : MemberKind::Primitive);
        }
        for (const Member& member : members) {
            if (!std::holds_alternative<Text>(member.value)) {
                Raw(MEMBER_TYPES.at(member.value.index()));
            }
        }
    }

    void Value(const Text& text) {
        if (text) {
            // Numbers for texts go on from the library's 2, so the first is 3 and none repeats.
            Raw(Record::String, ++_lastId);
            String(*text);
        } else {
            Raw(Record::Null);
        }
    }

    void Value(engine::DateTime date) {
        // The kind fills the top two bits: a kind of 2 sets the highest bit alone, above the
        // ticks.
        Raw(date.Ticks() | static_cast<std::uint64_t>(date.Kind()) << DATE_KIND_SHIFT);
    }

    template <class Number>
    void Value(Number number) {
        Raw(number);
    }

    std::string _bytes;
    int _lastId = LIBRARY_ID;
};

} // namespace

std::string SerializeBinary(const BinaryValue& value) {
    return BinaryWriter().Write(value);
}

} // namespace game

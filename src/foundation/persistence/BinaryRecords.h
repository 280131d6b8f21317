#pragma once

#include "foundation/persistence/BinaryFormat.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

/// The vocabulary of MS-NRBF that its reader and its writer share.
namespace game::nrbf {

static_assert(std::endian::native == std::endian::little, "Numbers are copied as they lie in memory");

enum class Record : std::uint8_t {
    Header = 0,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Null = 10,
    End = 11,
    Library = 12
};
enum class MemberKind : std::uint8_t { Primitive = 0, String = 1 };
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Double = 6,
    Int32 = 8,
    Single = 11,
    DateTime = 13,
    String = 18
};

using Text = std::optional<std::string>;
using MemberValue = std::variant<int, bool, float, double, Text, engine::DateTime>;

/// In the order of MemberValue's alternatives.
inline constexpr std::array MEMBER_TYPES = {Primitive::Int32,  Primitive::Boolean, Primitive::Single,
                                            Primitive::Double, Primitive::String,  Primitive::DateTime};
/// A lone number is stored as one of these classes, in the same order, with a single member.
inline constexpr std::array<std::string_view, 4> BOX_CLASSES = {"System.Int32", "System.Boolean",
                                                                "System.Single", "System.Double"};
inline constexpr std::string_view BOX_MEMBER = "m_value";
inline constexpr std::string_view TRIGGER_CLASS = "TriggerData";
/// A date's kind lies above its ticks.
inline constexpr int DATE_KIND_SHIFT = 62;

struct Member {
    std::string name;
    MemberValue value;
};

/// Calls `visit(name, field)` for each field of a TriggerData, in stored order.
template <class Data, class Visitor>
void VisitFields(Data& data, Visitor visit) {
    visit("lastDate", data.lastDate);
    visit("lastSession", data.lastSession);
    visit("lastLevel", data.lastLevel);
    visit("lastMap", data.lastMap);
    visit("previousDay", data.previousDay);
    visit("triggersPerDay", data.triggersPerDay);
    visit("previousSession", data.previousSession);
    visit("triggersPerSession", data.triggersPerSession);
    visit("previousGame", data.previousGame);
    visit("triggersPerGame", data.triggersPerGame);
}

} // namespace game::nrbf

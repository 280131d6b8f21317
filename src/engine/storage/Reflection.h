#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

/// Gives the members of a plain struct, with their names, so that nobody has to list them a second time.
///
/// The struct is an aggregate of 1 to 64 members, none of them a C array or a reference. One that only
/// renames another says so: `struct B : A { using FieldSource = A; };`.
namespace engine {

namespace detail {

inline constexpr std::size_t MAX_MEMBERS = 64;

struct Anything {
    template <class T>
    operator T() const;
};

/// An aggregate has as many members as it accepts initialisers.
template <class T, class... Initialisers>
consteval std::size_t CountMembers() {
    if constexpr (requires { T{Initialisers{}..., Anything{}}; }) {
        return CountMembers<T, Initialisers..., Anything>();
    } else {
        return sizeof...(Initialisers);
    }
}

consteval std::size_t CountNames(std::string_view list) {
    return std::count(list.begin(), list.end(), ',') + 1;
}

// A structured binding needs exactly one name for each member, so there is a branch for every length of the
// list below. A macro cannot call itself; the rescans unfold it a step at a time.
// clang-format off
#define ENGINE_CALL ()
#define ENGINE_RESCAN_4(...) __VA_ARGS__
#define ENGINE_RESCAN_3(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_2(...) ENGINE_RESCAN_3(ENGINE_RESCAN_3(ENGINE_RESCAN_3(ENGINE_RESCAN_3(__VA_ARGS__))))
#define ENGINE_RESCAN(...) ENGINE_RESCAN_2(ENGINE_RESCAN_2(ENGINE_RESCAN_2(ENGINE_RESCAN_2(__VA_ARGS__))))
#define ENGINE_BRANCHES_AGAIN() ENGINE_BRANCHES
#define ENGINE_SHORTER(first, ...) __VA_OPT__(else ENGINE_BRANCHES_AGAIN ENGINE_CALL (__VA_ARGS__))
#define ENGINE_BRANCHES(...)                                                                                 \
    if constexpr (count == CountNames(#__VA_ARGS__)) {                                                       \
        auto& [__VA_ARGS__] = record;                                                                        \
        return std::tie(__VA_ARGS__);                                                                        \
    } ENGINE_SHORTER(__VA_ARGS__)

template <class T>
constexpr auto TieMembers(T& record) {
    constexpr std::size_t count = CountMembers<std::remove_const_t<T>>();
    static_assert(count >= 1 && count <= MAX_MEMBERS);
    ENGINE_RESCAN(ENGINE_BRANCHES(
        a0, a1, a2, a3, a4, a5, a6, a7, b0, b1, b2, b3, b4, b5, b6, b7, c0, c1, c2, c3, c4, c5, c6, c7,
        d0, d1, d2, d3, d4, d5, d6, d7, e0, e1, e2, e3, e4, e5, e6, e7, f0, f1, f2, f3, f4, f5, f6, f7,
        g0, g1, g2, g3, g4, g5, g6, g7, h0, h1, h2, h3, h4, h5, h6, h7))
}
// clang-format on

#undef ENGINE_CALL
#undef ENGINE_RESCAN_4
#undef ENGINE_RESCAN_3
#undef ENGINE_RESCAN_2
#undef ENGINE_RESCAN
#undef ENGINE_BRANCHES_AGAIN
#undef ENGINE_SHORTER
#undef ENGINE_BRANCHES

/// Room for a T that is never made: only the addresses of its members are taken.
template <class T>
union Blank {
    constexpr Blank() : nothing() {}
    constexpr ~Blank() {}

    char nothing;
    T record;
};

template <class T>
inline constexpr Blank<T> BLANK;

template <class T>
inline constexpr auto BLANK_MEMBERS = TieMembers(BLANK<T>.record);

/// The last identifier of a function's signature, as the compiler spells it.
constexpr std::string_view LastName(std::string_view signature) {
    const std::size_t end = signature.find_last_not_of(")]") + 1;
    const std::size_t start = signature.find_last_of(":. ", end - 1) + 1;
    return signature.substr(start, end - start);
}

template <auto member>
consteval auto MemberName() {
    return LastName(__PRETTY_FUNCTION__);
}

template <class T>
consteval auto TypeName() {
    return LastName(__PRETTY_FUNCTION__);
}

} // namespace detail

/// The name of a class, without its namespace.
template <class T>
inline constexpr std::string_view NAME_OF = detail::TypeName<T>();

/// Calls `visit(name, member)` for each member, in the order of their declaration.
template <class T, class Visit>
void ForEachMember(T& record, Visit&& visit) {
    if constexpr (requires { typename T::FieldSource; }) {
        ForEachMember(static_cast<typename T::FieldSource&>(record), visit);
    } else {
        const auto members = detail::TieMembers(record);
        [&]<std::size_t... i>(std::index_sequence<i...>) {
            (visit(detail::MemberName<&std::get<i>(detail::BLANK_MEMBERS<T>)>(), std::get<i>(members)), ...);
        }
        (std::make_index_sequence<std::tuple_size_v<decltype(members)>>());
    }
}

} // namespace engine

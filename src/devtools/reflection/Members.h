/*
 * Turns the members a class states at compile time into run-time tables of closures that work on a
 * void pointer and Values. ClassOf owns one ClassInfo per type and has BuildClass fill it, through
 * Members for a class with DescribeMembers or through DescribeRecord for an aggregate. TypeOf
 * tells the kind of a type, and ToValue and FromValue carry data across; the three must sort types
 * alike, or a value arrives in a form the other side does not read. The closures check neither the
 * instance nor the kinds of the arguments, so callers convert both beforehand.
 */
#pragma once

#include "devtools/reflection/ClassInfo.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Reflection.h"
#include "engine/storage/Transient.h"

#include <tuple>
#include <type_traits>
#include <utility>

/// How a class states the members that the developer tools may reach, written once beside the class:
///
///     template <class Members>
///     static void DescribeMembers(Members& members) {
///         members.Field("Level", &GameManager::Level);
///         members.Property("Coins", &Coins, &SetCoins);
///         members.Method("AddPoints", &GameManager::AddPoints, {Value(1)});
///     }
///
/// A plain record needs nothing: its members are found as for its JSON (engine/storage/Record.h).
namespace game {

// Declared ahead because the Described concept names it before its definition.
template <class T>
class Members;

namespace detail {

template <class T>
inline constexpr bool IS_VECTOR = false;
template <class E>
inline constexpr bool IS_VECTOR<std::vector<E>> = true;
template <class T>
inline constexpr bool IS_TRANSIENT = false;
template <class E>
inline constexpr bool IS_TRANSIENT<engine::Transient<E>> = true;
// Has no member `type` unless T is an engine::Ref, and that absence is what makes IS_REF false.
template <class T>
struct RefTarget {};
template <class E>
struct RefTarget<engine::Ref<E>> {
    using type = E;
};
template <class T>
inline constexpr bool IS_REF = requires {
    typename RefTarget<T>::type;
};

// Only tests that the call would compile; nothing runs. A class that inherits a public
// DescribeMembers passes too, and is then described by its base's function.
template <class T>
concept Described = requires(Members<T>& members) {
    T::DescribeMembers(members);
};

/// The name as the compiler spells it, with its namespaces.
template <class T>
constexpr std::string_view FullName() {
    // Depending on the compiler the text holds "[T = game::Hole]" or "[with T = game::Hole; ...]".
    // The name starts 4 characters after the match, past "T = ", and stops at the first ";" or
    // "]", so both give "game::Hole".
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

template <class T>
void BuildClass(ClassInfo& info);

} // namespace detail

/// The one description of T, made on first use. Its library is filled in as it joins the registry. A member
/// of T's own class (a static Instance) finds the description while it is still being made. Main thread only.
template <class T>
ClassInfo& ClassOf() {
    static ClassInfo info;
    static bool described = false;
    // The flag is raised before the build starts, so a nested call for the same T returns the
    // half-filled object instead of building again without end.
    if (!std::exchange(described, true)) {
        detail::BuildClass<T>(info);
    }
    return info;
}

/// T as the reflection sees it: numbers, text, arrays, and objects of registered classes or records.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        // The order of the branches matters. A bool is also an integral type and would become Int
        // if tested later, and a const char* is also a pointer but has to be caught as text first.
        // A 4-byte integer is Int, an 8-byte one Long, and an enum is Int whatever its size.
        if constexpr (std::is_void_v<T>) {
            return TypeInfo{ValueKind::None};
        } else if constexpr (std::is_same_v<T, bool>) {
            return TypeInfo{ValueKind::Bool};
        } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && sizeof(T) <= sizeof(int))) {
            return TypeInfo{ValueKind::Int};
        } else if constexpr (std::is_integral_v<T>) {
            return TypeInfo{ValueKind::Long};
        } else if constexpr (std::is_same_v<T, float>) {
            return TypeInfo{ValueKind::Float};
        } else if constexpr (std::is_same_v<T, double>) {
            return TypeInfo{ValueKind::Double};
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return TypeInfo{ValueKind::Text};
        } else if constexpr (detail::IS_VECTOR<T>) {
            // Nested arrays recurse: a vector of vectors of int is an Array of Array of Int. The
            // element's TypeInfo is a static, so its address stays good.
            return TypeInfo{ValueKind::Array, &TypeOf<typename T::value_type>()};
        } else if constexpr (std::is_pointer_v<T>) {
            return TypeInfo{ValueKind::Object, nullptr,
                            &ClassOf<std::remove_cv_t<std::remove_pointer_t<T>>>()};
        } else if constexpr (detail::IS_REF<T>) {
            return TypeInfo{ValueKind::Object, nullptr,
                            &ClassOf<std::remove_cv_t<typename detail::RefTarget<T>::type>>()};
        } else {
            return TypeInfo{ValueKind::Object, nullptr, &ClassOf<T>()};
        }
    }();
    return info;
}

/// An object of a registered class or a record; it must outlive what is done with it.
template <class T>
ObjectRef RefTo(T& object) {
    return {&ClassOf<std::remove_cv_t<T>>(), const_cast<std::remove_cv_t<T>*>(&object)};
}

/// What a member holds, as a value. Objects are referred to, not copied.
template <class T>
Value ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return Value(value);
    } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && sizeof(T) <= sizeof(int))) {
        return Value(static_cast<int>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Value(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return detail::ValueAccess::Text(std::string(std::string_view(value)));
    } else if constexpr (detail::IS_VECTOR<T>) {
        Value::Array elements;
        // Elements that are objects become references into this vector, which dangle once it
        // reallocates. The array itself is a copy: adding to it leaves the member as it was.
        for (const auto& element : value) {
            elements.push_back(ToValue(element));
        }
        return Value(std::move(elements));
    } else if constexpr (std::is_pointer_v<T>) {
        // A null pointer becomes the empty Value, as does an empty Ref below.
        return value ? Value(RefTo(*value)) : Value();
    } else if constexpr (detail::IS_REF<T>) {
        return value ? Value(RefTo(*value)) : Value();
    } else {
        // Takes the object's address, so a getter has to hand out such an object by reference or
        // pointer for the result to last.
        return Value(RefTo(value));
    }
}

namespace detail {
template <class T>
constexpr bool Settable() {
    // A vector can be set if its elements can, so a vector of vectors of int qualifies. A
    // string_view does not, though FromValue makes one for arguments: it would point into a Value
    // that may be gone while the member lives on.
    if constexpr (IS_VECTOR<T>) {
        return !std::is_same_v<T, std::vector<bool>> && Settable<typename T::value_type>();
    } else {
        return std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
    }
}
} // namespace detail

/// Numbers, text and arrays of them; objects are reached, not replaced.
template <class T>
inline constexpr bool SETTABLE = detail::Settable<T>();

/// The inverse of ToValue, for a value already converted to TypeOf<T>.
template <class T>
T FromValue(const Value& value) {
    // Each branch dereferences the result of As untested, so the value must already hold the kind
    // that TypeOf<T> names; an enum, for one, is read as an int.
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return *value.As<T>();
    } else if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && sizeof(T) <= sizeof(int))) {
        return static_cast<T>(*value.As<int>());
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(*value.As<std::int64_t>());
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
        // As a string_view the result points into `value`, which must outlive its use. Call meets
        // this because its arguments vector lives until the function returns.
        return T(*value.As<std::string>());
    } else {
        // Describing a method or a setter that takes an object, a pointer or a Ref stops the build
        // here.
        static_assert(detail::IS_VECTOR<T>, "only numbers, text and arrays of them are set");
        T elements;
        for (const Value& element : *value.As<Value::Array>()) {
            elements.push_back(FromValue<typename T::value_type>(element));
        }
        return elements;
    }
}

namespace detail {

// Takes a function pointer's type apart. Class is void for a static function, which is how the
// code below tells the two kinds apart. Arguments lose const and reference, so a const
// std::string& parameter is built as a std::string of its own. A noexcept function matches none of
// these forms, since noexcept is part of its type.
template <class F>
struct Signature;
template <class R, class... A>
struct Signature<R (*)(A...)> {
    using Class = void;
    using Result = R;
    using Arguments = std::tuple<std::remove_cvref_t<A>...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...)> : Signature<R (*)(A...)> {
    using Class = C;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(A...)> {
    using Class = C;
};

// Returning decltype(auto) keeps a returned reference a reference, so ToValue refers to the real
// object and not to a temporary copy.
template <class T, class F, class... A>
decltype(auto) Invoke(F function, void* instance, A&&... arguments) {
    if constexpr (std::is_void_v<typename Signature<F>::Class>) {
        return function(std::forward<A>(arguments)...);
    } else {
        // A cast from void* adjusts nothing, so `instance` must point to the T itself and not to
        // one of its bases.
        return (static_cast<T*>(instance)->*function)(std::forward<A>(arguments)...);
    }
}

template <class T, class F>
Value Call(F function, void* instance, const std::vector<Value>& arguments) {
    using Arguments = typename Signature<F>::Arguments;
    // The lambda exists to name the indices 0 to n-1. For a method taking (int, bool) it expands
    // to FromValue<int>(arguments[0]), FromValue<bool>(arguments[1]), so `arguments` needs an
    // entry for each parameter, defaults included.
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
        if constexpr (std::is_void_v<typename Signature<F>::Result>) {
            Invoke<T>(function, instance, FromValue<std::tuple_element_t<i, Arguments>>(arguments[i])...);
            return Value();
        } else {
            return ToValue(Invoke<T>(function, instance,
                                     FromValue<std::tuple_element_t<i, Arguments>>(arguments[i])...));
        }
    }
    (std::make_index_sequence<std::tuple_size_v<Arguments>>());
}

template <class T>
std::vector<const TypeInfo*> ParametersOf() {
    return [&]<std::size_t... i>(std::index_sequence<i...>) {
        return std::vector<const TypeInfo*>{&TypeOf<std::tuple_element_t<i, T>>()...};
    }
    (std::make_index_sequence<std::tuple_size_v<T>>());
}

/// Visits the member of `record` at that place in its declaration.
template <class T, class Visit>
void AtMember(T& record, std::size_t index, Visit&& visit) {
    // Walks the members on each access. `visit` runs for one of them but is compiled for the type
    // of each, so it has to accept them all. An index past the end visits nothing.
    std::size_t at = 0;
    engine::ForEachMember(record, [&](std::string_view, auto& member) {
        if (at++ == index) {
            visit(member);
        }
    });
}

template <class T>
void DescribeRecord(ClassInfo& info) {
    // The sample serves just to list names and types, so T must be default constructible. The
    // closures keep an index and not an address, which would lead into this short-lived sample.
    T sample{};
    std::size_t index = 0;
    engine::ForEachMember(sample, [&](std::string_view name, auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        // Counted for transient members as well, to stay in step with AtMember: if the second of
        // three members is transient, the others keep 0 and 2.
        const std::size_t at = index++;
        if constexpr (!IS_TRANSIENT<M>) {
            MemberInfo field{.name = std::string(name), .kind = MemberKind::Field, .type = &TypeOf<M>()};
            field.get = [at](void* instance) {
                Value value;
                AtMember(*static_cast<T*>(instance), at, [&](auto& found) { value = ToValue(found); });
                return value;
            };
            if constexpr (SETTABLE<M>) {
                field.set = [at](void* instance, const Value& value) {
                    AtMember(*static_cast<T*>(instance), at, [&](auto& found) {
                        // Holds at run time for the member at this index; the test is there so
                        // that the assignment is not compiled for members of other types.
                        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(found)>, M>) {
                            found = FromValue<M>(value);
                        }
                    });
                };
            }
            info.members.push_back(std::move(field));
        }
    });
}

template <class T>
void BuildClass(ClassInfo& info) {
    // A class that is neither described nor an aggregate ends up with its name and no members.
    info.name = std::string(FullName<T>());
    if constexpr (Described<T>) {
        Members<T> members(info);
        T::DescribeMembers(members);
    } else if constexpr (std::is_aggregate_v<T>) {
        info.library = "records";
        DescribeRecord<T>(info);
    }
    if constexpr (std::is_base_of_v<engine::Component, T>) {
        // The pointer becomes void* from a T*, which is the form the members' closures cast back
        // from.
        info.findOn = [](engine::SceneObject& object, bool below) -> void* {
            return below ? object.GetInChildren<T>(engine::Search::All) : object.Get<T>();
        };
    }
}

} // namespace detail

/// The builder that a class's DescribeMembers fills.
template <class T>
class Members {
public:
    explicit Members(ClassInfo& info) : _info(info) {}

    /// Its members are searched after the class's own, and its instances may stand for them.
    template <class Base>
    void Inherits() {
        _info.base = &ClassOf<Base>();
        // The cast to T comes first so that the step to Base can shift the address. Casting the
        // void* straight to Base would be wrong wherever Base does not lie at the start of T.
        _info.toBase = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
    }

    /// An instance's member variable.
    template <class U, class C>
    void Field(std::string_view name, U C::*member) {
        // C is deduced apart from T, so a class may also list a variable declared in one of its
        // bases.
        MemberInfo field = Start(name, MemberKind::Field, false, TypeOf<U>());
        field.get = [member](void* instance) { return ToValue(static_cast<T*>(instance)->*member); };
        if constexpr (SETTABLE<U>) {
            field.set = [member](void* instance, const Value& value) {
                static_cast<T*>(instance)->*member = FromValue<U>(value);
            };
        }
        _info.members.push_back(std::move(field));
    }

    /// A static variable.
    template <class U>
    void Field(std::string_view name, U* variable) {
        MemberInfo field = Start(name, MemberKind::Field, true, TypeOf<std::remove_cv_t<U>>());
        field.get = [variable](void*) { return ToValue(*variable); };
        // A const variable gets no setter and so counts as read only.
        if constexpr (SETTABLE<U> && !std::is_const_v<U>) {
            field.set = [variable](void*, const Value& value) { *variable = FromValue<U>(value); };
        }
        _info.members.push_back(std::move(field));
    }

    /// A getter, static or of the instance, and a setter of the same kind, or none for a read-only one.
    template <class Get, class Set = std::nullptr_t>
    void Property(std::string_view name, Get get, Set set = nullptr) {
        using U = std::remove_cvref_t<typename detail::Signature<Get>::Result>;
        const bool isStatic = std::is_void_v<typename detail::Signature<Get>::Class>;
        MemberInfo property = Start(name, MemberKind::Property, isStatic, TypeOf<U>());
        property.get = [get](void* instance) { return ToValue(detail::Invoke<T>(get, instance)); };
        if constexpr (!std::is_null_pointer_v<Set>) {
            property.set = [set](void* instance, const Value& value) {
                // The value is built as the getter's type without const and reference, so the
                // setter has to accept that type. Whatever it returns is dropped.
                detail::Invoke<T>(set, instance, FromValue<U>(value));
            };
        }
        _info.members.push_back(std::move(property));
    }

    /// A function, static or of the instance; `defaults` are those of its last parameters.
    template <class F>
    void Method(std::string_view name, F function, std::vector<Value> defaults = {}) {
        using Result = std::remove_cvref_t<typename detail::Signature<F>::Result>;
        const bool isStatic = std::is_void_v<typename detail::Signature<F>::Class>;
        MemberInfo method = Start(name, MemberKind::Method, isStatic, TypeOf<Result>());
        method.parameters = detail::ParametersOf<typename detail::Signature<F>::Arguments>();
        // Defaults line up with the end of the parameter list: one default for three parameters
        // belongs to the third. Call does not fill them in; that is up to whoever runs `invoke`.
        method.defaults = std::move(defaults);
        method.invoke = [function](void* instance, const std::vector<Value>& arguments) {
            return detail::Call<T>(function, instance, arguments);
        };
        _info.members.push_back(std::move(method));
    }

private:
    // Keeps the address of `type`, so pass what TypeOf returns, which lives as long as the
    // program, and never a temporary.
    static MemberInfo Start(std::string_view name, MemberKind kind, bool isStatic, const TypeInfo& type) {
        return {.name = std::string(name), .kind = kind, .isStatic = isStatic, .type = &type};
    }

    ClassInfo& _info;
};

} // namespace game

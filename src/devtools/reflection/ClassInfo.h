#pragma once

#include "devtools/reflection/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

enum class MemberKind { Field, Property, Method };

/// One member of a registered class, as its class's DescribeMembers stated it.
struct MemberInfo {
    std::string name;
    MemberKind kind = MemberKind::Field;
    bool isStatic = false;
    /// What a field or property holds, what a method gives back.
    const TypeInfo* type = nullptr;

    /// A field or property. `instance` is ignored for a static member.
    std::function<Value(void* instance)> get;
    /// Empty for one that is read only. The value has the member's type already.
    std::function<void(void* instance, const Value& value)> set;

    /// A method: its parameters, and the defaults of its last ones (none where a parameter has none).
    std::vector<const TypeInfo*> parameters;
    std::vector<Value> defaults;
    /// The arguments are exactly the parameters, each of its type already. None for a method without result.
    std::function<Value(void* instance, const std::vector<Value>& arguments)> invoke;

    /// None when the parameter has no default.
    Value DefaultOf(std::size_t parameter) const;
};

/// A class that the developer tools may reach.
struct ClassInfo {
    /// With its namespace: "game::CurrencyV2Controller".
    std::string name;
    /// The layer that holds it: "foundation".
    std::string library;
    /// Searched after the class's own members.
    const ClassInfo* base = nullptr;
    /// Turns a pointer to this class into one to its base, which may lie elsewhere inside it.
    void* (*toBase)(void* instance) = nullptr;
    std::vector<MemberInfo> members;
    /// A component class finds itself on an object, or below it when `below`; none otherwise.
    std::function<void*(engine::SceneObject& object, bool below)> findOn;

    /// The class-name form's full name: "game::CurrencyV2Controller, foundation".
    std::string QualifiedName() const { return name + ", " + library; }
    bool IsOrDerivesFrom(const ClassInfo& other) const {
        return this == &other || (base && base->IsOrDerivesFrom(other));
    }
    /// The same instance seen as `target`, this class or one of its bases; none for another class.
    void* CastTo(void* instance, const ClassInfo& target) const;
};

} // namespace game

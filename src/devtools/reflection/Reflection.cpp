/*
 * Reads, writes and calls members of described classes by name. A request first becomes a
 * ClassInfo, which is passed in, found by class name or taken from an object; Lookup then searches
 * that class and its bases and remembers what it finds in one process-wide cache. From there
 * Assign, Invoke or the member's getter does the work, with arguments and new values put through
 * ConvertTo first. InstanceFor supplies the pointer for the declaring class, and CanReach has to
 * be asked before it is used, because null stands both for a static member and for a failed cast.
 * A set that fails gives false, a call that fails gives a none value.
 */
#include "devtools/reflection/Reflection.h"

#include "devtools/reflection/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/scene/World.h"

#include <map>

namespace game {

namespace {

/// A member, and the class in the chain of bases that declares it.
struct Found {
    // Points into the owner's member list, so that list must stay in place once a lookup has
    // succeeded.
    const MemberInfo* member = nullptr;
    // Kept beside the member because getters, setters and calls are handed a pointer to the
    // declaring class, which may be a base of the object's own class.
    const ClassInfo* owner = nullptr;
};

/// Per class, the member found for each name asked for. Filled on first lookup and never cleared: the
/// descriptions it points into last as long as the process.
std::map<const ClassInfo*, std::map<std::string, Found, std::less<>>>& MemberInfoMap() {
    // The transparent std::less<> lets a string_view be looked up without building a string. Being
    // local, the map is built on the first call; the language guards that construction only, not
    // later reads and writes of the map.
    static std::map<const ClassInfo*, std::map<std::string, Found, std::less<>>> cache;
    return cache;
}

// Accepts a null type or an empty name as a plain miss, so callers can hand over the result of a
// class search unchecked.
std::optional<Found> Lookup(const ClassInfo* type, std::string_view name) {
    if (!type || name.empty()) {
        return std::nullopt;
    }
    // Uses find and not operator[], so that asking for an unknown class or name leaves no empty
    // entry behind.
    if (auto classMap = MemberInfoMap().find(type); classMap != MemberInfoMap().end()) {
        if (auto cached = classMap->second.find(name); cached != classMap->second.end()) {
            return cached->second;
        }
    }
    // Goes from the class itself up through its bases, so a member of a derived class hides one of
    // the same name further up, even if the two differ in kind.
    for (const ClassInfo* owner = type; owner; owner = owner->base) {
        for (const MemberInfo& member : owner->members) {
            if (member.name == name) {
                // Stored under the class that was asked for, not the owner: a base member reached
                // from two derived classes gets an entry under each of them. The key is a copy,
                // since the view may not outlive the call.
                return MemberInfoMap()[type][std::string(name)] = Found{&member, owner};
            }
        }
    }
    // A miss is not remembered, so asking again for an unknown name walks the whole chain again.
    return std::nullopt;
}

// Tells the kinds that are used through get and set from methods, which go through invoke.
bool IsData(const MemberInfo& member) {
    return member.kind == MemberKind::Field || member.kind == MemberKind::Property;
}

// A reference lacking its type or its instance counts as no object, so callers may follow both
// pointers of a non-null result.
const ObjectRef* ObjectOf(const Value& value) {
    const ObjectRef* object = value.As<ObjectRef>();
    return object && object->type && object->instance ? object : nullptr;
}

/// The instance that the member is read on: none for a static one.
void* InstanceFor(const ObjectRef* object, const Found& found) {
    // Casts to the declaring class because a base part may lie at another address than the whole
    // object; passing on the original pointer could make the accessor work on the wrong memory.
    return found.member->isStatic || !object ? nullptr : object->type->CastTo(object->instance, *found.owner);
}

// Separates the two meanings of a null InstanceFor: fine for a static member, a failure for any
// other.
bool CanReach(const ObjectRef* object, const Found& found) {
    return found.member->isStatic || InstanceFor(object, found);
}

// Checks the kind, the setter and the conversion before it writes, so a false result means that
// the setter has not run. The caller must already know that the member is static or reachable.
bool Assign(const Found& found, void* instance, const Value& value) {
    const MemberInfo& member = *found.member;
    // A data member without a setter is read-only and is refused here.
    if (!IsData(member) || !member.set) {
        return false;
    }
    std::optional<Value> converted = ConvertTo(value, *member.type);
    if (!converted) {
        return false;
    }
    member.set(instance, *converted);
    return true;
}

/// Exactly one argument for each parameter, each of its type; nothing when they are not.
std::optional<Value> Invoke(const Found& found, void* instance, const std::vector<Value>& arguments) {
    const MemberInfo& member = *found.member;
    // Turns away surplus arguments too: GetParameterList leaves them in place, so three values for
    // a method of two parameters arrive as three and fail this comparison.
    if (member.kind != MemberKind::Method || arguments.size() != member.parameters.size()) {
        return std::nullopt;
    }
    std::vector<Value> exact;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Also catches a missing argument that has no default. GetParameterList fills that place
        // with a none value, so the count matches, but none does not convert to a bool, number,
        // text, array or object.
        std::optional<Value> converted = ConvertTo(arguments[i], *member.parameters[i]);
        if (!converted) {
            return std::nullopt;
        }
        exact.push_back(std::move(*converted));
    }
    // Reached only when every argument has converted, so a bad last argument cannot leave the
    // method called with half a list.
    return member.invoke(instance, exact);
}

/// The arguments of a call within a path: pieces in the order of the parameters, defaults for the rest.
std::optional<std::vector<Value>> PathArguments(const MemberInfo& method, std::string_view text) {
    // Empty pieces are skipped, so a segment ending in "()" yields no pieces and each parameter
    // takes its default.
    const std::vector<std::string> pieces = engine::Split(text, ',', engine::EmptyPieces::Skip);
    std::vector<Value> arguments;
    // Runs over the parameters, not the pieces, so the result has exactly one value for each
    // parameter and pieces beyond the last parameter are not looked at.
    for (std::size_t i = 0; i < method.parameters.size(); ++i) {
        if (i >= pieces.size()) {
            arguments.push_back(method.DefaultOf(i));
            continue;
        }
        // Each piece starts out as text and takes the parameter's type here: for an int parameter
        // " 2" is trimmed to "2" and becomes the number 2.
        std::optional<Value> converted =
            ConvertTo(detail::ValueAccess::Text(std::string(engine::Trim(pieces[i]))), *method.parameters[i]);
        if (!converted) {
            return std::nullopt;
        }
        arguments.push_back(std::move(*converted));
    }
    return arguments;
}

/// One segment of a path: the next value, or the same one when the segment names nothing it can use.
std::optional<Value> Step(const Value& current, std::string_view segment) {
    const ObjectRef* object = ObjectOf(current);
    const std::size_t open = segment.find('(');
    // Without a parenthesis the segment can only read a field or property. A method named without
    // one is passed over like an unknown name, and the current value goes on to the next segment.
    if (open == std::string_view::npos) {
        const std::optional<Found> found = object ? Lookup(object->type, segment) : std::nullopt;
        return found && IsData(*found->member) && CanReach(object, *found)
                   ? found->member->get(InstanceFor(object, *found))
                   : current;
    }
    if (segment.find(')') == std::string_view::npos) {
        return current;
    }
    const std::optional<Found> found = object ? Lookup(object->type, segment.substr(0, open)) : std::nullopt;
    // An unknown or unreachable method leaves the value as it is, whereas one that is found but
    // cannot be called with these arguments gives nothing below and so ends the path.
    if (!found || found->member->kind != MemberKind::Method || !CanReach(object, *found)) {
        return current;
    }
    // Cuts out what lies between the parentheses. For "At(2,3)" open is 2 and the size is 7, so
    // three characters from index 3 are taken: "2,3".
    const auto arguments = PathArguments(*found->member, segment.substr(open + 1, segment.size() - open - 2));
    return arguments ? Invoke(*found, InstanceFor(object, *found), *arguments) : std::nullopt;
}

// Begins each argument with a comma so that the text can follow the method name directly. A none
// value prints as empty text, so an argument that was left out still shows its number.
std::string JoinArguments(const std::vector<Value>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        text += fmt::format(", arg{}: {}", i, ToText(arguments[i]));
    }
    return text;
}

// Swaps the order of its parameters: "foundation" and "game::CurrencyV2Controller" become
// "game::CurrencyV2Controller, foundation", the form in which the registry is asked.
std::string Qualified(ToolName libraryName, ToolName namespacedClassName) {
    return fmt::format("{}, {}", namespacedClassName.Text(), libraryName.Text());
}

/// The component of that class on the object, or else on the first object below it that has one.
std::optional<ObjectRef> ComponentOn(engine::SceneObject* object, ToolName componentClassName) {
    const ClassInfo* type = ClassRegistry::Find(componentClassName);
    // A class without findOn cannot be searched for on scene objects, so it fails in the same way
    // as an unknown class name.
    if (!object || !type || !type->findOn) {
        return std::nullopt;
    }
    void* component = type->findOn(*object, false);
    component = component ? component : type->findOn(*object, true);
    // The reference carries the class that was asked for, even if the component belongs to a class
    // derived from it; later lookups therefore see the members of the asked class and its bases
    // only.
    return component ? std::optional(ObjectRef{type, component}) : std::nullopt;
}

engine::SceneObject* Named(ToolName objectName) {
    return engine::World::FindByName(objectName.Text());
}

engine::SceneObject* Tagged(ToolName tag) {
    return engine::World::FindByTag(tag.Text());
}

// The static operations, once the class is known; `className` is how the caller named it.

Value CallStatic(const ClassInfo* type, std::string_view className, ToolName methodName,
                 std::vector<Value> values) {
    // The type is null when the class name was not found. Lookup then finds nothing and the call
    // ends in the warning, which is why that message uses className and not type->name.
    const std::optional<Found> found = Lookup(type, methodName.Text());
    // GetParameterList works on its own copy of the values, so both messages below still show the
    // arguments as the caller gave them.
    const auto arguments = found && found->member->kind == MemberKind::Method && found->member->isStatic
                               ? Reflection::GetParameterList(*found->member, values)
                               : std::nullopt;
    const std::optional<Value> result = arguments ? Invoke(*found, nullptr, *arguments) : std::nullopt;
    if (!result) {
        Reflection::LogWarning(
            fmt::format("[Reflection.CallStaticClassMethod] failed, classType: {}, methodName: {}{}",
                        className, methodName.Text(), JoinArguments(values)));
        return {};
    }
    // A result exists only if Lookup succeeded, so the type is known to be non-null from here on.
    Reflection::Log(
        fmt::format("[Reflection.CallStaticClassMethod] classType: {}, methodName: {}{}, returnValue: {}",
                    type->name, methodName.Text(), JoinArguments(values), ToText(*result)));
    return *result;
}

bool SetStatic(const ClassInfo* type, std::string_view className, ToolName memberName, const Value& value) {
    const std::optional<Found> found = Lookup(type, memberName.Text());
    // Assign stands last because it is the step that writes; an instance member is refused before
    // its setter could be given a null instance.
    if (!found || !found->member->isStatic || !Assign(*found, nullptr, value)) {
        Reflection::LogWarning(
            fmt::format("[Reflection.SetStaticClassMember] failed, classType: {}, memberName: {}, "
                        "memberValue: {}",
                        className, memberName.Text(), ToText(value)));
        return false;
    }
    // Logs the value as passed in, before its conversion to the member's type.
    Reflection::Log(
        fmt::format("[Reflection.SetStaticClassMember] classType: {}, memberName: {}, memberValue: {}",
                    type->name, memberName.Text(), ToText(value)));
    return true;
}

Value GetStatic(const ClassInfo* type, std::string_view className, ToolName memberName) {
    const std::optional<Found> found = Lookup(type, memberName.Text());
    // Both checks are needed before the getter is used: a method is not read through get, and an
    // instance member could not do with the null passed below.
    if (!found || !found->member->isStatic || !IsData(*found->member)) {
        Reflection::LogWarning(
            fmt::format("[Reflection.GetStaticClassMember] failed, classType: {}, memberName: {}", className,
                        memberName.Text()));
        return {};
    }
    Value value = found->member->get(nullptr);
    Reflection::Log(
        fmt::format("[Reflection.GetStaticClassMember] classType: {}, memberName: {}, memberValue: {}",
                    type->name, memberName.Text(), ToText(value)));
    return value;
}

} // namespace

const MemberInfo* Reflection::GetMemberInfo(const ClassInfo* type, ToolName memberName) {
    const std::optional<Found> found = Lookup(type, memberName.Text());
    return found ? found->member : nullptr;
}

std::optional<std::vector<Value>> Reflection::GetParameterList(const MemberInfo& method,
                                                               std::vector<Value> values) {
    // Closes the gaps before values are matched to parameters. The public calls always pass five
    // values, none for those left out, and a none between two real values moves the later one
    // forward by a place.
    std::erase_if(values, [](const Value& value) { return value.IsNone(); });
    for (std::size_t i = 0; i < method.parameters.size(); ++i) {
        if (i >= values.size()) {
            // Takes parameters (int, float) with 1.5 as the default of the second, called with "3"
            // alone: the first turn makes it the number 3, and the second finds one value for
            // index 1 and appends 1.5. The default is added unconverted; Invoke converts it.
            values.push_back(method.DefaultOf(i));
        } else if (std::optional<Value> converted = ConvertTo(values[i], *method.parameters[i])) {
            values[i] = std::move(*converted);
        } else {
            return std::nullopt;
        }
    }
    return values;
}

// Feeds the result of each segment into the next. For "Instance.CurrentHole().Level" it reads
// Instance, calls CurrentHole on what that gave and reads Level from the returned object. An empty
// path gives back the starting value.
Value Reflection::GetValueFromPath(const Value& object, ToolName path) {
    Value current = object;
    for (const std::string& segment : engine::Split(engine::Trim(path.Text()), '.')) {
        if (current.IsNone()) {
            break;
        }
        std::optional<Value> next = Step(current, segment);
        // A failed call turns into a none value, and the check at the top of the loop then stops
        // the walk, so later segments are not tried on it.
        current = next ? std::move(*next) : Value();
    }
    return current;
}

Value Reflection::CallStaticClassMethod(const ClassInfo& type, ToolName methodName, Value arg0, Value arg1,
                                        Value arg2, Value arg3, Value arg4) {
    return CallStatic(&type, type.name, methodName, {arg0, arg1, arg2, arg3, arg4});
}

Value Reflection::CallStaticClassMethod(ToolName className, ToolName methodName, Value arg0, Value arg1,
                                        Value arg2, Value arg3, Value arg4) {
    // An unknown class name needs no check here, since CallStatic treats a null type as a failed
    // call and logs the name as it was given.
    return CallStatic(ClassRegistry::Find(className), className.Text(), methodName,
                      {arg0, arg1, arg2, arg3, arg4});
}

Value Reflection::CallLibraryStaticClassMethod(ToolName libraryName, ToolName namespacedClassName,
                                               ToolName methodName, Value arg0, Value arg1, Value arg2,
                                               Value arg3, Value arg4) {
    // The joined name serves both for the search and for the warning, so a failure shows exactly
    // what was looked up.
    const std::string name = Qualified(libraryName, namespacedClassName);
    return CallStatic(ClassRegistry::FindText(name), name, methodName, {arg0, arg1, arg2, arg3, arg4});
}

bool Reflection::SetStaticClassMember(const ClassInfo& type, ToolName memberName, const Value& memberValue) {
    return SetStatic(&type, type.name, memberName, memberValue);
}

bool Reflection::SetStaticClassMember(ToolName className, ToolName memberName, const Value& memberValue) {
    return SetStatic(ClassRegistry::Find(className), className.Text(), memberName, memberValue);
}

bool Reflection::SetLibraryStaticClassMember(ToolName libraryName, ToolName namespacedClassName,
                                             ToolName memberName, const Value& memberValue) {
    const std::string name = Qualified(libraryName, namespacedClassName);
    return SetStatic(ClassRegistry::FindText(name), name, memberName, memberValue);
}

Value Reflection::GetStaticClassMember(const ClassInfo& type, ToolName memberName) {
    return GetStatic(&type, type.name, memberName);
}

Value Reflection::GetStaticClassMember(ToolName className, ToolName memberName) {
    return GetStatic(ClassRegistry::Find(className), className.Text(), memberName);
}

Value Reflection::GetLibraryStaticClassMember(ToolName libraryName, ToolName namespacedClassName,
                                              ToolName memberName) {
    const std::string name = Qualified(libraryName, namespacedClassName);
    return GetStatic(ClassRegistry::FindText(name), name, memberName);
}

bool Reflection::SetInstanceMember(const Value& instance, ToolName memberName, const Value& memberValue) {
    const ObjectRef* object = ObjectOf(instance);
    const std::optional<Found> found = object ? Lookup(object->type, memberName.Text()) : std::nullopt;
    // Worked out before any check so that the warning can name the type even when the value holds
    // no usable object.
    const std::string typeName = object ? object->type->name : "null";
    // A method of that name ends the attempt here, without a log line; an unknown name goes on to
    // the warning below.
    if (found && !IsData(*found->member)) {
        return false;
    }
    // For an array of ints the text "1,2,3" becomes three pieces of text here, and Assign then
    // converts each one to an int. For any other member the value stays whole, commas included.
    const Value value =
        found && found->member->type->kind == ValueKind::Array ? SplitText(memberValue) : memberValue;
    // The order matters: CanReach and Assign both follow the found member, and Assign must not be
    // given the null of a failed cast.
    if (!found || !CanReach(object, *found) || !Assign(*found, InstanceFor(object, *found), value)) {
        LogWarning(fmt::format("[Reflection.SetInstanceMember] failed, instanceType: {}, memberName: {}, "
                               "memberValue: {}",
                               typeName, memberName.Text(), ToText(memberValue)));
        return false;
    }
    Log(fmt::format("[Reflection.SetInstanceMember] instanceType: {}, memberName: {}, memberValue: {}",
                    typeName, memberName.Text(), ToText(memberValue)));
    return true;
}

bool Reflection::SetObjectComponentMember(engine::SceneObject* object, ToolName componentClassName,
                                          ToolName memberName, const Value& memberValue) {
    const std::optional<ObjectRef> component = ComponentOn(object, componentClassName);
    const std::optional<Found> found = component ? Lookup(component->type, memberName.Text()) : std::nullopt;
    // Points into the local optional, so it may not be kept beyond this call.
    const ObjectRef* reached = component ? &*component : nullptr;
    if (!found || !CanReach(reached, *found) || !Assign(*found, InstanceFor(reached, *found), memberValue)) {
        LogWarning(fmt::format(
            "[Reflection.SetObjectComponentMember] failed, componentClassName: {}, memberName: {}, "
            "memberValue: {}",
            componentClassName.Text(), memberName.Text(), ToText(memberValue)));
        return false;
    }
    // Reading the object's name needs no null check here, because ComponentOn finds nothing for a
    // null object and that case has already returned.
    Log(fmt::format(
        "[Reflection.SetObjectComponentMember] objectName: {}, componentClassName: {}, memberName: {}, "
        "memberValue: {}",
        object->Name(), componentClassName.Text(), memberName.Text(), ToText(memberValue)));
    return true;
}

bool Reflection::SetObjectComponentMemberWithName(ToolName objectName, ToolName componentClassName,
                                                  ToolName memberName, const Value& memberValue) {
    engine::SceneObject* object = Named(objectName);
    // When no object bears the name the result is false without a log line; the warning comes from
    // the call on the object.
    return object && SetObjectComponentMember(object, componentClassName, memberName, memberValue);
}

bool Reflection::SetObjectComponentMemberWithTag(ToolName tag, ToolName componentClassName,
                                                 ToolName memberName, const Value& memberValue) {
    engine::SceneObject* object = Tagged(tag);
    return object && SetObjectComponentMember(object, componentClassName, memberName, memberValue);
}

Value Reflection::GetObjectComponentMember(engine::SceneObject* object, ToolName componentClassName,
                                           ToolName memberNameOrPath) {
    const std::optional<ObjectRef> component = ComponentOn(object, componentClassName);
    if (!component) {
        LogWarning(fmt::format("[Reflection.GetObjectComponentMember] failed, componentClassName: {}, "
                               "memberNameOrPath: {}",
                               componentClassName.Text(), memberNameOrPath.Text()));
        return {};
    }
    // Segments that name nothing are passed over, so a path without a single usable segment
    // returns the component itself, not none.
    Value value = GetValueFromPath(Value(*component), memberNameOrPath);
    Log(fmt::format("[Reflection.GetObjectComponentMember] objectName: {}, componentClassName: {}, "
                    "memberNameOrPath: {}, memberValue: {}",
                    object->Name(), componentClassName.Text(), memberNameOrPath.Text(), ToText(value)));
    return value;
}

Value Reflection::GetObjectComponentMemberWithName(ToolName objectName, ToolName componentClassName,
                                                   ToolName memberNameOrPath) {
    engine::SceneObject* object = Named(objectName);
    // A missing object gives the same none value as a missing component, but only the latter is
    // logged.
    return object ? GetObjectComponentMember(object, componentClassName, memberNameOrPath) : Value();
}

Value Reflection::GetObjectComponentMemberWithTag(ToolName tag, ToolName componentClassName,
                                                  ToolName memberNameOrPath) {
    engine::SceneObject* object = Tagged(tag);
    return object ? GetObjectComponentMember(object, componentClassName, memberNameOrPath) : Value();
}

Value Reflection::CallObjectComponentMethod(engine::SceneObject* object, ToolName componentClassName,
                                            ToolName methodName, Value arg0, Value arg1, Value arg2,
                                            Value arg3, Value arg4) {
    const std::vector<Value> values{arg0, arg1, arg2, arg3, arg4};
    const std::optional<ObjectRef> component = ComponentOn(object, componentClassName);
    const ObjectRef* reached = component ? &*component : nullptr;
    const std::optional<Found> found = reached ? Lookup(reached->type, methodName.Text()) : std::nullopt;
    // A static method can be called through a component as well: CanReach accepts it, and
    // InstanceFor then passes a null instance to Invoke.
    const auto arguments = found && found->member->kind == MemberKind::Method && CanReach(reached, *found)
                               ? GetParameterList(*found->member, values)
                               : std::nullopt;
    const std::optional<Value> result =
        arguments ? Invoke(*found, InstanceFor(reached, *found), *arguments) : std::nullopt;
    if (!result) {
        LogWarning(fmt::format("[Reflection.CallObjectComponentMethod] failed, componentClassName: {}, "
                               "methodName: {}{}",
                               componentClassName.Text(), methodName.Text(), JoinArguments(values)));
        return {};
    }
    // Shows all five values as the caller passed them, not the converted list with its defaults.
    Log(fmt::format(
        "[Reflection.CallObjectComponentMethod] objectName: {}, componentClassName: {}, methodName: {}{}, "
        "returnValue: {}",
        object->Name(), componentClassName.Text(), methodName.Text(), JoinArguments(values),
        ToText(*result)));
    return *result;
}

Value Reflection::CallObjectComponentMethodWithName(ToolName objectName, ToolName componentClassName,
                                                    ToolName methodName, Value arg0, Value arg1, Value arg2,
                                                    Value arg3, Value arg4) {
    engine::SceneObject* object = Named(objectName);
    return object ? CallObjectComponentMethod(object, componentClassName, methodName, arg0, arg1, arg2, arg3,
                                              arg4)
                  : Value();
}

Value Reflection::CallObjectComponentMethodWithTag(ToolName tag, ToolName componentClassName,
                                                   ToolName methodName, Value arg0, Value arg1, Value arg2,
                                                   Value arg3, Value arg4) {
    engine::SceneObject* object = Tagged(tag);
    return object ? CallObjectComponentMethod(object, componentClassName, methodName, arg0, arg1, arg2, arg3,
                                              arg4)
                  : Value();
}

void Reflection::LogObject(const Value& object) {
    const ObjectRef* reached = ObjectOf(object);
    // Walks the member lists directly and not through Lookup, so a base member hidden by one of
    // the same name is listed too, after those of the derived class. A value that holds no object
    // logs nothing.
    for (const ClassInfo* owner = reached ? reached->type : nullptr; owner; owner = owner->base) {
        for (const MemberInfo& member : owner->members) {
            if (IsData(member)) {
                // Built by hand with the class now being visited, so that InstanceFor casts to the
                // class that declares this member.
                const Found found{&member, owner};
                const Value value =
                    CanReach(reached, found) ? member.get(InstanceFor(reached, found)) : Value();
                engine::Log::Info("{}:{}", member.name, value.IsNone() ? "null" : ToText(value));
            }
        }
    }
}

// The callers format their text before the flag is read here, so a message costs its formatting
// even when logging is off.
void Reflection::Log(std::string_view text) {
    if (*LogEnabled) {
        // Passed as an argument and not as the format string, because member values may contain
        // braces that would otherwise be read as placeholders.
        engine::Log::Info("{}", text);
    }
}

void Reflection::LogWarning(std::string_view text) {
    if (*LogEnabled) {
        engine::Log::Warning("{}", text);
    }
}

void Reflection::LogError(std::string_view text) {
    if (*LogEnabled) {
        engine::Log::Error("{}", text);
    }
}

} // namespace game

#pragma once

#include "devtools/reflection/ClassInfo.h"
#include "engine/core/Static.h"

#include <string_view>

namespace engine {
class SceneObject;
}

namespace game {

/// Reads, writes and calls the members of registered classes by name, for the developer tools: a static
/// member of a class, a member of an instance, one of a component found on a scene object, and a value at the
/// end of a dotted path that may call methods, "Instance.CurrentHole().Level".
///
/// Every name and path is a ToolName, a constant of the caller's source. Its callers are the debug screen's
/// fixed rows, the tools under tools/ and the tests; nothing a player types, a save holds or the
/// configuration says can name a member here. Values are converted between text, numbers and booleans as each
/// target needs.
///
/// A class is known by its name with namespaces, "game::CurrencyV2Controller", or by that name followed by a
/// comma, a blank and its layer, "game::CurrencyV2Controller, foundation"; the library forms put the two
/// together. Main thread only.
class Reflection {
public:
    /// Gates Log, LogWarning and LogError. Nothing in the game sets it.
    static inline engine::Static<bool> LogEnabled;

    /// The first member of that name, in the class or its bases, whatever its kind; remembered for good.
    static const MemberInfo* GetMemberInfo(const ClassInfo* type, ToolName memberName);
    /// The arguments for a call: the values that are not none, in order, each converted to its parameter's
    /// type, then the defaults of the parameters left. Values beyond the last parameter stay, so that the
    /// call fails. Nothing when a value does not convert.
    static std::optional<std::vector<Value>> GetParameterList(const MemberInfo& method,
                                                              std::vector<Value> values);
    /// None when a segment's call cannot be made; a segment that names nothing is passed over.
    static Value GetValueFromPath(const Value& object, ToolName path);

    static Value CallStaticClassMethod(const ClassInfo& type, ToolName methodName, Value arg0 = {},
                                       Value arg1 = {}, Value arg2 = {}, Value arg3 = {}, Value arg4 = {});
    static Value CallStaticClassMethod(ToolName className, ToolName methodName, Value arg0 = {},
                                       Value arg1 = {}, Value arg2 = {}, Value arg3 = {}, Value arg4 = {});
    static Value CallLibraryStaticClassMethod(ToolName libraryName, ToolName namespacedClassName,
                                              ToolName methodName, Value arg0 = {}, Value arg1 = {},
                                              Value arg2 = {}, Value arg3 = {}, Value arg4 = {});

    static bool SetStaticClassMember(const ClassInfo& type, ToolName memberName, const Value& memberValue);
    static bool SetStaticClassMember(ToolName className, ToolName memberName, const Value& memberValue);
    static bool SetLibraryStaticClassMember(ToolName libraryName, ToolName namespacedClassName,
                                            ToolName memberName, const Value& memberValue);

    static Value GetStaticClassMember(const ClassInfo& type, ToolName memberName);
    static Value GetStaticClassMember(ToolName className, ToolName memberName);
    static Value GetLibraryStaticClassMember(ToolName libraryName, ToolName namespacedClassName,
                                             ToolName memberName);

    /// An array member takes text as its elements between commas, here only: the static and component sets,
    /// and calls, take an array for an array.
    static bool SetInstanceMember(const Value& instance, ToolName memberName, const Value& memberValue);

    // A component is found by its class's name on the object, or else on the first of its children that has
    // one.

    static bool SetObjectComponentMember(engine::SceneObject* object, ToolName componentClassName,
                                         ToolName memberName, const Value& memberValue);
    static bool SetObjectComponentMemberWithName(ToolName objectName, ToolName componentClassName,
                                                 ToolName memberName, const Value& memberValue);
    static bool SetObjectComponentMemberWithTag(ToolName tag, ToolName componentClassName,
                                                ToolName memberName, const Value& memberValue);

    static Value GetObjectComponentMember(engine::SceneObject* object, ToolName componentClassName,
                                          ToolName memberNameOrPath);
    static Value GetObjectComponentMemberWithName(ToolName objectName, ToolName componentClassName,
                                                  ToolName memberNameOrPath);
    static Value GetObjectComponentMemberWithTag(ToolName tag, ToolName componentClassName,
                                                 ToolName memberNameOrPath);

    static Value CallObjectComponentMethod(engine::SceneObject* object, ToolName componentClassName,
                                           ToolName methodName, Value arg0 = {}, Value arg1 = {},
                                           Value arg2 = {}, Value arg3 = {}, Value arg4 = {});
    static Value CallObjectComponentMethodWithName(ToolName objectName, ToolName componentClassName,
                                                   ToolName methodName, Value arg0 = {}, Value arg1 = {},
                                                   Value arg2 = {}, Value arg3 = {}, Value arg4 = {});
    static Value CallObjectComponentMethodWithTag(ToolName tag, ToolName componentClassName,
                                                  ToolName methodName, Value arg0 = {}, Value arg1 = {},
                                                  Value arg2 = {}, Value arg3 = {}, Value arg4 = {});

    /// Writes "name:value" for each field and property, whatever LogEnabled says.
    static void LogObject(const Value& object);
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};

} // namespace game

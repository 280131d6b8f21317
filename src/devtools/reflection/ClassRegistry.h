#pragma once

#include "devtools/reflection/ClassInfo.h"
#include "devtools/reflection/ToolName.h"

#include <string_view>
#include <vector>

namespace game {

class Reflection;

/// The classes that the developer tools may reach by name: the list in ClassRegistry.cpp.
///
/// A class is looked up only by a ToolName, a constant of the caller's source, so that no text a player, a
/// save or the configuration holds can name one. All() names nothing: it is for a tool's listing.
class ClassRegistry {
public:
    /// By the full name, "game::ServiceLocator, foundation", then the name with namespaces, then the bare
    /// name.
    static const ClassInfo* Find(ToolName name) { return FindText(name.Text()); }
    static const std::vector<const ClassInfo*>& All();

private:
    friend class Reflection;
    /// For the library forms of the reflection, which join two ToolNames into the full name.
    static const ClassInfo* FindText(std::string_view name);
};

} // namespace game

#pragma once

#include "devtools/reflection/ClassInfo.h"

#include <string_view>
#include <vector>

namespace game {

/// The classes that the developer tools may reach by name: the list in ClassRegistry.cpp.
class ClassRegistry {
public:
    /// By the full name, "game::ServiceLocator, foundation", then the name with namespaces, then the bare
    /// name.
    static const ClassInfo* Find(std::string_view name);
    static const std::vector<const ClassInfo*>& All();
};

} // namespace game

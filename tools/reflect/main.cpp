// Lists what the developer tools may reach by name: each registered class with its qualified name, and each
// of its members with its kind and type. With --values, the static values as they are on a fresh data folder.
#include "ToolMain.h"

#include "devtools/reflection/ClassRegistry.h"
#include "devtools/reflection/Reflection.h"

namespace {

constexpr const char* KINDS[] = {"field", "property", "method"};

std::string Parameters(const game::MemberInfo& member) {
    std::vector<std::string> types;
    for (const game::TypeInfo* type : member.parameters) {
        types.push_back(type->Name());
    }
    return fmt::format("({})", fmt::join(types, ", "));
}

void PrintMember(const game::MemberInfo& member, bool values) {
    const bool isMethod = member.kind == game::MemberKind::Method;
    std::string line = fmt::format("    {}{} {} {}{}", member.isStatic ? "static " : "",
                                   KINDS[static_cast<int>(member.kind)], member.type->Name(), member.name,
                                   isMethod ? Parameters(member) : "");
    if (values && !isMethod && member.isStatic) {
        line += " = " + game::ToText(member.get(nullptr));
    }
    fmt::print("{}\n", line);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("Lists the classes and members that the developer tools reach by name.");
    bool values = false;
    program.add_flag("--values", values, "Also print the static values");
    return tools::RunTool(program, argc, argv, [&] {
        tools::Workbench workbench;
        for (const game::ClassInfo* type : game::ClassRegistry::All()) {
            fmt::print("{}{}\n", type->QualifiedName(), type->base ? " : " + type->base->name : "");
            for (const game::MemberInfo& member : type->members) {
                PrintMember(member, values);
            }
        }
        return 0;
    });
}

/*
 * Holds the fixed list of classes open to lookup by name and searches it. The first call of All
 * describes each class through ClassOf and labels it with its library; later calls return the same
 * list. FindText goes through that list from the strictest form of a name to the loosest.
 */
#include "devtools/reflection/ClassRegistry.h"

#include "devtools/reflection/Members.h"
#include "endless/core/GameManager.h"
#include "foundation/boot/ABTestLoader.h"
#include "foundation/services/ServiceLocator.h"
#include "foundation/wallet/CurrencyV2Controller.h"
#include "match/core/BaseGameManager.h"
#include "match/core/hole/Hole.h"

namespace game {

namespace {

template <class T>
const ClassInfo* Join(std::string_view library) {
    ClassInfo& info = ClassOf<T>();
    // Set after ClassOf has built the description, so it replaces the "records" that BuildClass
    // gives a plain record.
    info.library = library;
    return &info;
}

std::string_view BareName(std::string_view name) {
    const std::size_t colons = name.rfind("::");
    return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

} // namespace

const std::vector<const ClassInfo*>& ClassRegistry::All() {
    // Each class states its own members beside itself; a record needs only to be reachable from one of them.
    static const std::vector<const ClassInfo*> classes = {
        Join<ConfigItems>("foundation"),
        Join<ABTestLoader>("foundation"),
        Join<ServiceLocator>("foundation"),
        Join<CurrencyV2Controller>("foundation"),
        Join<Hole>("match/core"),
        Join<BaseGameManager>("match/core"),
        Join<endless::GameManager>("endless"),
    };
    return classes;
}

const ClassInfo* ClassRegistry::FindText(std::string_view name) {
    const std::vector<const ClassInfo*>& classes = All();
    // Each form is tried on the whole list before the next, so an exact full name wins over a bare
    // one wherever it stands. Classes that share a bare name resolve to the first listed.
    for (auto matches :
         {+[](const ClassInfo&type, std::string_view wanted) { return type.QualifiedName() == wanted; },
          +[](const ClassInfo&type, std::string_view wanted) { return type.name == wanted; },
          +[](const ClassInfo&type, std::string_view wanted) { return BareName(type.name) == wanted; }}) {
        for (const ClassInfo* type : classes) {
            if (matches(*type, name)) {
                return type;
            }
        }
    }
    return nullptr;
}

} // namespace game

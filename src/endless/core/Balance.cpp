#include "endless/core/Balance.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/storage/JsonAsset.h"
#include "engine/storage/Record.h"

#include <nlohmann/json.hpp>

namespace game::endless {

using namespace engine;

BalanceSettings BalanceManager::Load() {
    BalanceSettings settings;
    try {
        ReadJson(ParseJsonAsset(FILE_NAME, Assets::Read(FILE_NAME)), ViewOf(settings), FILE_NAME);
    } catch (const std::exception& error) {
        Log::Error("The endless mode keeps its built-in balance: {}", error.what());
        settings = {};
    }
    return settings;
}

const BalanceSettings& BalanceManager::Current() {
    if (const BalanceManager* open = Instance()) {
        return *open;
    }
    static Static<std::optional<BalanceSettings>> file;
    if (!*file) {
        *file = Load();
    }
    return **file;
}

void BalanceManager::Build() {
    static_cast<BalanceSettings&>(*this) = Load();
}

} // namespace game::endless

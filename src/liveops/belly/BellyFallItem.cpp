/*
 * Decides how many copies of a model fall into the belly and where, and lets each copy tumble
 * until a timer freezes it. The settings come from a JSON file that is read on first need and then
 * kept.
 */
#include "liveops/belly/BellyFallItem.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/JsonAsset.h"
#include "engine/storage/Record.h"
#include "foundation/config/Configs.h"

#include <nlohmann/json.hpp>

namespace game {

using namespace engine;

namespace {

constexpr std::string_view FILE_NAME = "belly/fall_templates.json";

struct ModelFall {
    std::string Model;
    int Count = BellyFallItem::MAX_COPIES;
    bool Middle = false;
};

struct FallFile {
    int Templates = 6;
    BellyFall Default;
    std::vector<ModelFall> Models;
};

FallFile Load() {
    FallFile file;
    try {
        ReadJson(ParseJsonAsset(FILE_NAME, Assets::Read(FILE_NAME)), ViewOf(file), FILE_NAME);
    } catch (const std::exception& error) {
        Log::Error("The belly's falls keep their defaults: {}", error.what());
        // A failure halfway through may have filled some fields, so all of them go back to their
        // defaults.
        file = {};
    }
    return file;
}

// The result of a failed load is kept too, so the file is not tried again for every model.
const FallFile& File() {
    static Static<std::optional<FallFile>> file;
    if (!*file) {
        *file = Load();
    }
    return **file;
}

} // namespace

// The first entry for a model wins. Its count is passed on as written and limited by the
// constructor, which turns 60 into 40.
BellyFall BellyFallItem::SettingsFor(std::string_view model) {
    for (const ModelFall& entry : File().Models) {
        if (entry.Model == model) {
            return {entry.Count, entry.Middle};
        }
    }
    return File().Default;
}

int BellyFallItem::MaxTemplates() {
    // A negative number in the file counts as none.
    return std::max(File().Templates, 0);
}

void BellyFallItem::Initialize(Generator& chance) {
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalRotation(
        FromEuler({chance.Range(0.0f, 360.0f), chance.Range(0.0f, 360.0f), chance.Range(0.0f, 360.0f)}));
    // A body the object already has is used again.
    rb = Object().Get<RigidBody>();
    if (!rb) {
        rb = Object().Add<RigidBody>();
    }
    const bool improved = Configs().holeBellyImprovementsConfig.HoleBellySmallImprovementsActive;
    After(improved ? FREEZE_AFTER : FREEZE_AFTER_OLD, [this] { Freeze(); });
}

void BellyFallItem::Freeze() {
    // The body may be gone by the time the timer runs out.
    if (rb) {
        rb->Halt();
        rb->SetKinematic(true);
    }
}

} // namespace game

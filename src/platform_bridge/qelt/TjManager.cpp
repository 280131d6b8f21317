/*
 * Sends statistics to Java, mostly as JSON text that ToolManager makes from a dictionary. The
 * level and the activity progress share the operation SetTjParameter, each under its own key.
 */
#include "platform_bridge/qelt/TjManager.h"

#include "platform_bridge/qelt/ToolManager.h"

namespace game::Qelt {

namespace {

using enum JavaResult;

// The TJ rows spell out their Java method because the usual rule would give "tJCustomEvent".
constexpr Operation OPERATIONS[] = {
    {"TJCustomEvent", Void, "TJCustomEvent"},
    {"TJEventValue", Void, "TJEventValue"},
    {"StartLevel"},
    {"FinishLevel"},
    {"FailLevel"},
    {"onPageStart"},
    {"onPageEnd"},
    {"MorvCallFunc", Void, NOT_ON_ANDROID},
    {"TjSendShowEvent", Void, NOT_ON_ANDROID},
    {"TjSendClickEvent", Void, NOT_ON_ANDROID},
    {"TjSendVideoShowEvent", Void, NOT_ON_ANDROID},
    {"TjSendLevelEvent", Void, NOT_ON_ANDROID},
    {"TjSendAccountEvent", Void, NOT_ON_ANDROID},
    {"TjSendShareEvent", Void, NOT_ON_ANDROID},
    {"TjSendTrackingEvent", Void, NOT_ON_ANDROID},
    {"SetTjParameter"},
    {"SetTjArtifact", Void, "setTrackArtifact"},
    {"SetTjExtraData", Void, NOT_ON_ANDROID},
    {"LoginPost", Void, NOT_ON_ANDROID},
    {"SetCommonParameter"},
    {"SetALiYunUpData"},
    {"OnHide", Void, NOT_ON_ANDROID},
    {"OnShow", Void, NOT_ON_ANDROID},
};

} // namespace

// The base keeps only a span, so the table has to outlive every service object, as one at
// namespace scope does.
TjBase::TjBase() : ServiceBase(OPERATIONS) {}

void TjManager::SetTjLevelId(const std::string& levelId) {
    // The level goes as a string: "12" gives {"level_id":"12"}.
    Call("SetTjParameter", ToolManager::DictionaryToJson({{"level_id", levelId}}));
}

void TjManager::SetTjActivityProgress(std::string_view json) {
    // The text is spliced in unquoted, so anything but valid JSON would spoil the whole object.
    // For example, [1,2] gives {"activities":[1,2]}.
    if (ToolManager::IsJson(json)) {
        Call("SetTjParameter", fmt::format(R"({{"activities":{}}})", json));
    } else {
        engine::Log::Warning("The activity progress is not JSON and was not sent: {}", json);
    }
}

void TjManager::SetCommonParameter(const JavaMap& dic) {
    Call("SetCommonParameter", ToolManager::DictionaryToJson(dic));
}

void TjManager::SendLogged(std::string_view operation, const JavaMap& attributes) {
    const std::string json = ToolManager::DictionaryToJson(attributes);
    // An empty dictionary is not logged but is still sent, as {}.
    if (!attributes.empty()) {
        engine::Log::Info("{} = {}", operation, json);
    }
    Call(operation, json);
}

} // namespace game::Qelt

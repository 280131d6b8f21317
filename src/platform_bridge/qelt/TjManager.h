/*
 * Offers typed methods for the statistics operations. Events pass their arguments straight to
 * Call, while the dictionary methods turn theirs into JSON text first.
 */
#pragma once

#include "platform_bridge/qelt/extend/MonoSingleton.h"

namespace game::Qelt {

class TjBase : public ServiceBase {
public:
    static constexpr std::string_view TAG = "Tj";
    TjBase();
};

/// The publisher's statistics. Nothing comes back.
class TjManager final : public Extend::MonoSingleton<TjManager, TjBase> {
public:
    void TJCustomEvent(std::string_view eventId) { Call("TJCustomEvent", eventId); }
    void TJCustomEvent(std::string_view eventId, std::string_view label) {
        Call("TJCustomEvent", eventId, label);
    }
    // An empty optional still adds a second argument, so this is not the same call as the overload
    // with the id alone.
    void TJCustomEvent(std::string_view eventId, const std::optional<JavaMap>& attributes) {
        Call("TJCustomEvent", eventId, attributes);
    }

    void SetTjLevelId(const std::string& levelId);
    /// `json` goes in as a value, not as a string.
    void SetTjActivityProgress(std::string_view json);
    void SetTjArtifact(const JavaMap& attributes) { SendLogged("SetTjArtifact", attributes); }
    // The row is marked NOT_ON_ANDROID, so on Android the attributes are logged but reach no Java
    // method.
    void SetTjExtraData(const JavaMap& attributes) { SendLogged("SetTjExtraData", attributes); }
    void SetCommonParameter(const JavaMap& dic);

private:
    void SendLogged(std::string_view operation, const JavaMap& attributes);
};

} // namespace game::Qelt

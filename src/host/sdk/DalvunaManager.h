#pragma once

#include "engine/core/Service.h"
#include "host/sdk/RemoteConfiguration.h"

#include <span>

namespace game {

/// The SDK's configuration service: places the player in a cohort and answers for each item. Until a document
/// is delivered it answers from the one that an earlier launch stored. The static functions also work while
/// it is not running, as if it held nothing.
class DalvunaManager : public engine::Service<DalvunaManager> {
public:
    /// Of the players that no cohort takes.
    static constexpr std::string_view CONTROL_COHORT = "Control";
    /// A cohort named under this preference takes the player from the next launch on.
    static constexpr std::string_view FORCED_COHORT_KEY = "Override_PlayerPref";

    explicit DalvunaManager(const std::filesystem::path& dataFolder);

    /// Whether an earlier launch stored a configuration.
    static bool HasCache() { return Exists() && Get()._hasCache; }
    static std::string PlayerCohort() { return Exists() ? Get()._cohort : std::string(CONTROL_COHORT); }
    static std::vector<Cohort> Cohorts();
    static void Apply(std::string_view item, const engine::ValueView& target);
    static void WarnOfItemsOtherThan(std::span<const std::string_view> known);

    /// Takes the document into use, and stores it for later launches.
    void Deliver(RemoteConfiguration configuration);

private:
    void Use(RemoteConfiguration configuration);
    void Store() const;

    std::filesystem::path _cacheFile;
    RemoteConfiguration _configuration;
    std::string _cohort{CONTROL_COHORT};
    bool _hasCache = false;
};

} // namespace game

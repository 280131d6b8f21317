#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/SingletonMB.h"
#include "foundation/config/Configs.h"

namespace game {

/// Holds the configuration items, which are their defaults until the SDK has started; then it fetches them
/// and opens the home. It survives scene loads. To read an item, use Configs().
class ABTestLoader : public engine::SingletonMB<ABTestLoader>, public ConfigItems {
public:
    /// In BinaryPrefs, how the items last loaded: 1 fresh from the SDK, 2 from an earlier launch's cache,
    /// else not at all. Only the developer tools read it.
    static constexpr std::string_view CONFIGS_LOADED_KEY = "CONFIGS_LOADED";
    static constexpr int LOADED_FRESH = 1;
    static constexpr int LOADED_FROM_CACHE = 2;

    /// Raised after the items have been fetched and before the home is asked for.
    engine::Signal<> postConfigAction;
    /// Raised next, and also when the game goes on without the SDK: the items are now what they will be.
    engine::Signal<> Settled;

    void LoadAllConfigs();

    /// The names that the developer tools reach (devtools/reflection): every item, through its record.
    template <class Members>
    static void DescribeMembers(Members& members) {
        members.template Inherits<ConfigItems>();
        members.Property("Instance", &Instance);
    }

private:
    void OnCreate() override;
    void OnToruvanInitFinished();
    void OpenHome();
    /// Goes on without the SDK when it stays silent.
    engine::Routine DefaultLoad();

    engine::RoutineHandle _fallback;
};

} // namespace game

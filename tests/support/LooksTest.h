/*
 * Prepares tests of looks and of what unlocks them: it loads the catalogue, adds a configuration
 * and connects a recording or settable object to each of two ports. The members config, ranks and
 * banners refer to the connected objects themselves, so a value set by a test is the one their
 * users read next.
 */
#pragma once

#include "foundation/boot/ABTestLoader.h"
#include "host/sdk/AnalyticsStorageHelper.h"
#include "match/core/ports/RanksPort.h"
#include "match/core/ports/SkinNotificationPort.h"
#include "match/core/skins/SkinCatalog.h"
#include "support/SdkTest.h"

/// The real catalogue, a configuration and a rank that the test may change, and the banners asked for.
class LooksTest : public SdkTest {
protected:
    struct Ranks : game::RanksPort {
        int CachedRank() const override { return rank; }
        int RankCount() const override { return count; }

        int rank = 0;
        int count = 17;
    };

    struct Banners : game::SkinNotificationPort {
        void ShowUnlock(const game::SkinParameters& skin) override { shown.push_back("unlock " + skin.id); }
        void ShowBuy(const game::SkinParameters& skin) override { shown.push_back("buy " + skin.id); }

        std::vector<std::string> shown;
    };

    LooksTest() { config.StopAllRoutines(); }

    // Sets both the switch and the count of games, the latter exactly to the configured first
    // appearance.
    void LetRanksUnlockCharacters() {
        config.charactersUnlocking.IsActive = true;
        game::AnalyticsStorageHelper::SetGameCount(config.charactersUnlocking.FirstTimeAppearance);
    }

    /// That property of each analytics event of that name.
    std::vector<std::string> Reported(std::string_view name, const std::string& property) const {
        std::vector<std::string> values;
        for (const game::AnalyticsEvent& event : events) {
            if (event.name == name) {
                // Throws when the event lacks the property or holds something other than a string
                // there, which fails the test.
                values.push_back(std::get<std::string>(event.properties.at(property)));
            }
        }
        return values;
    }

    const game::SkinCatalog catalog = game::SkinCatalog::Load();
    // Created in the engine that the base class has booted by now.
    game::ABTestLoader& config = engine::World::Create("Configuration").Add<game::ABTestLoader>();
    Ranks& ranks = game::RanksPort::Connect<Ranks>();
    Banners& banners = game::SkinNotificationPort::Connect<Banners>();
};

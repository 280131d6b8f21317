/*
 * Runs the country lookup against a local server and then checks the flag table. A lookup creates
 * a provider with a service address, asks it for the code and runs frames until the answer
 * arrives. Warnings gathered from the log meanwhile tell a refused reply from an accepted one. The
 * flag test begins with the loaded table and then swaps its list for two known entries.
 */
#include "foundation/country/CountryCodeProvider.h"
#include "foundation/country/CountryFlagsModel.h"

#include "engine/core/Log.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace game;
using engine::Sprite;

namespace {

class CountryTest : public EngineTest {
protected:
    CountryTest() {
        engine::Log::Written.Connect(this, [this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) {
                _warnings.emplace_back(line);
            }
        });
    }

    // Empties the list as it returns it, so a case counts its own warnings and not those of the
    // cases before it.
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

    std::vector<std::string> Ask(const std::string& service) {
        engine::SceneObject& provider = engine::World::Create("Provider");
        provider.Add<CountryCodeProvider>(service);
        std::vector<std::string> answers;
        CountryCodeProvider::Get(this, [&](const std::string& code, bool) { answers.push_back(code); });
        EXPECT_TRUE(answers.empty()) << "the answer comes later";
        while (answers.empty()) {
            RunFrames();
            std::this_thread::yield();
        }
        provider.Destroy();
        // Gives a second callback time to show: the callers compare the whole list, so {"FR",
        // "FR"} would fail.
        RunFrames(2);
        return answers;
    }

private:
    std::vector<std::string> _warnings;
};

} // namespace

TEST_F(CountryTest, AnswersOnceWithTheServicesCodeOrElseTheDefault) {
    const struct {
        const char* reply;
        std::string code;
        bool warns;
    } cases[] = {
        {R"({"city": "Lyon", "country": "France", "countryCode": "FR"})", "FR", false},
        {R"({"country": "France"})", "US", true},
        {R"({"countryCode": 33})", "US", true},
        {R"({"countryCode": "fr"})", "US", true},
        {R"({"countryCode": "FRA"})", "US", true},
        {R"({"countryCode": "F1"})", "US", true},
        {R"({"countryCode": "\u00c9U"})", "US", true},
        {"null", "US", true},
        {R"(["FR"])", "US", true},
        {"<html>", "US", true},
        {"", "US", true},
    };
    for (const auto& [reply, code, warns] : cases) {
        // The temporary server lives until the end of the full expression, so it is still there
        // while Ask waits.
        EXPECT_EQ(Ask(LoopbackServer(200, reply).Url()), std::vector{code}) << reply;
        EXPECT_EQ(TakeWarnings().size(), warns ? 1u : 0u) << reply;
    }
    EXPECT_EQ(Ask(""), std::vector<std::string>{"US"});
    EXPECT_TRUE(TakeErrors().empty());

    // The body is the good one from the first case, so the status 503 alone brings the default,
    // and it counts as an error where a bad body is a warning.
    EXPECT_EQ(Ask(LoopbackServer(503, cases[0].reply).Url()), std::vector<std::string>{"US"});
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CountryTest, FindsFlagsByCodeAndGivesBotsOnlyTheirs) {
    CountryFlagsModel model = CountryFlagsModel::Load();
    EXPECT_EQ(model.GetCountryFlag("fr"), Sprite::FromEmoji("🇫🇷"));
    EXPECT_EQ(model.GetCountryFlag("XX"), model.DefaultFlag);
    EXPECT_EQ(model.GetCountryFlag(""), model.DefaultFlag);

    // With an even pick between the two, ten circles in a row would have a chance of 1 in 1024, so
    // the test shows that the first entry is left out.
    model.Countries = {{"A", "AA", Sprite::Solid(), false}, {"B", "BB", Sprite::Circle(), true}};
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(model.GetRandomCountryFlag(), Sprite::Circle());
    }
    model.Countries.pop_back();
    EXPECT_EQ(model.GetRandomCountryFlag(), model.DefaultFlag);
}

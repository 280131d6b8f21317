#include "foundation/country/CountryCodeProvider.h"
#include "foundation/country/CountryFlagsModel.h"

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace game;
using engine::Sprite;

namespace {

class CountryTest : public EngineTest {
protected:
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
        RunFrames(2);
        return answers;
    }
};

} // namespace

TEST_F(CountryTest, AnswersOnceWithTheServicesCodeOrElseTheDefault) {
    const std::pair<const char*, std::string> cases[] = {
        {R"({"city": "Lyon", "country": "France", "countryCode": "FR"})", "FR"},
        {R"({"country": "France"})", "US"},
        {R"({"countryCode": 33})", "US"},
        {"null", "US"},
        {"<html>", "US"},
        {"", "US"},
    };
    for (const auto& [reply, code] : cases) {
        EXPECT_EQ(Ask(LoopbackServer(200, reply).Url()), std::vector{code}) << reply;
    }
    EXPECT_EQ(Ask(""), std::vector<std::string>{"US"});
    EXPECT_TRUE(TakeErrors().empty());

    EXPECT_EQ(Ask(LoopbackServer(503, cases[0].first).Url()), std::vector<std::string>{"US"});
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(CountryTest, FindsFlagsByCodeAndGivesBotsOnlyTheirs) {
    CountryFlagsModel model = CountryFlagsModel::Load();
    EXPECT_EQ(model.GetCountryFlag("fr"), Sprite::FromEmoji("🇫🇷"));
    EXPECT_EQ(model.GetCountryFlag("XX"), model.DefaultFlag);
    EXPECT_EQ(model.GetCountryFlag(""), model.DefaultFlag);

    model.Countries = {{"A", "AA", Sprite::Solid(), false}, {"B", "BB", Sprite::Circle(), true}};
    for (int draw = 0; draw < 10; ++draw) {
        EXPECT_EQ(model.GetRandomCountryFlag(), Sprite::Circle());
    }
    model.Countries.pop_back();
    EXPECT_EQ(model.GetRandomCountryFlag(), model.DefaultFlag);
}

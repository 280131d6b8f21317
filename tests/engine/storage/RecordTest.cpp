/*
 * Turns structs into JSON and back, using the member names as keys. Offer gives its members
 * defaults that differ from zero or empty in several places, so a test can tell a kept default
 * from a cleared value. The fixture joins what is logged into one string, which names the field
 * that could not be read.
 */
#include "engine/storage/Record.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Kind { Plain, Shiny };

struct Prize {
    Kind kind = Kind::Plain;
    int amount = 1;
};

struct Offer {
    bool IsActive = true;
    float rate = 0.15f;
    std::int64_t ticks = 0;
    std::string title = "Deal";
    std::vector<int> costs{1, 2};
    // Left out of the JSON, and reported if a text contains it.
    Transient<int> cache;
    std::vector<Prize> prizes;
};

class RecordTest : public testing::Test, public Tracked {
protected:
    RecordTest() {
        Log::Written.Connect(this, [this](LogLevel, std::string_view line) { warnings += line; });
    }

    std::string warnings;
};

TEST_F(RecordTest, WritesMembersUnderTheirNamesAndReadsThemBack) {
    // The ticks lie far above 2^53, about 9.0e15, so passing through a double would lose the final
    // 1.
    const Offer offer{false, 1.3f, 639'000'000'000'000'001, "a \"b\"\n", {}, {7}, {{Kind::Shiny, 4}}};
    const std::string text = ToJson(offer);
    EXPECT_EQ(text, R"({"IsActive":false,"rate":1.3,"ticks":639000000000000001,"title":"a \"b\"\n",)"
                    R"("costs":[],"prizes":[{"kind":1,"amount":4}]})");
    // Offer has no comparison of its own, so the texts are compared.
    EXPECT_EQ(ToJson(FromJson<Offer>(text).value()), text);
    EXPECT_EQ(warnings, "");
}

TEST_F(RecordTest, ABadFieldIsNamedAndKeepsItsDefaultWhileTheRestIsRead) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("IsActive":1)", "Offer.IsActive"},  {R"("title":null)", "Offer.title"},
        {R"("rate":1e300)", "Offer.rate"},      {R"("costs":[5,"6"])", "Offer.costs[1]"},
        {R"("costs":[2.5])", "Offer.costs[0]"}, {R"("costs":[3000000000])", "Offer.costs[0]"},
        {R"("prizes":[3])", "Offer.prizes[0]"}, {R"("cache":3)", "Offer.cache"},
    };
    for (const auto& [field, place] : cases) {
        warnings.clear();
        const auto offer = FromJson<Offer>(fmt::format(R"({{{},"ticks":90.0}})", field));
        // One bad element costs the whole list: [5,"6"] leaves the default {1, 2}. The ticks after
        // it are still read, and 90.0 counts as whole.
        EXPECT_EQ(ToJson(offer.value()), ToJson(Offer{.ticks = 90})) << field;
        EXPECT_TRUE(warnings.starts_with(place)) << warnings;
    }
}

TEST_F(RecordTest, TextThatIsNoObjectGivesNothing) {
    for (const char* text : {"", "{", "null", "[1]", "garbage"}) {
        EXPECT_FALSE(FromJson<Offer>(text)) << text;
    }
}

} // namespace
} // namespace engine

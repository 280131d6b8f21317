/*
 * Checks how the command line picks a language: by name in any letter case or by code, while an
 * unknown one makes the parse return 2. Here nullopt means that nothing stopped the parse.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace game {
namespace {

std::optional<int> Parse(std::vector<const char*> arguments, Options& options) {
    // ParseOptions takes arguments as main does, so slot 0 must hold a program name before the
    // real ones.
    arguments.insert(arguments.begin(), "gulptown");
    return ParseOptions(Program::Game, static_cast<int>(arguments.size()), arguments.data(), options);
}

TEST(OptionsTest, ALanguageIsKnownByItsNameInAnyCaseAndByItsCode) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "English"}, {"chinese", "Chinese"}, {"JAPANESE", "Japanese"}, {"France", "France"},
        {"French", "France"},   {"fr", "France"},       {"FR", "France"},         {"en", "English"},
        {"zh", "Chinese"},      {"ja", "Japanese"},
    };
    for (const auto& [name, language] : cases) {
        Options options;
        EXPECT_EQ(Parse({"--language", name}, options), std::nullopt) << name;
        EXPECT_EQ(options.language, language) << name;
        EXPECT_TRUE(options.languageGiven) << name;
    }
    Options unnamed;
    EXPECT_EQ(Parse({"--dev"}, unnamed), std::nullopt);
    EXPECT_FALSE(unnamed.languageGiven) << "the machine's language is no choice of the command line";
    // Near misses count as unknown: neither a longer word nor a trailing space is forgiven.
    for (const char* unknown : {"de", "Frenchy", "", "english "}) {
        Options options;
        EXPECT_EQ(Parse({"--language", unknown}, options), 2) << unknown;
    }
}

} // namespace
} // namespace game

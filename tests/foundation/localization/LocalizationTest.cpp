/*
 * Checks the rules for looking up and filling phrases, and then the shipped texts against the code
 * that uses them. A small table built in place shows the fallbacks. The loaded table is compared
 * language by language, and the program's sources are read line by line for literals that need a
 * phrase: LiteralsOf cuts a line into literals, and ExpectPhrasesFor decides which of them must be
 * keys of the table.
 */
#include "foundation/localization/LocalizationManager.h"

#include "engine/core/Assets.h"
#include "engine/core/Parse.h"
#include "foundation/localization/PhraseTable.h"
#include "foundation/localization/StringDatabase.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

using namespace game;

namespace {

using LocalizationTest = EngineTest;

// Collects which of {0} to {9} occur. Order and repeats do not count, so "{1} {0} {1}" and
// "{0}{1}" give the same set, as a translation may reorder its values.
std::set<char> SlotsOf(std::string_view text) {
    std::set<char> slots;
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (text.find(std::string{'{', digit, '}'}) != std::string_view::npos) {
            slots.insert(digit);
        }
    }
    return slots;
}

/// The string literals of one line of code, each with the code that stands before it.
std::vector<std::pair<std::string_view, std::string>> LiteralsOf(std::string_view line) {
    std::vector<std::pair<std::string_view, std::string>> literals;
    // npos is the largest value, so a line without "//" has no bound, and a line without a quote
    // ends the loop. Both are searched again after every cut: in f("a//b") // "c" the first
    // literal is read whole, and "c" is left out.
    for (std::size_t open = line.find('"'); open < line.find("//"); open = line.find('"')) {
        std::size_t close = open + 1;
        while (close < line.size() && line[close] != '"') {
            // A backslash takes the next character with it, so \" does not close the literal. This
            // can step past the end of the line, which is why the cut below is clamped.
            close += line[close] == '\\' ? 2 : 1;
        }
        // Parsing as JSON resolves escapes such as \n. With exceptions off, a literal that is not
        // valid JSON gives a discarded value, which is_string refuses.
        const auto text = nlohmann::json::parse(line.substr(open, close + 1 - open), nullptr, false);
        if (text.is_string()) {
            // The code before starts after the previous literal, so in Tr("a", "b") only "a" has
            // "Tr(" in front of it. It is a view into the caller's line, which must outlive the
            // result.
            literals.emplace_back(line.substr(0, open), text);
        }
        line.remove_prefix(std::min(close + 1, line.size()));
    }
    return literals;
}

void ExpectPhrasesFor(const std::filesystem::path& file, const PhraseTable& table) {
    // These hold Chinese that is not for the screen: punctuation classes, numerals, the Java side's words.
    const std::string name = file.generic_string();
    const bool holdsScreenText = name.find("/src/engine/") == std::string::npos &&
                                 name.find("/src/platform_bridge/") == std::string::npos &&
                                 file.stem() != "StringDatabase";
    for (const std::string& line : engine::Split(engine::ReadFile(file).value(), '\n')) {
        const bool exempt = line.find("Log::") != std::string::npos || line.ends_with("// Never shown.");
        for (const auto& [before, text] : LiteralsOf(line)) {
            // A literal right after "Tr(" needs a phrase in whatever file or language it stands.
            // Others need one if they are Chinese, in a file with screen text and on a line that
            // is not exempt.
            if (before.ends_with("Tr(") || (holdsScreenText && !exempt && PhraseTable::IsChinese(text))) {
                EXPECT_TRUE(table.All().contains(text))
                    << name << ": add \"" << text
                    << "\" to assets/text/, or end the line with // Never shown.";
            }
        }
    }
}

} // namespace

TEST(PhraseTableTest, FallsBackToEnglishAndThenToTheKey) {
    PhraseTable table;
    table.Add("a.json", R"({"KEY": {"English": "Go", "France": "Va"}, "开始": {"English": "Start"}})");
    EXPECT_EQ(table.Translate("KEY", "France"), "Va");
    EXPECT_EQ(table.Translate("KEY", "Chinese"), "Go");
    // A Chinese key is itself the Chinese text, so it comes before the English here, while "KEY"
    // had to fall back to "Go".
    EXPECT_EQ(table.Translate("开始", "Chinese"), "开始");
    EXPECT_EQ(table.Translate("开始", "Japanese"), "Start");
    EXPECT_EQ(table.Translate("OTHER", "English"), "OTHER");

    for (const char* broken :
         {"{", "[]", R"({"A": {}, "B": "x"})", R"({"A": {"French": "x"}})", R"({"A": {"English": 1}})"}) {
        EXPECT_THROW(table.Add("b.json", broken), engine::AssetError) << broken;
    }
    // Still the two phrases of a.json: a refused file leaves nothing behind, not even the "A" that
    // stands before a bad "B".
    EXPECT_EQ(table.All().size(), 2u);
}

TEST_F(LocalizationTest, ChoosesALanguageAndFillsPatternsWithoutTrustingThem) {
    EXPECT_EQ(LocalizationManager::LanguageOfLocale("fr_CA.UTF-8"), "France");
    // "frr" begins with "fr" but is another language, so the whole part before the underscore has
    // to match.
    EXPECT_EQ(LocalizationManager::LanguageOfLocale("frr_DE"), "English");
    EXPECT_TRUE(LocalizationManager::SetLanguage("Japanese"));
    EXPECT_FALSE(LocalizationManager::SetLanguage("Klingon"));
    EXPECT_EQ(Tr("你"), "あなた");
    // The inserted "{1}" is not filled in turn, and {2}, which has no value, stays as written,
    // like the malformed braces.
    EXPECT_EQ(Tr("{1}{0} {2} {} {!} {0", "{1}", 7), "7{1} {2} {} {!} {0");
}

TEST_F(LocalizationTest, EveryPhraseSpeaksEveryLanguageWithTheSameValues) {
    const PhraseTable table = PhraseTable::Load();
    for (const auto& [key, phrase] : table.All()) {
        EXPECT_EQ(phrase.size(), LocalizationManager::LANGUAGES.size()) << key;
        for (const auto& [language, text] : phrase) {
            EXPECT_EQ(SlotsOf(text), SlotsOf(phrase.begin()->second)) << key << " in " << language;
        }
    }
    for (const std::string_view key : StringDatabase::LIST_TIPS) {
        EXPECT_TRUE(table.All().contains(key)) << key;
    }
}

TEST_F(LocalizationTest, EveryFixedTextInTheCodeHasAPhrase) {
    const PhraseTable table = PhraseTable::Load();
    const auto sources = canonical(engine::Assets::BesideProgram("gulptown")).parent_path() / "src";
    // The iterator throws if the folder does not exist, so a wrong path fails the test instead of
    // passing with nothing read.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (entry.is_regular_file()) {
            ExpectPhrasesFor(entry.path(), table);
        }
    }
}

TEST_F(LocalizationTest, NicknamesAreDistinctAndInThePlayersLanguage) {
    const std::pair<const char*, std::size_t> pools[] = {
        {"English", 375}, {"France", 375}, {"Japanese", 376}, {"Chinese", 375 + 697}};
    for (const auto& [language, count] : pools) {
        LocalizationManager::SetLanguage(language);
        const std::vector<std::string> names = StringDatabase::NicknamePool();
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), count) << language;
        for (const std::string& name : names) {
            // The string_view makes this compare characters; two char pointers would compare
            // addresses.
            EXPECT_EQ(PhraseTable::IsChinese(name), language == std::string_view("Chinese")) << name;
        }
    }
}

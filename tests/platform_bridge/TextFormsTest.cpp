/*
 * Checks the text that the tools make from dictionaries, strings and numbers, with no engine or
 * Java side running.
 */
#include "platform_bridge/CommonTools.h"
#include "platform_bridge/qelt/ToolManager.h"

#include <gtest/gtest.h>

using namespace game;
using Qelt::ToolManager;

TEST(TextForms, DictionariesKeepTheirOrder) {
    const JavaMap dictionary{{"b", "1"}, {"a", ""}};
    EXPECT_EQ(ToolManager::DictionaryToJson(dictionary), R"({"b":"1","a":""})");
    EXPECT_EQ(ToolManager::DictionaryToJson({}), "{}");
    EXPECT_EQ(ToolManager::DicToString(dictionary), R"(b|1\a|\)");
    // A backslash ends an entry and a bar divides key from value, so "stray" and "x|y|z" are
    // skipped as malformed. A repeated key throws instead.
    EXPECT_EQ(ToolManager::StringToDic(R"(b|1\stray\x|y|z\a|\)"), dictionary);
    EXPECT_THROW(ToolManager::StringToDic(R"(a|1\a|2)"), std::invalid_argument);
}

TEST(TextForms, Base64IsPadded) {
    for (const auto& [plain, encoded] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"洞f", "5rSeZg=="}}) {
        EXPECT_EQ(ToolManager::Base64Encode(plain), encoded);
    }
}

TEST(TextForms, NumbersAreWrittenOut) {
    // 125.7 is 2 minutes and 5 seconds with the fraction dropped; minutes run on past 59 without
    // hours.
    EXPECT_EQ(CommonTools::DoubleSecondToTime(125.7), "02:05");
    EXPECT_EQ(CommonTools::DoubleSecondToTime(6000), "100:00");
    EXPECT_EQ(CommonTools::NumberToChinese(54321), "五万四千三百二十一");
}

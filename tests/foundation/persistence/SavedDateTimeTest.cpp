/*
 * Takes dates through their text form and back and checks that both the moment and its kind
 * survive. Write and Read go by way of a Preferences key, while Format and Parse are tried
 * directly. Text that is no number must give the earliest date instead of failing, and the log is
 * watched to see that it is reported once per key.
 */
#include "foundation/persistence/SavedDateTime.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

#include <memory>

using namespace engine;
using namespace game;

namespace {

using SavedDateTimeTest = EngineTest;

TEST_F(SavedDateTimeTest, ALocalMomentComesBackAsTheSameLocalMoment) {
    const DateTime moment = DateTime::FromDate(2026, 3, 1, DateTimeKind::Local).AddHours(10.5);
    SavedDateTime::Write("when", moment);
    // The local flag is the top bit, so the text is negative.
    EXPECT_EQ(Preferences::GetString("when").front(), '-');
    const DateTime read = SavedDateTime::Read("when");
    EXPECT_EQ(read, moment);
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
}

TEST_F(SavedDateTimeTest, AUtcMomentKeepsItsKind) {
    const DateTime moment = DateTime::FromDate(2026, 12, 29, DateTimeKind::Utc);
    EXPECT_EQ(SavedDateTime::Parse(SavedDateTime::Format(moment)), moment);
    EXPECT_EQ(SavedDateTime::Parse(SavedDateTime::Format(moment)).Kind(), DateTimeKind::Utc);
}

TEST_F(SavedDateTimeTest, WhatIsNoNumberReadsAsTheEarliestDate) {
    // "12abc" shows that a leading number is not enough, and the last text has twenty digits, more
    // than 64 bits can hold.
    for (const std::string_view text :
         {"", "yesterday", "12abc", "03/01/2026 12:00:00", "99999999999999999999"}) {
        Preferences::SetString("when", text);
        EXPECT_EQ(SavedDateTime::Read("when"), DateTime::MinValue()) << text;
    }
    EXPECT_EQ(SavedDateTime::Read("never written"), DateTime::MinValue());
}

TEST_F(SavedDateTimeTest, ADamagedValueIsToldOfOnceHoweverOftenItIsRead) {
    // The handler holds a share of the list, so a warning logged after the test body has returned
    // still has somewhere to go.
    auto warnings = std::make_shared<std::vector<std::string>>();
    Log::Written.Connect(this, [warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) {
            warnings->emplace_back(line);
        }
    });
    Preferences::SetString("when", "soon");
    Preferences::SetString("since", "lately");
    // Six reads of two damaged keys must leave two warnings, in the order in which the keys were
    // first read.
    for (int read = 0; read < 3; ++read) {
        SavedDateTime::Read("when");
        SavedDateTime::Read("since");
    }
    ASSERT_EQ(warnings->size(), 2u);
    EXPECT_NE(warnings->front().find("when"), std::string::npos);
    EXPECT_NE(warnings->back().find("since"), std::string::npos);
}

} // namespace

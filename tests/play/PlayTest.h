#pragma once

#include "drive/Driver.h"

#include <gtest/gtest.h>

/// The whole game, played through the driver on a data folder of its own. A command that fails, or an error
/// that the game logs and the test does not take, fails the test.
class PlayTest : public testing::Test {
protected:
    using Json = game::drive::Json;

    PlayTest();
    ~PlayTest() override;

    /// Runs the lines, starting the game first if need be, and gives the last answer.
    Json Play(std::string_view script);
    /// Runs one command that may fail.
    Json Try(std::string_view command);
    /// Quits in the ordinary way. The next command starts the game again on the same saves.
    void Quit();

    /// For the next start: JSON text, laid over the configuration so far.
    void Configure(std::string_view json);
    /// For the next start: a file of assets/config/, by its name alone.
    void ConfigureFrom(std::string_view name);

    /// Null when the key is not stored.
    Json Pref(const std::string& key);
    /// The events of that kind (and name) that have not been taken yet.
    std::vector<Json> TakeEvents(std::string_view kind, std::string_view name = {});
    /// Of the front widget whose path is, or ends in, `name`; none when it is not on the screen.
    std::optional<std::string> TextOf(std::string_view name);
    bool IsShown(std::string_view name) { return TextOf(name).has_value(); }
    /// Seconds left on a countdown label of the form "mm:ss"; none when it is not shown or not of that form.
    std::optional<int> SecondsOn(std::string_view label);
    /// Lets time pass until the widget can be tapped.
    void WaitFor(std::string_view name, double seconds = 30);
    /// Waits for the widget and taps twice; the second tap lands on whatever is there by then.
    void DoubleTap(std::string_view name);

    game::Options options;

private:
    engine::TemporaryFolder _folder;
    Json _configuration = Json::object();
    std::vector<Json> _events;
    std::optional<game::drive::Driver> _driver;
};

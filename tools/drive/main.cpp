/*
 * Reads commands from standard input, one a line, and prints each answer that is not null as one
 * line of JSON, flushed at once so that a program at the other end of a pipe can wait for it. An
 * answer whose "ok" is false makes the exit status a failure, but the following lines are still
 * carried out.
 */
#include "drive/Driver.h"

#include <iostream>

namespace game::drive {
namespace {

int Drive(const Options& options) {
    Driver driver(options);
    int status = EXIT_SUCCESS;
    for (std::string line; std::getline(std::cin, line);) {
        const Json answer = driver.Execute(line);
        if (answer.is_null()) {
            continue;
        }
        // A saved or typed text may be any bytes at all.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        if (answer["ok"] == false) {
            status = EXIT_FAILURE;
        }
    }
    return status;
}

} // namespace
} // namespace game::drive

int main(int argc, char** argv) {
    game::Options options;
    if (const auto status = ParseOptions(game::Program::Driver, argc, argv, options)) {
        return *status;
    }
    return game::RunReportingFailure([&] { return game::drive::Drive(options); });
}

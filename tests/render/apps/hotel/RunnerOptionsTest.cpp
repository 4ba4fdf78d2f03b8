/*
 * Checks the command line of the game, first by calling the parser directly and then by running
 * the real binary. The direct tests look at the error text, where an empty string means the
 * options were accepted, and at the parsed values. The others start the binary through a shell and
 * check its exit code and its printed output.
 */
#include "RunnerOptions.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace hotel {
namespace {

struct Case {
    std::vector<std::string> args;
    // Empty when the command line is fine; otherwise a part of the expected message.
    std::string error;
};

TEST(RunnerOptions, RejectsOutOfRangeMalformedAndContradictoryOptionsWithAClearMessage) {
    // The limits are tried on both sides. 35791394 s at 60 frames a second is 2147483640 frames,
    // which still fits under 2147483647, while one second more would not. 4294967356 is 2^32 + 60,
    // so a parser that cut it to 32 bits would accept it as 60. Contradictory pairs are given in
    // both orders, because the message must not depend on which comes first.
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "120", "--seed", "7"}, ""},
        {{"--frames", "2147483647"}, ""},
        {{"--seconds", "35791394"}, ""},
        {{"--seconds", "0.5", "--frames", "10"}, ""},
        {{"--demo", "--screenshot", "shot.png"}, ""},
        {{"--seed", "4294967295"}, ""},
        {{"--frames", "2147483648"}, "--frames needs a whole number of frames from 1 to 2147483647"},
        {{"--frames", "4294967356"}, "not '4294967356'"},
        {{"--frames", "0"}, "--frames needs"},
        {{"--frames", "-5"}, "--frames needs"},
        {{"--frames", "12x"}, "--frames needs"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--seconds", "1e9"}, "--seconds needs a number of seconds above 0 and at most 35791394"},
        {{"--seconds", "0"}, "--seconds needs"},
        {{"--seconds", "nan"}, "--seconds needs"},
        {{"--seconds", "inf"}, "--seconds needs"},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--headless", "--screenshot", "shot.png"}, "--screenshot"},
        {{"--screenshot", "shot.png", "--headless"}, "--headless"},
        {{"--headless", "--demo"}, "--demo opens a window; it cannot run with --headless"},
        {{"--headless", "--bot", "--seconds", "600", "--seed", "1"}, ""},
        {{"--bot", "--screenshot", "shot.png", "--frames", "600"}, ""},
        {{"--bot", "--demo"}, "--bot plays the hotel"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--x\x1b[2J\x07\x7f"}, "unknown option '--x\\x1b[2J\\x07\\x7f'"},
        {{"--frames", "1\n2"}, "not '1\\x0a2'"},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        std::string error;
        RunnerOptions::Parse(c.args, error);
        if (c.error.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
        // Read as unsigned char, since bytes from 0x80 up could be negative as plain char and
        // would then count as below 0x20.
        for (unsigned char ch : error)
            EXPECT_FALSE(ch < 0x20 || ch == 0x7f) << "control character in the message";
    }
}

TEST(RunnerOptions, KeepsWhatItParsed) {
    std::string error;
    const RunnerOptions options = RunnerOptions::Parse(
        {"--headless", "--frames", "2147483647", "--seconds", "2.5", "--seed", "9"}, error);
    ASSERT_EQ(error, "");
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 2147483647L);
    // 2.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.seed, 9u);
    EXPECT_FALSE(options.bot);
    EXPECT_TRUE(RunnerOptions::Parse({"--bot"}, error).bot);
}

// Runs the game binary; its exit code and what it printed on both streams.
int RunHotel(const std::string& arguments, std::string& output) {
    const std::string command = std::string("'") + HOTEL_BINARY + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    output.clear();
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(RunnerOptions, TheGameExitsWithCodeTwoOnABadCommandLineAndPrintsNoControlCharacters) {
    std::string output;
    EXPECT_EQ(RunHotel("--headless --frames 4294967356", output), 2);
    EXPECT_NE(output.find("--frames needs a whole number"), std::string::npos) << output;
    EXPECT_EQ(RunHotel("--headless --seconds 1e9", output), 2);
    EXPECT_EQ(RunHotel("--headless --screenshot /tmp/never.png", output), 2);
    // The shell's printf turns the octal codes 033 and 007 into the bytes 0x1b and 0x07, and the
    // double quotes keep the result one argument. The message must show them as readable text.
    EXPECT_EQ(RunHotel("\"$(printf -- '--\\033]0;owned\\007')\"", output), 2);
    EXPECT_NE(output.find("unknown option '--\\x1b]0;owned\\x07'"), std::string::npos) << output;
    for (char ch : output) {
        if (ch == '\n') continue;
        EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20) << "control character printed";
    }
}

TEST(RunnerOptions, TheGameRunsTheFramesAskedForHeadless) {
    std::string output;
    EXPECT_EQ(RunHotel("--headless --frames 30 --seed 3", output), 0);
    // 30 frames at 60 a second make 0.50 s.
    EXPECT_NE(output.find("headless run: 30 frames, 0.50 s of game time"), std::string::npos) << output;
}

TEST(RunnerOptions, AHeadlessBotRunEndsWithItsSummary) {
    std::string output;
    ASSERT_EQ(RunHotel("--headless --bot --seconds 20 --seed 1", output), 0) << output;
    // Each text starts with a line break, so it matches only at the start of a line. Entries that
    // end in "= " accept whatever value follows; the money earned is pinned to 30, which relies on
    // the fixed seed and duration.
    for (const char* line :
         {"\nseconds = 20.00\n", "\nguests_arrived = ", "\nguests_checked_in = ", "\nguests_lost = ",
          "\nplaces_bought = ", "\nmoney_earned = 30\n", "\nbalance = "})
        EXPECT_NE(output.find(line), std::string::npos) << line << " in:\n" << output;
}

}  // namespace
}  // namespace hotel

/*
 * Feeds argument lists through the real option parser and checks the struct they fill. Parse
 * builds a new CLI::App for each call, so no parser state passes between cases, and folds the
 * outcome into one string: empty for accepted, the exception's text for refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/system/command_line.h"

namespace {

// Parses the shared options; returns the error text, empty when they were accepted.
std::string Parse(std::vector<std::string> args, engine::CommandLine& line) {
    CLI::App cli;
    engine::AddCommandLine(cli, line);
    // The first entry stands for the program name, which is not read as an option. The rest point
    // into args, which must outlive the parse.
    std::vector<const char*> argv{"peaks"};
    for (const auto& arg : args) argv.push_back(arg.c_str());
    try {
        cli.parse(static_cast<int>(argv.size()), const_cast<char**>(argv.data()));
    } catch (const CLI::ParseError& e) {
        return e.what();
    }
    return {};
}

TEST(CommandLine, ReadsTheSharedOptions) {
    engine::CommandLine line;
    // An assert, since the field checks below mean nothing after a refused parse.
    ASSERT_EQ(Parse({"--data-dir", "/tmp/d", "--lang", "ru", "--window", "800x600", "--fullscreen", "--network", "off"},
                    line),
              "");
    EXPECT_EQ(line.app.data_dir, "/tmp/d");
    EXPECT_EQ(line.lang, "ru");
    EXPECT_EQ(line.app.width, 800);
    EXPECT_EQ(line.app.height, 600);
    EXPECT_TRUE(line.app.fullscreen);
    ASSERT_TRUE(line.network.has_value());
    EXPECT_FALSE(*line.network);

    engine::CommandLine defaults;
    ASSERT_EQ(Parse({}, defaults), "");
    EXPECT_FALSE(defaults.network.has_value()); // what the system reports
    EXPECT_TRUE(defaults.lang.empty());         // the system's language
}

TEST(CommandLine, RefusesBadValues) {
    const std::vector<std::vector<std::string>> bad = {
        {"--window", "800"},       {"--window", "800x"}, {"--window", "800x600x2"}, {"--window", "10x10"},
        {"--window", "-800x600"},  {"--lang", "de"},     {"--network", "maybe"},    {"--config", "/no/such/file"},
        {"--window", "99999x600"}, {"--no-such-option"},
    };
    for (const auto& args : bad) {
        engine::CommandLine line;
        // The last case has one element, so args[1] is read only after the size check.
        EXPECT_NE(Parse(args, line), "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
    }
}

} // namespace

/*
 * Adds the size option to a CLI11 parser, turns the outcome of parsing into an exit code, and runs
 * a program so that a standard exception ends in a message and a code.
 */
#include "engine/platform/CommandLine.h"

#include "engine/base/Strings.h"

#include <CLI/CLI.hpp>

namespace brumvex {

void AddSizeOption(CLI::App& app, int& width, int& height)
{
    // Runs during parsing and writes through the references, so width and height must live until
    // then.
    const auto read = [&](const std::string& text) {
        const std::vector<std::string_view> sides = Split(text, 'x');
        const auto side = [&](std::size_t index) {
            // "1280x720" splits into two sides; "1280" or "1x2x3" does not, and fails just like a
            // side out of range.
            const std::optional<std::int64_t> pixels = sides.size() == 2 ? ParseInteger(sides[index]) : std::nullopt;
            if (!pixels || *pixels < 64 || *pixels > 8192)
                throw CLI::ValidationError("--size", "expected WxH, such as 1280x720, with sides from 64 to 8192");
            return int(*pixels);
        };
        width = side(0);
        height = side(1);
    };
    app.add_option_function<std::string>("--size", read, "Size of the picture in pixels")->type_name("WxH");
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv)
{
    app.failure_message(CLI::FailureMessage::help);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help too, with exit code 0; its various error codes all become 2.
        return app.exit(error) == 0 ? 0 : 2;
    }
}

int RunReportingFailure(const std::function<int()>& program)
{
    try {
        return program();
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}

} // namespace brumvex

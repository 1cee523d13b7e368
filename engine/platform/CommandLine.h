#pragma once

#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace brumvex {

/// Adds `--size WxH`, which refuses sizes that no screen has.
void AddSizeOption(CLI::App& app, int& width, int& height);

/// The exit code if the program should end here: after `--help`, or after a faulty option, which prints the usage.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

/// The program's exit code. What it throws is printed as one line, and gives 1.
int RunReportingFailure(const std::function<int()>& program);

} // namespace brumvex

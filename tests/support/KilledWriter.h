#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace brumvex {

/// Called by a writer after each whole write with a number that tells the writes apart; false once no one listens.
using WriteFinished = std::function<bool(int number)>;

/// Runs `writes` in a child process, which writes over and over and reports each finished write. The child is killed
/// outright `after` its first report, in the middle of whatever it is doing. Gives the number of the last write it
/// reported, or nothing if it reported none.
std::optional<int> KillAmidWrites(std::chrono::microseconds after,
                                  const std::function<void(const WriteFinished&)>& writes);

} // namespace brumvex

/*
 * Forks a writer that shares nothing with the parent but a pipe of ints: each finished write sends
 * its number, and the parent starts its clock at the first one.
 */
#include "tests/support/KilledWriter.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace brumvex {

std::optional<int> KillAmidWrites(std::chrono::microseconds after,
                                  const std::function<void(const WriteFinished&)>& writes)
{
    int reports[2];
    if (pipe(reports) != 0)
        return std::nullopt;
    const pid_t writer = fork();
    if (writer < 0)
        return std::nullopt;
    if (writer == 0) {
        writes([&](int number) { return write(reports[1], &number, sizeof number) == sizeof number; });
        // Nothing that the writer set up may be torn down: the parent alone says when it is over.
        _exit(1);
    }
    // With this end open in the parent too, the draining loop below would wait forever instead of
    // meeting the end of the pipe.
    close(reports[1]);
    int last = 0;
    const bool reported = read(reports[0], &last, sizeof last) == sizeof last;
    if (reported)
        std::this_thread::sleep_for(after);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // Reports sent before the kill are still in the pipe, so the last one read is the newest.
    for (int number = 0; read(reports[0], &number, sizeof number) == sizeof number;)
        last = number;
    close(reports[0]);
    return reported ? std::optional(last) : std::nullopt;
}

} // namespace brumvex

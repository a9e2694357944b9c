/*
 * Plays each seed in a forked child process and brings the results back as raw bytes, through one
 * file per seed in a temporary folder. The parent lets at most `jobs` children run at once, reaps
 * them as they end, and reads the files in the order of the seeds once all have succeeded.
 */
#include "balance/Seeds.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace mm {
namespace {

static_assert(std::is_trivially_copyable_v<Run>, "runs pass between processes as bytes");

void Write(const Runs& runs, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(runs.data()), std::ssize(runs) * std::streamsize{sizeof(Run)});
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

Runs Read(const std::string& path) {
    Runs runs;
    std::ifstream file(path, std::ios::binary);
    for (Run run; file.read(reinterpret_cast<char*>(&run), sizeof run);)
        runs.push_back(run);
    return runs;
}

// Whether the next process to end did its work.
bool AwaitOne() {
    int status = 0;
    return wait(&status) > 0 && status == 0;
}

}  // namespace

std::vector<Runs> Seeds::Play(const std::function<Runs(std::uint32_t)>& play) const {
    const TemporaryFolder folder;
    const auto fileOf = [&](int seed) { return fmt::format("{}/{}", folder.Path(), seed); };
    bool allPlayed = true;
    int running = 0;
    for (int seed = first; seed < first + count && allPlayed; ++seed) {
        const pid_t child = fork();
        if (child == 0) {
            try {
                Write(play(static_cast<std::uint32_t>(seed)), fileOf(seed));
                // Leaves without destructors or exit handlers, so the child neither unwinds the
                // inherited `folder` nor flushes the parent's buffered output.
                _exit(0);
            } catch (const std::exception& error) {
                fmt::print(stderr, "seed {}: {}\n", seed, error.what());
                _exit(1);
            }
        }
        allPlayed = child > 0;
        // A failed fork adds nothing. With three jobs, the third child makes the parent wait until
        // one has ended.
        for (running += allPlayed; running >= jobs; --running)
            allPlayed &= AwaitOne();
    }
    // Children still running are reaped even after a failure.
    for (; running > 0; --running)
        allPlayed &= AwaitOne();
    if (!allPlayed) throw std::runtime_error("a seed could not be played");

    std::vector<Runs> all;
    for (int seed = first; seed < first + count; ++seed)
        all.push_back(Read(fileOf(seed)));
    return all;
}

}  // namespace mm

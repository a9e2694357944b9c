/*
 * Claims a folder for one launch and sends the log there. Claim makes the folder, tries writing to
 * it and locks it, and only then are the log and its sink set up. The lock hangs on the open
 * directory handle, so it ends with the object, or with the process.
 */
#include "host/DataFolder.h"

#include <dirent.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

namespace mm {
namespace {

std::unique_ptr<void, void (*)(void*)> Claim(const std::string& path) {
    const auto unwritable = [&](std::string_view why) {
        return std::runtime_error(fmt::format("the data folder {} cannot be written: {}", path, why));
    };
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) throw unwritable(error.message());

    // Only writing tells for sure.
    std::string probe = path + "/.probe-XXXXXX";
    // Fills in the six X's in place and creates a file that did not exist before, so no file
    // already in the folder is touched.
    const int probeFile = mkstemp(probe.data());
    if (probeFile < 0) throw unwritable(std::strerror(errno));
    close(probeFile);
    unlink(probe.c_str());

    DIR* folder = opendir(path.c_str());
    if (!folder) throw unwritable(std::strerror(errno));
    std::unique_ptr<void, void (*)(void*)> lock(folder,
                                                [](void* open) { closedir(static_cast<DIR*>(open)); });
    // LOCK_NB makes a second launch fail at once instead of waiting for the first to end. Only a
    // lock held elsewhere is an error here; a folder that cannot be locked for another reason is
    // still used.
    if (flock(dirfd(folder), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("the data folder {} is in use by a running game", path));
    return lock;
}

}  // namespace

DataFolder::DataFolder(const std::string& path) : lock(Claim(path)), log(path + "/game.log") {
    Log::SetSink([this](Log::Level level, std::string_view message) {
        const std::string line = Log::Line(level, message);
        log.Append(line);
        if (level == Log::Level::Error) std::fprintf(stderr, "%s\n", line.c_str());
    });
}

DataFolder::~DataFolder() {
    // The sink captures this object, so it has to go before the log member is destroyed.
    Log::SetSink(nullptr);
}

std::string DataFolder::DefaultPath() {
    // A variable that is set but empty counts as not set.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return fmt::format("{}/marblemarch", data);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.local/share/marblemarch", home);
    throw std::runtime_error("there is no home folder; name a data folder with --data");
}

}  // namespace mm

/*
 * Makes a uniquely named folder on construction and deletes it on destruction.
 */
#include "engine/core/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace mm {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "marblemarch-XXXXXX") {
    // mkdtemp fills in the X's in place, so path becomes the real name.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace mm

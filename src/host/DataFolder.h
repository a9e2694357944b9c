#pragma once

#include <memory>
#include <string>

#include "engine/core/Files.h"

namespace mm {

// A launch's claim on its data folder. While it lasts no other launch can use the folder, and the log goes
// to game.log there, its errors to standard error too.
class DataFolder {
public:
    // Makes the folder if need be. Throws when it cannot be written or is in use.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    // Where this user's game keeps its data.
    static std::string DefaultPath();

private:
    std::unique_ptr<void, void (*)(void*)> lock;
    LineFile log;
};

}  // namespace mm

#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

// A file that ships with the game, by its path below the `assets` folder beside the program:
// "content/...", "art/..." and what the build makes of them.
std::string AssetPath(std::string_view relative);
// The names, without their ending and sorted, of the shipped files in that folder that have the ending.
std::vector<std::string> ListAssets(std::string_view folder, std::string_view ending);
// A file in the running launch's data folder.
std::string DataPath(std::string_view name);

std::optional<std::string> ReadFile(const std::string& path);

// A file that grows by lines, up to a limit: then its older half is dropped. A line that cannot be written
// is lost.
class LineFile {
public:
    explicit LineFile(std::string path, size_t limitInBytes = 2 << 20);
    void Append(std::string_view line);

private:
    void DropOlderHalf();

    std::string path;
    size_t limit;
    std::unique_ptr<FILE, int (*)(FILE*)> file;
};

}  // namespace mm

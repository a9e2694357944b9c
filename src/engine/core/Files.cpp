/*
 * Finds the game's files and reads them whole, and keeps line files within their limit. Assets are
 * looked up beside the running program, data files in the folder that the current Engine's options
 * give.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/Engine.h"

namespace mm {

namespace fs = std::filesystem;

std::string AssetPath(std::string_view relative) {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / relative;
}

std::vector<std::string> ListAssets(std::string_view folder, std::string_view ending) {
    std::vector<std::string> names;
    // Looks at this folder only, not below it. The extension includes its dot, so `ending` must
    // too.
    for (const auto& entry : fs::directory_iterator(AssetPath(folder)))
        if (entry.path().extension() == ending) names.push_back(entry.path().stem());
    std::sort(names.begin(), names.end());
    return names;
}

std::string DataPath(std::string_view name) {
    return fs::path(Engine::Current().Options().dataFolder) / name;
}

std::optional<std::string> ReadFile(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return std::nullopt;
    std::string text;
    std::array<char, 1 << 14> chunk;
    while (const size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get()))
        text.append(chunk.data(), count);
    if (std::ferror(file.get())) return std::nullopt;
    return text;
}

// The parameter `path` has been moved from by the time the file is opened, hence `this->path`;
// this needs the member `path` to be declared before `file`.
LineFile::LineFile(std::string path, size_t limitInBytes)
    : path(std::move(path)), limit(limitInBytes), file(std::fopen(this->path.c_str(), "ae"), std::fclose) {}

void LineFile::Append(std::string_view line) {
    if (!file) return;
    std::fwrite(line.data(), 1, line.size(), file.get());
    std::fputc('\n', file.get());
    // The line must reach the file before DropOlderHalf reads it back by its path.
    std::fflush(file.get());
    if (std::ftell(file.get()) > static_cast<long>(limit)) DropOlderHalf();
}

void LineFile::DropOlderHalf() {
    std::string kept = ReadFile(path).value_or("");
    // Cuts after the first line end in the last limit / 2 bytes, so that what is kept starts with
    // a whole line. With a limit of 100 and 104 bytes, the search starts at 54; a line end at 60
    // keeps the bytes from 61 on.
    const size_t lineEnd = kept.find('\n', kept.size() - std::min(kept.size(), limit / 2));
    kept.erase(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
    // Opening for writing empties the file. The new handle stays open for later lines; if it could
    // not be opened, Append drops them.
    file.reset(std::fopen(path.c_str(), "we"));
    if (!file) return;
    std::fwrite(kept.data(), 1, kept.size(), file.get());
    std::fflush(file.get());
}

}  // namespace mm

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace mm {

class Engine;

// One cell of a sheet: what it shows and from where, as the words `name=value`.
class Exhibit {
public:
    // A word with several values, `all` skins or clips, or a number of `frames`, makes a cell of each.
    static std::vector<Exhibit> Parse(std::string_view words);

    ivec2 CellSize() const;
    // Builds it under `root` and runs the engine up to its moment.
    void Stage(SceneObject& root, Engine& engine) const;

private:
    // One exhibit for each value of that word.
    std::vector<Exhibit> Spread(const std::string& name) const;
    std::vector<std::string> ValuesOf(const std::string& name) const;
    std::string Text(const std::string& name) const;
    float Number(const std::string& name, float fallback) const;
    std::string ClipsKey() const;
    void AddCamera(SceneObject& root) const;
    void AddSubject(SceneObject& root, SceneObject& canvas) const;

    std::map<std::string, std::string> words;
    std::string caption;
};

}  // namespace mm

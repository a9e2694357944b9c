/*
 * Loads art files into objects of type T and keeps them, with a separate cache for each T.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Shared.h"

namespace mm {

// The T that is made from art/<folder>/<key>.json. Each file is read once in a launch.
template <class T>
const T& LoadArt(std::string_view folder, std::string_view key) {
    struct Cache : std::map<std::string, std::unique_ptr<T>, std::less<>> {};
    auto& cache = Shared<Cache>();
    if (const auto known = cache.find(key); known != cache.end() && known->second) return *known->second;

    const Json json = Json::LoadAsset("art/" + std::string(folder) + "/" + std::string(key) + ".json");
    // The empty entry marks a load in progress. If T's constructor asks for the same key again, it
    // ends here instead of recursing.
    const auto [entry, isNew] = cache.try_emplace(std::string(key));
    json.Require(isNew, "includes itself");
    // After a failure the key is forgotten, so a later call can try again.
    ScopeGuard forget([&, entry = entry] { cache.erase(entry); });
    entry->second = std::make_unique<T>(json);
    forget.Dismiss();
    return *entry->second;
}

}  // namespace mm

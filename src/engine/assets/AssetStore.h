#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"

namespace mm {

// Authored data that lives outside any scene.
class Asset : public Object {};

class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Assets, templates and scenes by key. Reach it with Shared<AssetStore>().
// Whatever loads takes a frame, and fails by throwing: an AssetError, or what the loader or builder threw.
class AssetStore : public Object {
public:
    using Loader = std::function<std::unique_ptr<Asset>()>;

    ~AssetStore() override;

    // The catalogue is the function that registers everything; Initialize runs it.
    std::function<void(AssetStore&)> catalogue;
    Task<> Initialize();

    // Registering a key twice is an error.
    void Register(std::string key, Loader loader, std::vector<std::string> labels = {});
    template <std::derived_from<Asset> T>
    T& Register(std::string key, std::unique_ptr<T> loaded, std::vector<std::string> labels = {}) {
        T& asset = *loaded;
        Add(std::move(key), std::move(labels)).asset = std::move(loaded);
        return asset;
    }
    // A template fills in one object; a scene's fills in the root of the scene.
    void RegisterTemplate(std::string key, Template build);

    bool Contains(std::string_view key) const { return entries.contains(key); }
    // The keys that carry the label, in the order of their registration.
    std::vector<std::string> Locations(std::string_view label) const;

    // A key gives the same asset every time, and once that is loaded, without a wait.
    template <class T>
    Task<Ref<T>> Load(std::string key) {
        if (!IsLoaded(key)) co_await NextFrame();
        co_return Get<T>(key);
    }
    template <class T>
    T& Get(std::string_view key) {
        if (T* asset = dynamic_cast<T*>(&GetAsset(key))) return *asset;
        ThrowWrongType(key, typeid(T));
    }
    // Unloads an asset that has a loader; references to it test false from then on.
    void Release(std::string_view key);

    // Builds a template under `parent`. It is left inactive when asked.
    SceneObject& Instantiate(std::string_view key, SceneObject& parent, bool activate = true);
    Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<SceneObject> parent);

    // Adds a scene beside those that are open and gives its root. Unless it is activated on load, nothing
    // in it is created until ActivateScene.
    Task<Ref<SceneObject>> LoadScene(std::string key, bool activateOnLoad = true);
    Task<> ActivateScene(Ref<SceneObject> scene);
    Task<> UnloadScene(Ref<SceneObject> scene);

private:
    struct Entry {
        Loader loader;
        std::unique_ptr<Asset> asset;
        Template build;
    };

    Entry& Add(std::string key, std::vector<std::string> labels);
    Entry& Find(std::string_view key);
    bool IsLoaded(std::string_view key) const;
    Asset& GetAsset(std::string_view key);
    void Build(std::string_view key, SceneObject& root);
    [[noreturn]] static void ThrowWrongType(std::string_view key, const std::type_info& wanted);

    std::map<std::string, Entry, std::less<>> entries;
    std::map<std::string, std::vector<std::string>, std::less<>> keysByLabel;
};

}  // namespace mm

/*
 * Keeps loaders, loaded assets and templates under one set of keys. GetAsset runs a loader at the
 * first request and keeps what it made until Release. Objects and scenes both go through Build,
 * which fills in an inactive root that is activated afterwards if wanted. The tasks wait a frame
 * before they do their work, except UnloadScene, which waits for the scene to be gone.
 */
#include "engine/assets/AssetStore.h"

#include "engine/core/ScopeGuard.h"
#include "engine/scene/World.h"

namespace mm {

AssetStore::~AssetStore() {
    for (auto& [key, entry] : entries)
        if (entry.asset) entry.asset->Retire();
}

Task<> AssetStore::Initialize() {
    co_await NextFrame();
    // The catalogue is emptied before it runs, so a second Initialize does not register the same
    // keys twice.
    if (const auto registerAll = std::exchange(catalogue, nullptr)) registerAll(*this);
}

void AssetStore::Register(std::string key, Loader loader, std::vector<std::string> labels) {
    Add(std::move(key), std::move(labels)).loader = std::move(loader);
}

void AssetStore::RegisterTemplate(std::string key, Template build) {
    Add(std::move(key), {}).build = std::move(build);
}

std::vector<std::string> AssetStore::Locations(std::string_view label) const {
    const auto found = keysByLabel.find(label);
    return found == keysByLabel.end() ? std::vector<std::string>{} : found->second;
}

void AssetStore::Release(std::string_view key) {
    Entry& entry = Find(key);
    // An asset registered without a loader stays, since nothing could bring it back.
    if (!entry.loader || !entry.asset) return;
    entry.asset->Retire();
    entry.asset.reset();
}

SceneObject& AssetStore::Instantiate(std::string_view key, SceneObject& parent, bool activate) {
    // Inactive until it is complete, so that nothing in it starts while parts are still to be
    // added.
    SceneObject& root = parent.AddChild(std::string(key), false);
    Build(key, root);
    root.SetActive(activate);
    return root;
}

Task<Ref<SceneObject>> AssetStore::InstantiateAsync(std::string key, Ref<SceneObject> parent) {
    co_await NextFrame();
    co_return Instantiate(key, *parent);
}

Task<Ref<SceneObject>> AssetStore::LoadScene(std::string key, bool activateOnLoad) {
    co_await NextFrame();
    SceneObject& scene = Shared<World>().AddScene(key);
    Build(key, scene);
    scene.SetActive(activateOnLoad);
    co_return scene;
}

Task<> AssetStore::ActivateScene(Ref<SceneObject> scene) {
    co_await NextFrame();
    scene->SetActive(true);
}

Task<> AssetStore::UnloadScene(Ref<SceneObject> scene) {
    if (!scene) throw AssetError("the scene to unload is not loaded");
    scene->Destroy();
    co_await Until([scene] { return !scene; });
}

AssetStore::Entry& AssetStore::Add(std::string key, std::vector<std::string> labels) {
    // Checked first, so a duplicate key leaves the labels as they were.
    if (Contains(key)) throw AssetError(fmt::format("two assets have the key \"{}\"", key));
    for (std::string& label : labels)
        keysByLabel[std::move(label)].push_back(key);
    return entries[std::move(key)];
}

AssetStore::Entry& AssetStore::Find(std::string_view key) {
    const auto found = entries.find(key);
    if (found == entries.end()) throw AssetError(fmt::format("no asset has the key \"{}\"", key));
    return found->second;
}

bool AssetStore::IsLoaded(std::string_view key) const {
    const auto found = entries.find(key);
    return found != entries.end() && found->second.asset;
}

Asset& AssetStore::GetAsset(std::string_view key) {
    Entry& entry = Find(key);
    // If the loader throws, the entry stays empty and the next request runs it again.
    if (!entry.asset && entry.loader) entry.asset = entry.loader();
    if (!entry.asset) ThrowWrongType(key, typeid(Asset));
    return *entry.asset;
}

void AssetStore::Build(std::string_view key, SceneObject& root) {
    // Set before the lookup, so that the root also goes away when the key is unknown or not a
    // template.
    ScopeGuard dropHalfBuilt([&] { root.Destroy(); });
    const Entry& entry = Find(key);
    if (!entry.build) throw AssetError(fmt::format("\"{}\" is not a template", key));
    entry.build(root);
    dropHalfBuilt.Dismiss();
}

void AssetStore::ThrowWrongType(std::string_view key, const std::type_info& wanted) {
    throw AssetError(fmt::format("\"{}\" is not a {}", key, TypeName(wanted)));
}

}  // namespace mm

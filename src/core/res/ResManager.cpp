/*
 * Finds a packaged asset by folder and name and wraps the first hit in a ResAsset, trying
 * template, image, sound and text in that order. Load checks the names, logs failures and keeps
 * templates for reuse. The other kinds are looked up afresh on each call unless the caller keeps
 * them, as AudioManager does with clips.
 */
#include "core/res/ResManager.h"

#include <filesystem>

#include "engine/scene/Assets.h"
#include "engine/loop/Application.h"
#include "engine/base/Debug.h"
#include "engine/object/Template.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr std::string_view kPrefabRoot = "Prefab";

bool HasExtension(const std::string& file, std::string_view ext) {
    return std::filesystem::path(file).extension() == ext;
}

}  // namespace

std::string ResManager::OverridePath(const std::string& resPath, const std::string& resName) {
    return TesselEngine::Application::persistentDataPath() + "/" + resPath + "/" + resName;
}

// Whether an asset is kept depends on its kind alone; isCache has no influence. Failures are not
// remembered, so each repeated request searches and logs again.
std::shared_ptr<ResAsset> ResManager::Load(const std::string& resPath, const std::string& resName, bool isCache) {
    (void)isCache;
    // Overrides from the data folder are not supported: every asset comes from the package.
    (void)OverridePath(resPath, resName);

    const std::string key = resPath + "/" + resName;
    if (auto it = templates_.find(key); it != templates_.end()) {
        if (it->second->Exists()) return it->second;
        templates_.erase(it);  // destroyed since it was kept: load it afresh
    }
    std::shared_ptr<ResAsset> asset;
    // An empty name or a rejected path skips the lookup and ends in the same logged error as a
    // missing asset.
    if (!resName.empty() && TesselEngine::Assets::IsSafeRelativePath(resPath) &&
        TesselEngine::Assets::IsSafeRelativePath(resName))
        asset = LoadPackaged(resPath, resName);
    if (!asset) {
        TesselEngine::Debug::LogFormat(TesselEngine::LogKind::Error,
                                       "<Resource> loadResource Fiald. ResPath={0}  ResName={1}", resPath, resName);
        return nullptr;
    }
    if (asset->kind() == ResAsset::Kind::Template) templates_[key] = asset;
    return asset;
}

std::shared_ptr<ResAsset> ResManager::LoadPackaged(const std::string& resPath, const std::string& resName) {
    using namespace TesselEngine;
    if (auto file = Assets::Resolve(resPath, resName)) {
        // The slash in the prefix test keeps a folder such as "PrefabOld" from counting as part of
        // "Prefab".
        const bool underPrefab = resPath == kPrefabRoot || resPath.rfind(std::string(kPrefabRoot) + "/", 0) == 0;
        if (underPrefab && HasExtension(*file, ".json")) {
            // Template paths are relative to the prefab root: "Prefab/UI" becomes "UI/", and
            // "Prefab" itself becomes an empty prefix.
            std::string tplPath = resPath.size() > kPrefabRoot.size() ? resPath.substr(kPrefabRoot.size() + 1) + "/" : "";
            // This return ends the search even when the template fails to load, so its file is not
            // handed out as text instead.
            return ResAsset::FromTemplate(Template::Load(tplPath + resName));
        }
    }
    if (Assets::Resolve(resPath, resName + ".png") || Assets::Resolve(resPath, resName + ".svg")) {
        auto sprite = Sprite::Load(resPath.empty() ? resName : resPath + "/" + resName);
        // An image that resolves but does not load falls through to the sound and text lookups.
        if (sprite && sprite->found) return ResAsset::FromTexture(sprite);
    }
    if (!Audio::ResolveClip(resPath, resName).empty()) return ResAsset::FromClip(Audio::LoadClip(resPath, resName));
    // Text comes last, so it catches names that none of the more specific kinds claimed.
    if (auto text = Assets::TryLoadText(resPath, resName)) return ResAsset::FromText(std::move(*text));
    return nullptr;
}

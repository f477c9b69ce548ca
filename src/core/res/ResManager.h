#pragma once
// The one loader of packaged assets, addressed by folder and name (folder + "/" + name).
// Object templates live under "Prefab/..."; a name there is the template file without its
// extension. Textures are PNG or SVG files, sounds WAV files, anything else is read as text.
// Loaded templates are kept; one that has been destroyed since is dropped and loaded again.
#include <map>
#include <memory>
#include <string>

#include "core/res/ResAsset.h"
#include "core/app/Singleton.h"

class ResManager : public Singleton<ResManager> {
    friend class Singleton<ResManager>;

public:
    // The asset at resPath + "/" + resName, or null (logged). `isCache` has no effect.
    std::shared_ptr<ResAsset> Load(const std::string& resPath, const std::string& resName, bool isCache);

    // Where an override of the asset would live: the persistent data folder + "/" + path + "/" + name.
    static std::string OverridePath(const std::string& resPath, const std::string& resName);
    // Forgets the kept templates (tests, asset root changes).
    void ClearCache() { templates_.clear(); }

private:
    ResManager() = default;
    std::shared_ptr<ResAsset> LoadPackaged(const std::string& resPath, const std::string& resName);

    std::map<std::string, std::shared_ptr<ResAsset>> templates_;
};

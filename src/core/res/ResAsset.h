#pragma once
// One packaged asset as the resource loader hands it out: an object template, a texture, a
// sound clip or a text. Templates remember the asset root they came from; once the root has
// changed (the engine then drops its templates) the template counts as destroyed.
#include <memory>
#include <string>

namespace TesselEngine {
class AudioClip;
class Sprite;
class Template;
}  // namespace TesselEngine

class ResAsset {
public:
    enum class Kind { Template, Texture, AudioClip, Text };

    static std::shared_ptr<ResAsset> FromTemplate(std::shared_ptr<const TesselEngine::Template> tpl);
    static std::shared_ptr<ResAsset> FromTexture(std::shared_ptr<const TesselEngine::Sprite> texture);
    static std::shared_ptr<ResAsset> FromClip(std::shared_ptr<TesselEngine::AudioClip> clip);
    static std::shared_ptr<ResAsset> FromText(std::string text);

    Kind kind() const { return kind_; }
    // Null unless the asset is of that kind.
    const std::shared_ptr<const TesselEngine::Template>& AsTemplate() const { return template_; }
    const std::shared_ptr<const TesselEngine::Sprite>& AsTexture() const { return texture_; }
    const std::shared_ptr<TesselEngine::AudioClip>& AsClip() const { return clip_; }
    const std::string& AsText() const { return text_; }

    // False for a template whose asset root is no longer the current one; true otherwise.
    bool Exists() const;
    // Marks a template as gone, as an unload of the asset set does.
    void Destroy() { destroyed_ = true; }

private:
    explicit ResAsset(Kind kind);

    Kind kind_;
    std::shared_ptr<const TesselEngine::Template> template_;
    std::shared_ptr<const TesselEngine::Sprite> texture_;
    std::shared_ptr<TesselEngine::AudioClip> clip_;
    std::string text_;
    std::string root_;
    bool destroyed_ = false;
};

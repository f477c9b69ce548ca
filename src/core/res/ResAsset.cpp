/*
 * Creates assets through one factory per kind, each filling only the matching payload and leaving
 * the others empty. The constructor notes the asset root current at that moment, which Exists
 * later compares for templates.
 */
#include "core/res/ResAsset.h"

#include "engine/scene/Assets.h"
#include "engine/object/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Sprite.h"

ResAsset::ResAsset(Kind kind) : kind_(kind), root_(TesselEngine::Assets::Root()) {}

std::shared_ptr<ResAsset> ResAsset::FromTemplate(std::shared_ptr<const TesselEngine::Template> tpl) {
    // A null payload gives a null asset, so callers need to test only one pointer.
    if (!tpl) return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<ResAsset> a(new ResAsset(Kind::Template));
    a->template_ = std::move(tpl);
    return a;
}

std::shared_ptr<ResAsset> ResAsset::FromTexture(std::shared_ptr<const TesselEngine::Sprite> texture) {
    if (!texture) return nullptr;
    std::shared_ptr<ResAsset> a(new ResAsset(Kind::Texture));
    a->texture_ = std::move(texture);
    return a;
}

std::shared_ptr<ResAsset> ResAsset::FromClip(std::shared_ptr<TesselEngine::AudioClip> clip) {
    if (!clip) return nullptr;
    std::shared_ptr<ResAsset> a(new ResAsset(Kind::AudioClip));
    a->clip_ = std::move(clip);
    return a;
}

// Unlike the other factories this one has no failure case: an empty text is still an asset.
std::shared_ptr<ResAsset> ResAsset::FromText(std::string text) {
    std::shared_ptr<ResAsset> a(new ResAsset(Kind::Text));
    a->text_ = std::move(text);
    return a;
}

bool ResAsset::Exists() const {
    // Other kinds ignore both the root and the Destroy mark.
    if (kind_ != Kind::Template) return true;
    return !destroyed_ && root_ == TesselEngine::Assets::Root();
}

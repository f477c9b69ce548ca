#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/scene/Assets.h"
#include "engine/base/Debug.h"

namespace TesselEngine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    for (auto& [k, e] : entries_)
        if (!e.placeholder && e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
    placeholder_ = Entry{};
}

std::string TextureCache::Resolve(std::string_view spritePath) {
    if (spritePath.empty() || !Assets::IsSafeRelativePath(spritePath)) return {};
    const std::filesystem::path base = std::filesystem::path(Assets::Root()) / "Textures" / std::string(spritePath);
    std::error_code ec;
    for (const char* ext : {".png", ".svg", ""}) {
        std::filesystem::path p = base;
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

const TextureCache::Entry& TextureCache::Placeholder() {
    if (!placeholder_.texture && renderer_) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            auto* px = static_cast<Uint32*>(s->pixels);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, ((x / 4 + y / 4) % 2) ? 255 : 40, 0,
                                                             ((x / 4 + y / 4) % 2) ? 255 : 40, 255);
            placeholder_.texture = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
        }
        placeholder_.width = placeholder_.height = 8;
        placeholder_.placeholder = true;
    }
    return placeholder_;
}

const TextureCache::Entry& TextureCache::Get(std::string_view spritePath) {
    const std::string key(spritePath);
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.placeholder ? Placeholder() : it->second;
    Entry e;
    const std::string file = Resolve(spritePath);
    if (file.empty()) {
        Debug::LogFormat(LogKind::Error, "Sprite not found: Textures/{0}", spritePath);
    } else if (SDL_Surface* s = IMG_Load(file.c_str())) {
        e.texture = renderer_ ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
        e.width = s->w;
        e.height = s->h;
        SDL_FreeSurface(s);
        if (!e.texture)
            Debug::LogFormat(LogKind::Error, "Sprite {0} could not become a texture: {1}", file, SDL_GetError());
    } else {
        Debug::LogFormat(LogKind::Error, "Sprite {0} could not be read: {1}", file, IMG_GetError());
    }
    if (!e.texture)
        e.placeholder = true;
    else
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    auto& stored = entries_[key] = e;
    return stored.placeholder ? Placeholder() : stored;
}

}  // namespace TesselEngine

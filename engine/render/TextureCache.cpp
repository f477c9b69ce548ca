/*
 * Keeps one record per sprite path, holding the texture at its own size plus whatever bucket
 * textures, exact-size textures and raw pixels were asked for later. Every lookup goes through
 * Find, which resolves and loads on first use and also records failures. GetExact falls back on
 * GetForSize, which in turn falls back on the sprite's own texture or the shared placeholder.
 * Upload turns each decoded surface into a texture, and Clear destroys everything the records own.
 * GetExact depends on BeginFrame being called once per frame.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/scene/Assets.h"
#include "engine/base/Debug.h"

namespace TesselEngine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
// The renderer is not owned here but must outlive the cache: SDL destroys a renderer's textures
// along with it, so Clear has to run first.
TextureCache::~TextureCache() {
    Clear();
}

// Ends every Entry reference and pixel surface handed out so far. Failed records go too, so a
// missing sprite is looked up and logged again afterwards. The frame and load counters carry on.
void TextureCache::Clear() {
    for (auto& [k, r] : records_) {
        if (!r.own.placeholder && r.own.texture) SDL_DestroyTexture(r.own.texture);
        for (Entry& b : r.buckets)
            if (b.texture) SDL_DestroyTexture(b.texture);
        for (auto& x : r.exact)
            if (x.entry.texture) SDL_DestroyTexture(x.entry.texture);
        if (r.pixels) SDL_FreeSurface(r.pixels);
    }
    records_.clear();
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
    placeholder_ = Entry{};
}

std::string TextureCache::Resolve(std::string_view spritePath) {
    if (spritePath.empty() || !Assets::IsSafeRelativePath(spritePath)) return {};
    const std::filesystem::path base = std::filesystem::path(Assets::Root()) / "Textures" / std::string(spritePath);
    std::error_code ec;
    // The bare path comes last, so "a/b.svg" is found only after "a/b.svg.png" and "a/b.svg.svg"
    // were not.
    for (const char* ext : {".png", ".svg", ""}) {
        std::filesystem::path p = base;
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

const TextureCache::Entry& TextureCache::Placeholder() {
    // Built on first need; if no texture came out of it, the next call tries again.
    if (!placeholder_.texture && renderer_) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        if (s) {
            auto* px = static_cast<Uint32*>(s->pixels);
            // Squares of 4 pixels: (0,0) gives 0 and the dark colour, (4,0) gives 1 and the bright
            // one, (4,4) gives 2 and dark again.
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

// Takes over the surface and frees it on success and failure alike, so callers must not touch it
// afterwards. On failure the entry has no texture and is flagged as a placeholder.
TextureCache::Entry TextureCache::Upload(SDL_Surface* s, const std::string& file) {
    Entry e;
    ++loads_;
    e.texture = renderer_ ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    e.width = s->w;
    e.height = s->h;
    SDL_FreeSurface(s);
    if (!e.texture) {
        Debug::LogFormat(LogKind::Error, "Sprite {0} could not become a texture: {1}", file, SDL_GetError());
        e.placeholder = true;
    } else {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    return e;
}

TextureCache::Record& TextureCache::Find(std::string_view spritePath) {
    auto it = records_.find(spritePath);
    if (it != records_.end()) return it->second;
    Record r;
    r.file = Resolve(spritePath);
    if (r.file.empty()) {
        Debug::LogFormat(LogKind::Error, "Sprite not found: Textures/{0}", spritePath);
        // The failed record is stored like any other, which keeps later lookups from searching the
        // disk and logging again.
        r.own.placeholder = true;
    } else if (SDL_Surface* s = IMG_Load(r.file.c_str())) {
        r.own = Upload(s, r.file);
        const std::string_view f(r.file);
        r.scalable = !r.own.placeholder && f.size() > 4 && f.substr(f.size() - 4) == ".svg";
    } else {
        Debug::LogFormat(LogKind::Error, "Sprite {0} could not be read: {1}", r.file, IMG_GetError());
        r.own.placeholder = true;
    }
    // References to map elements survive rehashing, so a Record& stays good while other sprites
    // are added.
    return records_.emplace(std::string(spritePath), std::move(r)).first->second;
}

SDL_Surface* TextureCache::Pixels(std::string_view spritePath) {
    Record& r = Find(spritePath);
    // Tried at most once: after a failed decode this returns null without reading the file again.
    if (r.pixels || r.pixelsTried || r.own.placeholder) return r.pixels;
    r.pixelsTried = true;
    // Decoded a second time because Upload has already freed the first surface.
    if (SDL_Surface* s = IMG_Load(r.file.c_str())) {
        r.pixels = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (r.pixels) SDL_SetSurfaceBlendMode(r.pixels, SDL_BLENDMODE_NONE);
    }
    return r.pixels;
}

const TextureCache::Entry& TextureCache::Get(std::string_view spritePath) {
    const Record& r = Find(spritePath);
    return r.own.placeholder ? Placeholder() : r.own;
}

int TextureCache::ScaleExponent(int width, int height, float drawWidth, float drawHeight) {
    if (width <= 0 || height <= 0) return 0;
    const float f = std::max(drawWidth / static_cast<float>(width), drawHeight / static_cast<float>(height));
    if (!std::isfinite(f) || f <= 0.0f) return 0;
    // Rounds up so the bucket covers the draw size: 64x64 drawn at 100x40 gives f = 1.5625, log2
    // about 0.64, exponent 1, a 128 pixel texture. The small subtraction keeps float noise just
    // above a power of two from choosing the next bucket.
    int e = static_cast<int>(std::ceil(std::log2(f) - 1e-4f));
    // The side limit can lower the result further: a 1000 pixel sprite drawn at 8000 starts at 3
    // and drops to 1, as 8000 and 4000 exceed 2048 but 2000 does not.
    e = std::clamp(e, kMinScaleExponent, kMaxScaleExponent);
    while (e > kMinScaleExponent && std::ldexp(static_cast<double>(std::max(width, height)), e) > kMaxSide) --e;
    return e;
}

const TextureCache::Entry& TextureCache::GetExact(std::string_view spritePath, int width, int height) {
    Record& r = Find(spritePath);
    if (r.own.placeholder || !r.scalable || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return GetForSize(spritePath, static_cast<float>(width), static_cast<float>(height));
    Record::Exact* slot = nullptr;
    for (auto& x : r.exact)
        if (x.width == width && x.height == height) slot = &x;
    if (!slot) {
        // A new size: remembered, drawn from a bucket until it is asked for again next frame.
        slot = &r.exact[0];
        // Unused slots hold -2, below any frame number, so they are taken before a used one is
        // dropped.
        for (auto& x : r.exact)
            if (x.lastFrame < slot->lastFrame) slot = &x;
        // An entry returned earlier from this slot loses its texture here.
        if (slot->entry.texture) SDL_DestroyTexture(slot->entry.texture);
        *slot = Record::Exact{width, height, frame_, false, Entry{}};
        return GetForSize(spritePath, static_cast<float>(width), static_cast<float>(height));
    }
    // Asked for in the previous frame as well: the size has settled.
    const bool settled = slot->lastFrame == frame_ - 1;
    slot->lastFrame = frame_;
    if (slot->entry.texture) return slot->entry;
    if (slot->tried || !settled) return GetForSize(spritePath, static_cast<float>(width), static_cast<float>(height));
    // Set before the attempt, so a size that fails is not rasterised again while it keeps its
    // slot.
    slot->tried = true;
    SDL_Surface* s = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(r.file.c_str(), "rb")) {
        s = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
    }
    if (s && (s->w != width || s->h != height)) {
        // Rasterised to another shape (an aspect kept): the bucket serves instead.
        SDL_FreeSurface(s);
        s = nullptr;
    }
    if (s) {
        Entry e = Upload(s, r.file);
        if (!e.placeholder) slot->entry = e;
    }
    return slot->entry.texture ? slot->entry
                               : GetForSize(spritePath, static_cast<float>(width), static_cast<float>(height));
}

const TextureCache::Entry& TextureCache::GetForSize(std::string_view spritePath, float drawWidth, float drawHeight) {
    Record& r = Find(spritePath);
    if (r.own.placeholder) return Placeholder();
    if (!r.scalable) return r.own;
    const int e = ScaleExponent(r.own.width, r.own.height, drawWidth, drawHeight);
    if (e == 0) return r.own;
    // Exponents -5 to 3 map to indices 0 to 8.
    Entry& b = r.buckets[static_cast<size_t>(e - kMinScaleExponent)];
    // In a bucket the placeholder flag means a failed attempt, answered with the sprite's own
    // texture rather than the checker.
    if (b.texture || b.placeholder) return b.placeholder ? r.own : b;
    // At least 1 pixel: a 10 pixel sprite at exponent -5 would otherwise round from 0.31 to 0.
    const int w = std::max(1, static_cast<int>(std::lround(std::ldexp(static_cast<double>(r.own.width), e))));
    SDL_Surface* s = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(r.file.c_str(), "rb")) {
        // Height 0 lets SDL_image derive it from the width, keeping the aspect.
        s = IMG_LoadSizedSVG_RW(rw, w, 0);
        SDL_RWclose(rw);
    }
    if (!s) {
        // Drawn from the sprite's own texture instead; tried once.
        Debug::LogFormat(LogKind::Warning, "Sprite {0} could not be rasterised at {1} pixels: {2}", r.file, w,
                         IMG_GetError());
        b.placeholder = true;
        return r.own;
    }
    b = Upload(s, r.file);
    return b.placeholder ? r.own : b;
}

}  // namespace TesselEngine

/*
 * Composes the pieces of a sliced image into one texture and copies that texture on later draws.
 * Draw builds a key from sprite name, tint and piece rectangles; a new key is only noted, and its
 * second use calls Compose. Each use stamps the entry with a rising clock, by which Evict finds
 * the oldest. The textures have to be cleared before the renderer is destroyed, since SDL frees a
 * renderer's textures with it.
 */
#include "engine/render/SlicedPictures.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace TesselEngine {

namespace {

// Takes the raw bytes, so T must have no padding: stray bytes there could make equal values give
// different keys.
template <typename T>
void Append(std::string& key, const T& v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    key.append(bytes, sizeof(T));
}

}  // namespace

SlicedPictures::SlicedPictures(SDL_Renderer* renderer) : renderer_(renderer) {}

SlicedPictures::~SlicedPictures() {
    Clear();
}

void SlicedPictures::Clear() {
    for (auto& [k, p] : pictures_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    pictures_.clear();
    bytes_ = 0;
}

void SlicedPictures::Evict() {
    if (pictures_.size() < kMaxPictures && bytes_ <= kMaxBytes) return;
    // Drop the least recently drawn quarter.
    std::vector<std::uint64_t> ages;
    ages.reserve(pictures_.size());
    for (const auto& [k, p] : pictures_) ages.push_back(p.lastUsed);
    // Each use takes a new clock value, so no two ages are equal. With 512 entries the cutoff is
    // the age at index 128, and 129 entries go.
    auto nth = ages.begin() + static_cast<long>(ages.size() / 4);
    std::nth_element(ages.begin(), nth, ages.end());
    const std::uint64_t cutoff = *nth;
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        if (it->second.lastUsed <= cutoff) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            bytes_ -= std::min(bytes_, it->second.bytes);
            it = pictures_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Texture* SlicedPictures::Compose(SDL_Surface* pixels, const SDL_Rect* src, const SDL_Rect* dst, int count,
                                     const SDL_Rect& box, const SDL_Color& tint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, box.w, box.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // Cleared to transparent, so that gaps between pieces show what lies behind the image.
    SDL_FillRect(s, nullptr, 0);
    // The pieces as SDL's software path stretches them (linear), unblended: they do not overlap.
    for (int i = 0; i < count; ++i) {
        SDL_Rect from = src[i];
        SDL_Rect to{dst[i].x - box.x, dst[i].y - box.y, dst[i].w, dst[i].h};
        // The stretch needs both surfaces in one format, which Draw's ARGB8888 check ensures.
        const int ok = from.w == to.w && from.h == to.h ? SDL_BlitSurface(pixels, &from, s, &to)
                                                        : SDL_SoftStretchLinear(pixels, &from, s, &to);
        if (ok != 0) {
            SDL_FreeSurface(s);
            return nullptr;
        }
    }
    // Tinted as the blitter tints: each channel times its modulation over 255.
    if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) {
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch));
            for (int x = 0; x < s->w; ++x) {
                const Uint32 p = row[x];
                // Whole-number division rounds down: 200 tinted by 128 gives 25600 / 255 = 100.
                const Uint32 a = ((p >> 24) & 0xFF) * tint.a / 255, r = ((p >> 16) & 0xFF) * tint.r / 255;
                const Uint32 g = ((p >> 8) & 0xFF) * tint.g / 255, b = (p & 0xFF) * tint.b / 255;
                row[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

bool SlicedPictures::Draw(std::string_view sprite, SDL_Surface* pixels, const SDL_Rect* src, const SDL_Rect* dst,
                          int count, const SDL_Color& tint) {
    if (!renderer_ || !pixels || count <= 0 || pixels->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    int x0 = dst[0].x, y0 = dst[0].y, x1 = dst[0].x + dst[0].w, y1 = dst[0].y + dst[0].h;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, dst[i].x);
        y0 = std::min(y0, dst[i].y);
        x1 = std::max(x1, dst[i].x + dst[i].w);
        y1 = std::max(y1, dst[i].y + dst[i].h);
    }
    const SDL_Rect box{x0, y0, x1 - x0, y1 - y0};
    if (box.w <= 0 || box.h <= 0 || box.w > kMaxSide || box.h > kMaxSide) return false;
    key_.clear();
    // The length goes first, so that the end of the name and the start of the tint cannot be
    // confused.
    Append(key_, static_cast<std::uint32_t>(sprite.size()));
    key_.append(sprite);
    Append(key_, tint);
    for (int i = 0; i < count; ++i) {
        Append(key_, src[i]);
        // Relative to the box, so an image moved by whole pixels without other change finds the
        // same picture.
        const SDL_Rect rel{dst[i].x - box.x, dst[i].y - box.y, dst[i].w, dst[i].h};
        Append(key_, rel);
    }
    auto it = pictures_.find(std::string_view(key_));
    if (it == pictures_.end()) {
        // Runs before the insert, so the new entry cannot be dropped at once.
        Evict();
        Picture& p = pictures_.emplace(key_, Picture{}).first->second;
        p.uses = 1;
        p.lastUsed = ++clock_;
        return false;
    }
    Picture& p = it->second;
    p.lastUsed = ++clock_;
    ++p.uses;
    // One try per entry: when Compose fails, the caller keeps drawing the pieces until the entry
    // is evicted or cleared.
    if (!p.texture && !p.tried) {
        p.tried = true;
        p.texture = Compose(pixels, src, dst, count, box, tint);
        if (p.texture) {
            p.bytes = static_cast<size_t>(box.w) * static_cast<size_t>(box.h) * 4;
            bytes_ += p.bytes;
            ++pictured_;
        }
    }
    if (!p.texture) return false;
    // The box has the size of the texture, so nothing is stretched.
    SDL_RenderCopy(renderer_, p.texture, nullptr, &box);
    return true;
}

}  // namespace TesselEngine

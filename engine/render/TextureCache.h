#pragma once
// Sprite textures for one SDL renderer, loaded once by "Folder/Name" from
// <asset root>/Textures/Folder/Name(.png|.svg) through SDL_image. A missing or unreadable
// sprite is logged once and replaced by a magenta checker placeholder, never a crash.
//
// SVG sprites can also be had for a drawn size (GetForSize): they are rasterised once per
// power-of-two scale of their own size (a size bucket) and kept, so a small stone chunk comes
// from a small texture and a zoomed-in room stays sharp, and nothing is rasterised per frame.
// GetExact goes one step further for renderers that copy faster than they scale: a size asked
// for in two frames running (a settled zoom) gets a texture of exactly that size.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace TesselEngine {

class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool placeholder = false;
    };
    // Scales from 1/32 to 8 times the sprite's own size; textures stay within kMaxSide pixels.
    static constexpr int kMinScaleExponent = -5;
    static constexpr int kMaxScaleExponent = 3;
    static constexpr int kMaxSide = 2048;

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The sprite at its own size. Never null while the renderer lives (the placeholder stands
    // in for failures).
    const Entry& Get(std::string_view spritePath);
    // The sprite for drawing at about `drawWidth` x `drawHeight` pixels: for an SVG the
    // smallest bucket at least that large (so drawing only ever shrinks it, by less than
    // half), for anything else the sprite at its own size. Texture pixels differ from the
    // sprite's own pixels by the bucket's scale.
    const Entry& GetForSize(std::string_view spritePath, float drawWidth, float drawHeight);
    // For drawing at exactly `width` x `height` pixels: a texture of that size once the sprite
    // was asked for at that size in the previous frame too, else GetForSize's. A sprite keeps
    // kExactSizes such sizes, dropping the least recently used.
    const Entry& GetExact(std::string_view spritePath, int width, int height);
    static constexpr size_t kExactSizes = 4;
    // The sprite's own pixels (ARGB8888, unblended), for pictures made from pieces of it; null
    // when it has none. Kept with the sprite.
    SDL_Surface* Pixels(std::string_view spritePath);
    // Starts a frame (for GetExact's two frames running).
    void BeginFrame() { ++frame_; }
    // The bucket GetForSize picks for a sprite of `width` x `height` drawn that large: the
    // power-of-two exponent of the texture's scale over the sprite's own size.
    static int ScaleExponent(int width, int height, float drawWidth, float drawHeight);
    // File that Get would read, empty when none exists or the path is unsafe.
    static std::string Resolve(std::string_view spritePath);
    // Sprites asked for (each counted once, whatever its buckets).
    size_t size() const { return records_.size(); }
    // Images decoded or rasterised so far (a sprite and each of its buckets count once).
    long long loads() const { return loads_; }
    void Clear();

private:
    struct Record {
        Entry own;
        bool scalable = false;  // an SVG: buckets can be rasterised
        std::string file;
        std::array<Entry, kMaxScaleExponent - kMinScaleExponent + 1> buckets{};
        struct Exact {
            int width = 0, height = 0;
            long long lastFrame = -2;
            bool tried = false;
            Entry entry;
        };
        std::array<Exact, kExactSizes> exact{};
        SDL_Surface* pixels = nullptr;
        bool pixelsTried = false;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Record& Find(std::string_view spritePath);
    const Entry& Placeholder();
    Entry Upload(SDL_Surface* surface, const std::string& file);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Record, KeyHash, std::equal_to<>> records_;
    Entry placeholder_;
    long long loads_ = 0;
    long long frame_ = 0;
};

}  // namespace TesselEngine

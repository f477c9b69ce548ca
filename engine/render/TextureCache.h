#pragma once
// Sprite textures for one SDL renderer, loaded once by "Folder/Name" from
// <asset root>/Textures/Folder/Name(.png|.svg) through SDL_image. A missing or unreadable
// sprite is logged once and replaced by a magenta checker placeholder, never a crash.
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace TesselEngine {

class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        bool placeholder = false;
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Never null while the renderer lives (the placeholder stands in for failures).
    const Entry& Get(std::string_view spritePath);
    // File that Get would read, empty when none exists or the path is unsafe.
    static std::string Resolve(std::string_view spritePath);
    size_t size() const { return entries_.size(); }
    void Clear();

private:
    const Entry& Placeholder();

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    Entry placeholder_;
};

} // namespace TesselEngine

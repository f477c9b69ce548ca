#pragma once
// Nine-sliced images for the software renderer, kept as pictures of their drawn size. SDL's
// software path stretches each of the nine pieces through a scratch surface at every draw, and
// tints them on its slowest blitter; a picture is one plain copy. A sliced image drawn again as
// it was (same sprite, tint and pieces at the same whole pixels) is pictured from its second
// frame on, so panels that resize or slide every frame keep being drawn piece by piece. The
// pictures are bounded by count and bytes, dropping the least recently drawn.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;

namespace TesselEngine {

class SlicedPictures {
public:
    static constexpr size_t kMaxPictures = 512;
    static constexpr size_t kMaxBytes = size_t{32} << 20;
    static constexpr int kMaxSide = 2048;

    explicit SlicedPictures(SDL_Renderer* renderer);
    ~SlicedPictures();
    SlicedPictures(const SlicedPictures&) = delete;
    SlicedPictures& operator=(const SlicedPictures&) = delete;

    // Draws the pieces (source rectangles in `pixels`, the sprite's own pixels in ARGB8888, and
    // whole-pixel screen rectangles, as SDL would place them) tinted by `tint`, from a picture.
    // False when the caller draws the pieces itself: the first time, or when no picture can be
    // made.
    bool Draw(std::string_view sprite, SDL_Surface* pixels, const SDL_Rect* src, const SDL_Rect* dst, int count,
              const SDL_Color& tint);

    size_t size() const { return pictures_.size(); }
    long long pictured() const { return pictured_; }
    void Clear();

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        bool tried = false;
        int uses = 0;
        std::uint64_t lastUsed = 0;
        size_t bytes = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    SDL_Texture* Compose(SDL_Surface* pixels, const SDL_Rect* src, const SDL_Rect* dst, int count,
                         const SDL_Rect& box, const SDL_Color& tint);
    void Evict();

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Picture, KeyHash, std::equal_to<>> pictures_;
    std::string key_;
    size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
    long long pictured_ = 0;
};

}  // namespace TesselEngine

/*
 * Finds a sprite's metadata by path without decoding pixels. Load looks in the cache, then reads
 * the start of a PNG or SVG for its size, then lets an optional JSON file override that, and
 * caches the result whether or not anything was found. The size readers work on plain bytes or
 * text and leave their output alone when they fail.
 */
#include "engine/ui/Sprite.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/scene/Assets.h"
#include "engine/base/Debug.h"
#include "engine/ui/UiJson.h"

namespace TesselEngine {

namespace {

// std::less<> lets Load look up a string_view without building a std::string.
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache;
    return cache;
}

// Reads at most limit bytes. A shorter file is no error: out is cut to the count actually read.
bool ReadFile(const std::string& file, std::string& out, size_t limit) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.resize(limit);
    in.read(out.data(), static_cast<std::streamsize>(limit));
    out.resize(static_cast<size_t>(in.gcount()));
    return true;
}

// Number at the start of an attribute value ("64", "64px", "12.5"); false when none.
bool LeadingNumber(std::string_view v, float& out) {
    // The copy gives strtof the terminating null that a string_view lacks, and 32 characters are
    // plenty for a number.
    std::string s(v.substr(0, 32));
    char* end = nullptr;
    const float f = std::strtof(s.c_str(), &end);
    // Written as !(f > 0) so that NaN is refused along with zero and negative numbers.
    if (end == s.c_str() || !(f > 0.0f) || f > 1.0e6f) return false;
    out = f;
    return true;
}

bool Attribute(std::string_view tag, std::string_view name, std::string_view& value) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // The name must follow white space, so a search for width passes over stroke-width="2" and
        // goes on to a later width="64".
        const bool boundary = pos == 0 || tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                              tag[pos - 1] == '\r';
        size_t p = pos + name.size();
        if (boundary && p < tag.size() && tag[p] == '=' && p + 1 < tag.size() && (tag[p + 1] == '"' || tag[p + 1] == '\'')) {
            const char q = tag[p + 1];
            // The value ends at the same kind of quote that opened it, so the other kind may
            // appear inside.
            const size_t close = tag.find(q, p + 2);
            if (close == std::string_view::npos) return false;
            value = tag.substr(p + 2, close - p - 2);
            return true;
        }
        pos = p;
    }
    return false;
}

} // namespace

bool Sprite::ReadPngSize(std::string_view b, glm::vec2& size) {
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // The signature takes 8 bytes, the chunk length 4 and the type 4, so the width starts at 16
    // and the height at 20, ending at byte 24.
    if (b.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(b[static_cast<size_t>(i)]) != kSig[i]) return false;
    if (b.substr(12, 4) != "IHDR") return false;
    // PNG stores numbers with the high byte first: 00 00 01 00 is 256. The casts through unsigned
    // char keep bytes above 0x7F from being sign-extended.
    auto be32 = [&](size_t at) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
    };
    const uint32_t w = be32(16), h = be32(20);
    // Up to 2^24 a float holds each whole number exactly.
    if (w == 0 || h == 0 || w > (1u << 24) || h > (1u << 24)) return false;
    size = glm::vec2(static_cast<float>(w), static_cast<float>(h));
    return true;
}

bool Sprite::ReadSvgSize(std::string_view text, glm::vec2& size) {
    const size_t start = text.find("<svg");
    if (start == std::string_view::npos) return false;
    const size_t end = text.find('>', start);
    if (end == std::string_view::npos) return false;
    const std::string_view tag = text.substr(start, end - start);
    std::string_view w, h, vb;
    float fw = 0, fh = 0;
    // Both attributes must give a usable number. If either one fails, the viewBox decides instead.
    if (Attribute(tag, "width", w) && Attribute(tag, "height", h) && LeadingNumber(w, fw) && LeadingNumber(h, fh)) {
        size = glm::vec2(fw, fh);
        return true;
    }
    if (Attribute(tag, "viewBox", vb)) {
        std::istringstream in{std::string(vb)};
        float x = 0, y = 0;
        // The viewBox holds x, y, width and height; the first two are read just to get past them.
        // "0 0 24 16" gives 24 by 16.
        if (in >> x >> y >> fw >> fh && fw > 0.0f && fh > 0.0f && fw <= 1.0e6f && fh <= 1.0e6f) {
            size = glm::vec2(fw, fh);
            return true;
        }
    }
    return false;
}

std::shared_ptr<const Sprite> Sprite::Make(std::string path, glm::vec2 size, glm::vec4 border) {
    auto s = std::make_shared<Sprite>();
    s->path = std::move(path);
    s->size = size;
    s->border = border;
    s->found = true;
    return s;
}

// The returned sprite is shared with the cache and const, so callers cannot alter what others see.
std::shared_ptr<const Sprite> Sprite::Load(std::string_view path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto s = std::make_shared<Sprite>();
    s->path = std::string(path);
    const size_t slash = path.rfind('/');
    // "Textures/UI/Button" splits into "Textures/UI" and "Button". Without a slash the folder is
    // empty.
    const std::string folder(slash == std::string_view::npos ? std::string_view() : path.substr(0, slash));
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    if (!name.empty() && Assets::IsSafeRelativePath(path)) {
        std::string bytes;
        // 64 bytes cover the PNG header. The SVG branch runs when no PNG could be opened, and its
        // root tag must end within the first 8192 bytes.
        if (auto f = Assets::Resolve(folder, name + ".png"); f && ReadFile(*f, bytes, 64)) {
            s->found = ReadPngSize(bytes, s->size);
        } else if (auto g = Assets::Resolve(folder, name + ".svg"); g && ReadFile(*g, bytes, 8192)) {
            s->found = ReadSvgSize(bytes, s->size);
        }
        // Runs after the image so that its values win. Metadata that parses marks the sprite as
        // found even without an image.
        if (auto meta = Assets::TryLoadText(folder, name + ".sprite.json")) {
            try {
                const auto j = nlohmann::json::parse(*meta);
                float v = 0;
                if (UiJson::Read(j, "width", v)) s->size.x = v;
                if (UiJson::Read(j, "height", v)) s->size.y = v;
                if (auto b = j.find("border"); b != j.end() && b->is_array() && b->size() == 4)
                    for (size_t i = 0; i < 4; ++i) s->border[static_cast<int>(i)] = (*b)[i].get<float>();
                UiJson::Read(j, "pixelsPerUnit", s->pixelsPerUnit);
                s->found = true;
            } catch (const std::exception& e) {
                Debug::LogFormat(LogKind::Warning, "Sprite {0}: bad metadata: {1}", s->path, e.what());
            }
        }
    }
    if (!s->found) Debug::LogFormat(LogKind::Warning, "Sprite {0} not found", s->path);
    // Misses are cached too, so a missing sprite costs one search and one warning until
    // ClearCache.
    cache.emplace(s->path, s);
    return s;
}

void Sprite::ClearCache() { Cache().clear(); }

} // namespace TesselEngine

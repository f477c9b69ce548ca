/*
 * Locates one font file per face at construction and opens it on demand at each size asked for.
 * Get looks in open_ by face and clamped size, and opens the file on a miss. The library owns the
 * fonts it hands out: callers must not close them or use them after it is destroyed.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/Debug.h"

#ifdef TW_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace TesselEngine {

namespace {
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kWqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}  // namespace

std::string FontLibrary::Find(const std::string& pattern, const std::string& fallback) {
    // With an error code passed in, a path that cannot be checked counts as absent instead of
    // throwing.
    std::error_code ec;
    // The fixed path wins when present: it is what the setup script installs, and fontconfig
    // would otherwise substitute whatever it likes for a family it lacks.
    if (!fallback.empty() && std::filesystem::is_regular_file(fallback, ec)) return fallback;
#ifdef TW_HAVE_FONTCONFIG
    std::string found;
    if (FcConfig* cfg = FcInitLoadConfigAndFonts()) {
        if (FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
            // Both substitutions complete the pattern and have to come before FcFontMatch.
            FcConfigSubstitute(cfg, pat, FcMatchPattern);
            FcDefaultSubstitute(pat);
            FcResult result = FcResultNoMatch;
            if (FcPattern* match = FcFontMatch(cfg, pat, &result)) {
                FcChar8* file = nullptr;
                // The string belongs to match, so it is copied into found before match is
                // destroyed.
                if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                    found = reinterpret_cast<const char*>(file);
                FcPatternDestroy(match);
            }
            FcPatternDestroy(pat);
        }
        FcConfigDestroy(cfg);
    }
    if (!found.empty()) return found;
#else
    (void)pattern;
#endif
    return {};
}

FontLibrary::FontLibrary() {
    ttfReady_ = TTF_Init() == 0;  // counted: each library instance pairs it with TTF_Quit
    if (!ttfReady_) Debug::LogFormat(LogKind::Error, "Text: the font engine could not start: {0}", TTF_GetError());
    // The indexes are the numeric values of Face; the two must change together.
    files_[0] = Find("DejaVu Sans", kDejaVu);
    files_[1] = Find("DejaVu Sans:bold", kDejaVuBold);
    files_[2] = Find("WenQuanYi Micro Hei:lang=zh-cn", kWqy);
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [k, f] : open_)
        if (f) TTF_CloseFont(f);
    open_.clear();
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontLibrary::Get(Face face, int pixelSize) {
    const int idx = static_cast<int>(face);
    if (!ttfReady_ || failed_[idx]) return nullptr;
    // Clamped before the key is made, so sizes 1 and 4 share one opened font.
    const int size = std::clamp(pixelSize, kMinSize, kMaxSize);
    auto key = std::make_pair(idx, size);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = files_[idx].empty() ? nullptr : TTF_OpenFont(files_[idx].c_str(), size);
    if (!f) {
        // Marks the whole face, not just this size: later calls return null at the first test,
        // without another attempt or log entry.
        failed_[idx] = true;
        Debug::LogFormat(LogKind::Error, "Text: no font for face {0} ({1}): {2}", idx,
                         files_[idx].empty() ? "not found" : files_[idx], TTF_GetError());
        return nullptr;
    }
    open_[key] = f;
    return f;
}

}  // namespace TesselEngine

#pragma once
// Finds font files: through fontconfig when the build has it (the family that serves Latin
// text, its bold face, and one that covers Chinese), else fixed Debian paths
// (fonts-dejavu-core, fonts-wqy-microhei). Opened fonts are kept per file and pixel size.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace TesselEngine {

class FontLibrary {
public:
    enum class Face { Regular = 0, Bold = 1, Cjk = 2 };
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 400;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The file used for a face; empty when none was found (text of that face is skipped).
    const std::string& File(Face face) const { return files_[static_cast<int>(face)]; }
    // Null, logged once per face, when the file is missing or cannot be opened. The size is
    // clamped to [kMinSize, kMaxSize].
    TTF_Font* Get(Face face, int pixelSize);
    bool ready() const { return ttfReady_; }

    // Where a font for `pattern` (a fontconfig pattern such as "DejaVu Sans:bold") lives;
    // `fallback` when fontconfig is not there or knows none.
    static std::string Find(const std::string& pattern, const std::string& fallback);

private:
    std::string files_[3];
    bool failed_[3] = {false, false, false};
    std::map<std::pair<int, int>, TTF_Font*> open_;
    bool ttfReady_ = false;
};

} // namespace TesselEngine

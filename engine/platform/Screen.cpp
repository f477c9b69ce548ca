/*
 * Holds the screen size in two file-level integers that change only together, through
 * SetResolution or Reset, so a refused size leaves both as they were.
 */
#include "engine/platform/Screen.h"

#include "engine/base/Debug.h"

namespace TesselEngine {
namespace {
// Initialised from constants, so the size is valid before main starts.
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
} // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

bool Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Debug::LogFormat(LogKind::Warning, "Screen size {0}x{1} ignored; keeping {2}x{3}", width, height, g_width,
                         g_height);
        return false;
    }
    g_width = width;
    g_height = height;
    return true;
}

void Screen::Reset() {
    g_width = kDefaultWidth;
    g_height = kDefaultHeight;
}

} // namespace TesselEngine

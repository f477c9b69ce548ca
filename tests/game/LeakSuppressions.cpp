// The display stack keeps a few one-time allocations for the life of the process (the
// session bus connection SDL opens at video start, the GL loader's tables) that it never
// frees; they are not ours and not growing. LeakSanitizer reads this list when it starts.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libX11.so\n";
}

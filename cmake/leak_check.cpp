// Linked only under the sanitizers, so that the leak check reports our own leaks and no others.

/// The graphics driver keeps memory in its globals; if it were unloaded before the leak check, that memory would be
/// reported as lost by an unknown module, which no suppression can name.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// D-Bus keeps a buffer from the window system's attempt to reach a session bus.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

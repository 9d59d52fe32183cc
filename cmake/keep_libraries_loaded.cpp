// Linked only under the sanitizers. The graphics driver keeps memory in its globals; if it were unloaded before the
// leak check, that memory would be reported as lost by an unknown module, which no suppression can name.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

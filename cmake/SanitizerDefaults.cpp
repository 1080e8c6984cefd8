// Linked into every program of a sanitized build, so that it behaves the same however it is started.

extern "C" {

// The leak check at exit also scans the thread-local blocks that libraries allocate while running, as Mesa's
// drivers do, and this compiler's runtime works out such a block's bounds from the bytes that lie before it
// whenever it starts 16 bytes into a page. Where the C library keeps no such header there, the bounds are
// garbage and the check crashes, now and then, as the heap happens to lie. Turned off, the blocks are still
// found as heap blocks that the thread points to.
const char* __asan_default_options() {
    return "detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// D-Bus, which SDL calls when it opens a real window, loses a buffer where there is no bus to connect to.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// Mesa's drivers keep memory for the life of the process. Once SDL has unloaded them nothing points to it any
// more and it would be reported as leaked, so libraries stay loaded.
int dlclose(void*) {
    return 0;
}
}

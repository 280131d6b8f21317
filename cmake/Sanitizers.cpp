// Linked into every program of a sanitized build, so that the tests, the tools and the game find the same
// settings however they are started: by ctest, by a script or by hand. Settings in the environment still win.

#ifndef GULPTOWN_LEAK_SUPPRESSIONS
#error "The build names the file of leaks to ignore"
#endif

extern "C" {

const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "suppressions=" GULPTOWN_LEAK_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Keeps the graphics driver loaded once a program has drawn. Once unloaded, its caches would look like leaks
/// of no library, which the suppressions cannot name.
int dlclose(void* /*library*/) noexcept {
    return 0;
}

} // extern "C"

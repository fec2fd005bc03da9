// Sanitizer settings of the sanitizer builds of programs that load the web engine. Chromium
// inside Qt WebEngine is built without the sanitizers: it frees some objects with a sized delete
// of the wrong size (ASan's interposed operator delete catches it in WebContentsAdapter's
// destructor), and it and the desktop's libraries leave allocations of their own threads and
// caches at exit (lsan.supp). The sanitizer runtime asks for these before main runs.

extern "C" {

__attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

__attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return "suppressions=" QUORBEL_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

}  // extern "C"

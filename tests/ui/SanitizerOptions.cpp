// Sanitizer settings of the user-interface tests. The desktop's font library keeps its caches
// to the end of the process (lsan.supp); they are not the project's to free. The sanitizer
// runtime asks for these before main runs.

extern "C" {

__attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return "suppressions=" QUORBEL_UI_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

}  // extern "C"

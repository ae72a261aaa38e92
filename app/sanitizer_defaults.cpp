// AddressSanitizer's defaults for the program, in the sanitizer build only:
// full stacks for every allocation, so that the leak check at the end can
// tell a system library's blocks by the library's own function names (the
// libraries have no frame pointers, which the fast unwinder needs).
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

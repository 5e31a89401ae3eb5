// Linked into the window and GL tests: Mesa and SDL keep some driver allocations until the process
// ends, so a leak check there would only report theirs. Address and undefined checks stay on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

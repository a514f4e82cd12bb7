// Linked into every program of a sanitizer build, to quiet what the system's libraries do and nothing of ours.

extern "C" {

/// Keeps the graphics driver loaded. Once it is unloaded, all that its globals still hold looks leaked.
int dlclose(void*) { return 0; }

const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __tsan_default_options() { return "halt_on_error=1"; }
}

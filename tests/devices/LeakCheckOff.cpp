// The display and sound libraries (D-Bus, the X11 GL driver) leave a few allocations behind at exit
// that are not ours, so this program turns the leak check off; every other sanitizer check stays on.
// The sanitizer runtime reads this hook at start-up; in a build without sanitizers nothing calls it.

extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

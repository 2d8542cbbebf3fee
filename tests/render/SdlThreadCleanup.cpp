// Rasterizing a broken sprite sets SDL's error text, which SDL keeps in a buffer per
// thread and never frees for a thread it did not start (the test's main thread among
// them). The leak checker would flag that bookkeeping instead of our code, so this
// test program tells it to ignore allocations made inside SDL itself; leaks of our
// own allocations are still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so.0\n"; }

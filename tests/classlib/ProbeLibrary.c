/* Loaded by name in the library-loading tests. */
__attribute__((visibility("default"))) int classlib_probe_answer(int x) { return 2 * x + 1; }

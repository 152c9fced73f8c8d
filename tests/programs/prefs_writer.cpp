// Writes one generation of preferences after another into the file named by argv[1] until it is
// killed. Generation g sets "generation" = g and about fifty keys derived from g, saves, then
// prints g on its own line. It starts after the generation it finds stored. The kill test in
// tests/engine/prefs/PreferencesKillTest.cpp kills it and checks the file.
#include "engine/prefs/Preferences.h"

#include <cstdio>
#include <string>

#include "tests/programs/PrefsWriterValues.h"

using prefs_writer::FloatFor;
using prefs_writer::IntFor;
using prefs_writer::TextFor;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: prefs_writer <preferences file>\n");
        return 2;
    }
    std::unique_ptr<engine::Preferences> prefs = engine::Preferences::OpenFile(argv[1]);
    if (!prefs) return 1;
    std::puts("ready");
    std::fflush(stdout);
    for (int generation = prefs->GetInt("generation") + 1;; ++generation) {
        prefs->SetInt("generation", generation);
        for (int i = 0; i < 50; ++i) prefs->SetString("k" + std::to_string(i), TextFor(generation, i));
        for (int i = 0; i < 4; ++i) {
            prefs->SetFloat("f" + std::to_string(i), FloatFor(generation, i));
            prefs->SetInt("i" + std::to_string(i), IntFor(generation, i));
        }
        prefs->Save();
        std::printf("%d\n", generation);
        std::fflush(stdout);
    }
}

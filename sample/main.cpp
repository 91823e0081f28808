/*
 * Prepares a program directory for an editor and prints the path of the sample to open, if there
 * is one. Messages go to the error stream, so the output holds nothing but that path.
 */
#include <iostream>
#include <map>

#include "common/base/files.h"
#include "sample/setup.h"

int main(int argc, char** argv) try {
    // The program's name, the directory and whole option pairs make an even count; an option
    // without its value is refused.
    if (argc % 2 != 0) {
        std::cerr << "Usage: sample_setup PROGRAM_DIR [--game DIR] [--sample-for PROGRAM]\n";
        return 2;
    }
    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; i += 2) options[argv[i]] = argv[i + 1];

    df::CreateFolder(argv[1]);
    // canonical fails on a path that does not exist, so the folder is created first.
    const df::sample::Setup setup(std::filesystem::canonical(argv[1]), df::UserConfigFolder());
    if (options.contains("--game")) setup.UseGame(options["--game"]);
    setup.ProvideDefaults();
    try {
        setup.RefreshFromGame();
    } catch (const df::Error& error) {
        // The editor still has to start: its options are where another game folder is chosen.
        std::cerr << "The pick lists were not refreshed: " << error.what() << '\n';
    }
    if (const auto sample = setup.SampleFor(options["--sample-for"])) std::cout << sample->string() << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

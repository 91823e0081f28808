/*
 * Runs the converter from the command line: drops the switches, reads the list file, maps the WAD
 * and turns the outcome into the exit status.
 */
#include <iostream>

#include "common/base/files.h"
#include "tools/vostran/converter.h"

namespace df::vostran {
namespace {

enum Status { kConverted = 0, kNoInput = 1, kEntriesFailed = 2, kUsage = 100 };

// Switches are accepted and have no effect. They begin like absolute and relative paths, which are not switches.
bool IsSwitch(const std::string& argument) {
    if (!argument.starts_with('/') && !argument.starts_with('.')) return false;
    // The search starts behind the first character, so "/x" is a switch and "./x" a path. A file
    // that exists is a path in any case.
    return argument.find('/', 1) == std::string::npos && !FindFile(argument);
}

Status Convert(const Lines& list, const std::string& wad_name) {
    // The converter is given a view of the mapped file, so the file is declared first and
    // destroyed last.
    std::optional<MappedFile> wad;
    std::optional<TConverter> converter;
    try {
        wad.emplace(ResolveNoCase(wad_name));
        converter.emplace(wad->View(), ".", std::cout);
    } catch (const Error&) {
        std::cout << "Cannot open " << wad_name << '\n';
        return kNoInput;
    }
    // Stands outside the try, so that an error of the run itself reaches main and is not reported
    // as a WAD that cannot be opened.
    return converter->Run(list) ? kConverted : kEntriesFailed;
}

Status Run(Lines arguments) {
    std::erase_if(arguments, IsSwitch);
    if (arguments.empty() || arguments.size() > 2) {
        std::cout << "VOSTRAN: Converts DOOM graphics to DF\nVostran listfile [wadname]\n";
        return kUsage;
    }
    Lines list;
    try {
        list = ReadLines(ResolveNoCase(arguments[0]));
    } catch (const EFOpenError&) {
        return kNoInput;
    }
    return Convert(list, arguments.size() == 2 ? arguments[1] : "doom2.wad");
}

}  // namespace
}  // namespace df::vostran

int main(int argc, char** argv) {
    try {
        return df::vostran::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cout << error.what() << '\n';
        return df::vostran::kEntriesFailed;
    }
}

/*
 * Command line tool that shifts the track of one object in a VUE file and writes the result to a
 * new file. Run returns the exit status, and main turns exceptions into status 30.
 */
#include <iostream>

#include "common/base/files.h"
#include "tools/driftvex/vue_track.h"

namespace df::driftvex {
namespace {

enum Status { kDone = 0, kUsage = 10, kNoInput = 20, kFailed = 30 };
enum Argument { kVueFile, kObject, kX, kZ, kY, kNewFile, kArgumentCount };

Status Run(const Lines& arguments) {
    std::cout << "\nDRIFTVEX 1.0 (c) the KELVOR authors\n\n";
    if (arguments.size() != kArgumentCount) {
        std::cout << "Usage is DRIFTVEX vuefile id xoffset zoffset yoffset newname\n";
        return kUsage;
    }
    const std::optional<Path> vue_file = FindFile(arguments[kVueFile]);
    if (!vue_file) {
        std::cout << arguments[kVueFile] << " doesn't exist! \n";
        return kNoInput;
    }
    // Text that does not begin with a number counts as 0, so such an argument leaves that axis
    // unmoved.
    const Offset offset = {ReadNumber(arguments[kX]), ReadNumber(arguments[kZ]), ReadNumber(arguments[kY])};
    // The input is read in full before ReplaceFile begins, so the new file may be the old one.
    ReplaceFile(ResolveNoCase(arguments[kNewFile]), DriftTrack(ReadTextFile(*vue_file), arguments[kObject], offset));
    return kDone;
}

}  // namespace
}  // namespace df::driftvex

int main(int argc, char** argv) {
    try {
        return df::driftvex::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::cout << error.what() << '\n';
        return df::driftvex::kFailed;
    }
}

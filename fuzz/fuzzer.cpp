// One libFuzzer program for all targets. Its own options begin with "--", which libFuzzer passes over:
//   --list   --target=NAME   --seed-into=FOLDER

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "fuzz/allocation_budget.h"
#include "fuzz/target.h"
#include "sample/content.h"

namespace df::fuzz {
namespace {

std::vector<Target> AllTargets() {
    std::vector<Target> targets;
    for (const auto group : {LevelTargets, ResourceTargets, WadTargets})
        std::ranges::copy(group(), std::back_inserter(targets));
    return targets;
}

std::optional<std::string_view> FindOption(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return std::nullopt;
}

// libFuzzer's entry points leave no other place for it.
Target& ChosenTarget() {
    static Target target;
    return target;
}

void Start(std::span<char*> arguments) {
    const bool list = FindOption(arguments, "--list").has_value();
    for (const Target& target : AllTargets()) {
        if (list) std::cout << target.name << std::endl;
        if (target.name == FindOption(arguments, "--target=")) ChosenTarget() = target;
    }
    if (list) std::exit(0);
    if (ChosenTarget().read == nullptr) throw Error("Name one of the targets that --list gives with --target=NAME");

    if (const auto folder = FindOption(arguments, "--seed-into=")) {
        for (int number = 0; const Bytes& seed : ChosenTarget().seeds()) {
            ChosenTarget().read(seed);  // a seed that is refused would test nothing
            ReplaceFile(Path(*folder) / ("seed-" + Decimal(number++)), seed, Flush::kNo);
        }
    }
}

}  // namespace

std::vector<Bytes> SampleFiles(std::string_view extension) {
    std::vector<Bytes> files;
    for (const auto group :
         {sample::Textures, sample::SpritesAndFrames, sample::Models, sample::Sounds, sample::LevelFiles}) {
        for (sample::Resource& resource : group()) {
            if (HasExtension(resource.name, extension)) files.push_back(std::move(resource.data));
        }
    }
    return files;
}

Path AsFile(ByteView input, const Path& name) {
    static const TemporaryFolder folder;
    ReplaceFile(folder / name, input, Flush::kNo);
    return folder / name;
}

}  // namespace df::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    df::fuzz::Start({*argv, static_cast<std::size_t>(*argc)});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::clock_t start = std::clock();
    try {
        const df::fuzz::AllocationBudget budget;
        df::fuzz::ChosenTarget().read({data, size});
    } catch (const df::Error&) {
        // Refusing is what a reader should do with most of these.
    } catch (const df::fuzz::NotWorthTheTime&) {
        return -1;
    }
    // A slow input is tried, but not bred from.
    return std::clock() - start > df::fuzz::ChosenTarget().patience_ms * CLOCKS_PER_SEC / 1000 ? -1 : 0;
}

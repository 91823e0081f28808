#pragma once

#include <optional>
#include <string_view>

#include "common/base/paths.h"

// What run.sh does to an installation before it starts a program. The user's own settings and files are left alone.
namespace df::sample {

class Setup {
public:
    // The second editor's settings lie in the user's configuration folder.
    Setup(Path program_dir, const Path& config_folder);

    // Gives an editor that has no game yet the stand-in, with the sample level beside it.
    void ProvideDefaults() const;

    // Points both editors at an installed game. Throws when the folder holds none.
    void UseGame(const Path& folder) const;

    // Brings the resource picker's lists, and the palette of new projects, in line with the main editor's game.
    void RefreshFromGame() const;

    // What the program opens when it is given no file: the sample, for as long as it works with the stand-in.
    std::optional<Path> SampleFor(std::string_view program) const;

private:
    Path KelvorGame() const;
    Path SkarnGame() const;
    void SetKelvorGame(const Path& folder) const;
    void SetSkarnGame(const Path& folder) const;
    std::optional<Path> FindGameGob(std::string_view name) const;

    Path program_dir_;
    Path stand_in_;
    Path kelvor_ini_;
    Path skarn_ini_;
};

}  // namespace df::sample

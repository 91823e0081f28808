/*
 * Runs DeuTex on a WAD and reads back what it wrote, as a second opinion on the WAD's contents.
 * ExtractWithDeutex has to fill the folder first; Extraction then gathers the names of flats,
 * textures and sprites from its files and text listings. List turns these into a list file for the
 * converter.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "common/base/files.h"
#include "common/base/numbers.h"
#include "tests/support/process.h"

// What DeuTex, which shares no code with us, finds in a WAD.
namespace df::vostran {

inline void ExtractWithDeutex(const Path& wad, const Path& folder) {
    // It insists on a main WAD of a name that it knows. Debian installs it outside the usual PATH.
    std::filesystem::create_symlink(wad, folder / "doom2.wad");
    // When the file is not there, the bare name leaves the search to the PATH.
    const std::string program = FindFile("/usr/games/deutex").value_or("deutex");
    const ProcessResult result =
        RunProcess({program, "-ppm", "-flats", "-sprites", "-patches", "-textures", "-xtract", "doom2.wad"}, folder);
    if (result.status != 0) throw Error(result.output);
}

struct ExtractedTexture {
    struct Patch {
        std::string name;
        int x = 0;
        int y = 0;
    };

    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Patch> patches;
};

struct Extraction {
    Lines flats;
    std::vector<ExtractedTexture> textures;
    Lines sprite_lumps;  // in the order of the WAD
    std::set<std::string> sprites;

    explicit Extraction(const Path& folder) {
        for (const Path& file : ListFiles(folder / "flats")) flats.push_back(ToUpper(file.stem().string()));
        for (const Path& file : ListFiles(folder / "textures", "*.txt")) ReadTextures(file);
        // True only between the heading [sprites] and the next heading, whatever that is.
        bool in_sprites = false;
        for (const std::string& line : ReadLines(folder / "wadinfo.txt")) {
            if (line.starts_with('[')) {
                in_sprites = line == "[sprites]";
            } else if (in_sprites && !line.empty() && !line.starts_with('#')) {
                sprite_lumps.emplace_back(SplitWords(line)[0]);
                // The first four characters of a lump name are its sprite; the set keeps each
                // sprite once, however many lumps it has.
                sprites.insert(line.substr(0, 4));
            }
        }
    }

    // A list file that asks for all of it.
    std::string List() const {
        std::string list = "[FLATS]\n" + JoinLines(flats) + "[TEXTURES]\n";
        for (const ExtractedTexture& texture : textures) AppendLine(list, texture.name);
        return list + "[SPRITES]\n" + JoinLines({sprites.begin(), sprites.end()});
    }

private:
    // A line "name width height" begins a texture, and each "* name x y" below adds a patch to the
    // latest one, so a patch line must not come first. Textures of all the files end up in one
    // list.
    void ReadTextures(const Path& file) {
        for (const std::string& line : ReadLines(file)) {
            const std::vector<std::string_view> words = SplitWords(line);
            if (words.empty() || line.starts_with(';')) continue;
            if (words[0] == "*") {
                textures.back().patches.push_back({std::string(words[1]), RequireInt(words[2]), RequireInt(words[3])});
            } else {
                textures.push_back({std::string(words[0]), RequireInt(words[1]), RequireInt(words[2])});
            }
        }
    }
};

}  // namespace df::vostran

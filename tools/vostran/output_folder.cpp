/*
 * Writes converted files into one folder, each through a replacement that takes effect only at
 * Commit.
 */
#include "tools/vostran/output_folder.h"

#include "common/base/files.h"

namespace df::vostran {

OutputFolder::OutputFolder(Path folder, std::ostream& console) : folder_(std::move(folder)), console_(console) {
    for (const Path& file : ListFiles(folder_)) names_.insert(file.filename().string());
}

void OutputFolder::Write(const std::string& name, ByteView content, const Messages& messages) {
    try {
        // When a name differs only in case from one in the set, insert yields the old spelling, so
        // WALL.BM replaces wall.bm and no second file appears beside it.
        FileReplacement file(folder_ / *names_.insert(name).first, Flush::kNo);
        console_ << messages.writing;
        file.Write(content);
        file.Commit();
    } catch (const EFCreateError&) {
        console_ << messages.cannot_create;
        throw;
    } catch (const Error&) {
        console_ << "Error: Write fault file: " << name << '\n';
        throw;
    }
}

}  // namespace df::vostran

#pragma once

#include <string>
#include <string_view>

#include "common/base/bytes.h"
#include "common/base/error.h"
#include "common/base/paths.h"
#include "common/base/text.h"

// Reading and writing whole files. Paths are taken as they are: see ResolveNoCase.
namespace df {

// "Cannot open file %s"
class EFOpenError : public Error {
public:
    explicit EFOpenError(const Path& path) : Error("Cannot open file " + path.string()) {}
};

// "Cannot create file %s"
class EFCreateError : public Error {
public:
    explicit EFCreateError(const Path& path) : Error("Cannot create file " + path.string()) {}
};

Bytes ReadFile(const Path& path);
std::string ReadTextFile(const Path& path);
Lines ReadLines(const Path& path);

// The content of a file without a copy of it, for containers of which only a little is looked at.
class MappedFile {
public:
    explicit MappedFile(const Path& path);
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    ~MappedFile();

    ByteView View() const { return data_; }

private:
    ByteView data_;
};

// Output that can simply be made again need not wait for the disk.
enum class Flush { kToDisk, kNo };

// A new content for a file, written aside. Until Commit succeeds the old file is whole, and without Commit nothing
// is left behind. To replace several files together, Finish them all before the first Commit.
class FileReplacement {
public:
    explicit FileReplacement(const Path& path, Flush flush = Flush::kToDisk);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    void Write(ByteView bytes);
    void Write(std::string_view text) { Write(AsBytes(text)); }
    void Finish();
    void Commit();

private:
    [[noreturn]] void ThrowWriteError() const;

    Path target_;
    Path aside_;
    Flush flush_;
    int descriptor_ = -1;
};

void ReplaceFile(const Path& path, ByteView content, Flush flush = Flush::kToDisk);
void ReplaceFile(const Path& path, std::string_view content, Flush flush = Flush::kToDisk);

// Whether this is the name of a file that was being written aside when its program was killed.
bool IsUnfinishedFile(const Path& path);

// Creates or replaces the destination. A file copied onto itself stays as it is.
void CopyDataFile(const Path& source, const Path& destination);

// -1 when nothing of that name exists, 0 for a folder.
std::int64_t DataFileSize(const Path& path);

// With the folders above it; throws when it does not exist afterwards.
void CreateFolder(const Path& path);

// A private folder that is removed, with all in it, at the end of its life.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Location() const { return path_; }
    Path operator/(const Path& name) const { return path_ / name; }

private:
    Path path_;
};

}  // namespace df

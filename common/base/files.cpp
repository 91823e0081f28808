/*
 * Reads whole files through read-only memory mappings and writes them by building the new content
 * beside the target, then renaming it over the old file. The read helpers copy what they need out
 * of a short-lived MappedFile. Writing goes through FileReplacement: its constructor creates the
 * file aside, Write fills it, Finish flushes and closes it, and Commit renames it. The file aside
 * lies in the target's own folder because a rename cannot cross file systems.
 */
#include "common/base/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace df {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAsideExtension = ".~new~";
constexpr int kMostFilesAside = 1000;

// Replacing a symbolic link would cut it off from the file that the user means.
Path FollowLink(const Path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    const Path target = fs::canonical(path, error);
    // A link whose target is missing cannot be resolved, so the path is then used as given.
    return error ? path : target;
}

// A rename lasts only once its folder is on the disk. Not every file system can do this, and the content is safe
// anyway.
void FlushFolderOf(const Path& path) {
    const int folder = open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

Bytes ReadFile(const Path& path) {
    return ToBytes(MappedFile(path).View());
}

std::string ReadTextFile(const Path& path) {
    return std::string(AsText(MappedFile(path).View()));
}

Lines ReadLines(const Path& path) {
    return SplitLines(AsText(MappedFile(path).View()));
}

MappedFile::MappedFile(const Path& path) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path names a pipe; the S_ISREG
    // test below then refuses it.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) throw EFOpenError(path);
    struct stat status {};
    void* address = MAP_FAILED;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        // mmap refuses a length of zero, so an empty file gets a null address and an empty view.
        // MAP_FAILED is left to mean a real failure or something that is not an ordinary file.
        address = status.st_size == 0 ? nullptr : mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    // The mapping stays valid after its descriptor is closed.
    close(descriptor);
    if (address == MAP_FAILED) throw EFOpenError(path);
    data_ = {static_cast<const std::uint8_t*>(address), static_cast<std::size_t>(status.st_size)};
}

// The source is left with an empty view, so its destructor does not unmap what now belongs to this
// object.
MappedFile::MappedFile(MappedFile&& other) noexcept : data_(std::exchange(other.data_, {})) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    // The mapping held so far goes to the other object, whose destructor releases it.
    std::swap(data_, other.data_);
    return *this;
}

MappedFile::~MappedFile() {
    if (!data_.empty()) munmap(const_cast<std::uint8_t*>(data_.data()), data_.size());
}

FileReplacement::FileReplacement(const Path& path, Flush flush) : target_(FollowLink(path)), flush_(flush) {
    struct stat old {};
    const bool exists = stat(target_.c_str(), &old) == 0;
    // A rename needs write permission on the folder only, so without the access test a read-only
    // file would be replaced too.
    if (exists && (!S_ISREG(old.st_mode) || access(target_.c_str(), W_OK) != 0)) throw EFCreateError(path);

    for (int attempt = 0; descriptor_ < 0; ++attempt) {
        const std::string name = "." + std::to_string(getpid()) + "-" + std::to_string(attempt);
        aside_ = target_.parent_path() / (name + std::string(kAsideExtension));
        // O_EXCL makes sure that the name was free. Process 4711 tries .4711-0.~new~ first and
        // .4711-1.~new~ next; any error other than a taken name ends the search at once.
        descriptor_ = open(aside_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && (errno != EEXIST || attempt == kMostFilesAside)) throw EFCreateError(path);
    }
    // The mode given to open is reduced by the umask, so the old file's permissions are set
    // explicitly.
    if (exists) fchmod(descriptor_, old.st_mode & ACCESSPERMS);
}

FileReplacement::~FileReplacement() {
    // Finish resets descriptor_ and Commit clears aside_, so after a successful Commit nothing is
    // left to do here. In any earlier state the file aside is discarded.
    if (descriptor_ >= 0) close(descriptor_);
    if (!aside_.empty()) unlink(aside_.c_str());
}

void FileReplacement::Write(ByteView bytes) {
    while (!bytes.empty()) {
        // write may take only part of the bytes, or be interrupted by a signal before it takes
        // any; the loop goes on with the rest.
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) ThrowWriteError();
        if (written > 0) bytes = bytes.subspan(written);
    }
}

void FileReplacement::Finish() {
    // Makes a second call harmless, so Commit can follow an explicit Finish.
    if (descriptor_ < 0) return;
    if (flush_ == Flush::kToDisk && fsync(descriptor_) != 0) ThrowWriteError();
    // The member is reset before the result is looked at, so the destructor does not close the
    // same number again after a failure.
    if (close(std::exchange(descriptor_, -1)) != 0) ThrowWriteError();
}

void FileReplacement::Commit() {
    Finish();
    if (rename(aside_.c_str(), target_.c_str()) != 0) ThrowWriteError();
    aside_.clear();
    if (flush_ == Flush::kToDisk) FlushFolderOf(target_);
}

void FileReplacement::ThrowWriteError() const {
    const std::string reason = std::strerror(errno);
    throw Error("Cannot write file " + target_.string() + " (" + reason + ")");
}

void ReplaceFile(const Path& path, ByteView content, Flush flush) {
    FileReplacement file(path, flush);
    file.Write(content);
    file.Commit();
}

void ReplaceFile(const Path& path, std::string_view content, Flush flush) {
    ReplaceFile(path, AsBytes(content), flush);
}

bool IsUnfinishedFile(const Path& path) {
    return HasExtension(path, kAsideExtension);
}

void CopyDataFile(const Path& source, const Path& destination) {
    // Opened first, so that a missing source throws before the destination is touched.
    const MappedFile content(source);
    if (!IsSameFile(source, destination)) ReplaceFile(fs::absolute(destination), content.View());
}

std::int64_t DataFileSize(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return -1;
    return S_ISDIR(status.st_mode) ? 0 : status.st_size;
}

void CreateFolder(const Path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Only the outcome counts: the error of the creation is overwritten, and a folder that already
    // existed is a success.
    if (!fs::is_directory(path, error)) throw Error("Cannot create directory " + path.string());
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X characters in place, so afterwards the string holds the real name.
    std::string name = fs::temp_directory_path() / "kelvor-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw Error("Cannot create directory " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code error;
    // The form with an error code reports a failed removal without throwing, which a destructor
    // must not do.
    fs::remove_all(path_, error);
}

}  // namespace df

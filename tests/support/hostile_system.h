#pragma once

#include <sys/resource.h>

#include <string>

#include "common/base/paths.h"

// Conditions under which a save goes wrong. Each holds for the life of its object.
namespace df {

// No file can grow beyond that many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0);
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit before_{};
};

// Nothing can be created, renamed or removed in the folder, even when the tests run as root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(Path folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

private:
    Path folder_;
};

// The C library writes and reads numbers with a decimal comma.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    ~DecimalCommaLocale();

private:
    std::string before_;
};

// The desktop's opener is a script in the folder, first on the search path, that records the number and the first
// of its arguments in "xdg-open.got" beside it and then ends with the status: 0 when a program took the file, 3 when
// the desktop has none for its kind.
class DesktopOpener {
public:
    DesktopOpener(Path folder, int status);
    DesktopOpener(const DesktopOpener&) = delete;
    ~DesktopOpener();

    Path Record() const { return folder_ / "xdg-open.got"; }

private:
    Path folder_;
    std::string search_path_;
};

}  // namespace df

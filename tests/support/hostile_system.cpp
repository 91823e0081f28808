/*
 * Brings about failures on purpose: each constructor changes a setting of the process or a folder,
 * and the destructor restores the limit, the permission, the locale or the search path. Most of
 * these belong to the whole process, so nested objects of one kind must end in reverse order.
 */
#include "tests/support/hostile_system.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>

#include "common/base/files.h"
#include "tests/support/process.h"

namespace df {
namespace {

namespace fs = std::filesystem;

// Root ignores permissions through a capability, which a thread can put down and take up again.
void SetPermissionOverride(bool enabled) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, sets);
    // Without the capability the bit is zero, and both branches leave the effective set as it was.
    const unsigned bit = sets[0].permitted & (1U << CAP_DAC_OVERRIDE);
    sets[0].effective = enabled ? sets[0].effective | bit : sets[0].effective & ~bit;
    syscall(SYS_capset, &header, sets);
}

}  // namespace

FullDisk::FullDisk(rlim_t room) {
    // The default action of this signal ends the process. Once it is ignored, a write past the
    // limit fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays, or an ordinary user could not raise the soft one again.
    const rlimit limit{.rlim_cur = room, .rlim_max = before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

ReadOnlyFolder::ReadOnlyFolder(Path folder) : folder_(std::move(folder)) {
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    SetPermissionOverride(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    SetPermissionOverride(true);
    std::error_code error;
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add, error);
}

// The locale is compiled on the spot, since few machines have it installed.
DecimalCommaLocale::DecimalCommaLocale() : before_(std::setlocale(LC_NUMERIC, nullptr)) {
    const TemporaryFolder folder;
    RunProcess({"localedef", "-i", "de_DE", "-f", "ISO-8859-1", folder / "comma"});
    setenv("LOCPATH", folder.Location().c_str(), 1);
    std::setlocale(LC_NUMERIC, "comma");
    unsetenv("LOCPATH");
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

DecimalCommaLocale::~DecimalCommaLocale() {
    std::setlocale(LC_NUMERIC, before_.c_str());
}

DesktopOpener::DesktopOpener(Path folder, int status) : folder_(std::move(folder)), search_path_(getenv("PATH")) {
    CreateFolder(folder_);
    const Path script = folder_ / "xdg-open";
    // The record gets its final name by a rename, so a reader never meets half of it. The single
    // argument a.txt gives "1 a.txt".
    ReplaceFile(script, "#!/bin/sh\necho \"$# $1\" >\"$0.new\" && mv \"$0.new\" \"$0.got\"\nexit " +
                            std::to_string(status) + "\n");
    fs::permissions(script, fs::perms::owner_all);
    setenv("PATH", (folder_.string() + ':' + search_path_).c_str(), 1);
}

DesktopOpener::~DesktopOpener() {
    setenv("PATH", search_path_.c_str(), 1);
}

}  // namespace df

/*
 * Starts a program with its output and errors sent into one pipe, reads that to the end and then
 * collects the exit status and peak memory.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/base/error.h"

namespace df {

ProcessResult RunProcess(const std::vector<std::string>& command, const Path& working_folder) {
    // The extra element stays null and ends the argument list.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = const_cast<char*>(command[i].c_str());

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw Error("Cannot create a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Until the parent's own write end is closed, read could not report the end of the output.
    close(output[1]);

    ProcessResult result;
    char buffer[4096];
    for (ssize_t size = 0; (size = read(output[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, size);
    close(output[0]);
    if (failure != 0) throw Error("Cannot start " + command[0]);

    int status = 0;
    rusage usage{};
    // Waiting comes after reading, since a child that fills the pipe blocks until someone reads.
    wait4(child, &status, 0, &usage);
    // Exit status 3 gives 3, and death by signal 9 gives -9.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    result.peak_kilobytes = usage.ru_maxrss;
    return result;
}

}  // namespace df

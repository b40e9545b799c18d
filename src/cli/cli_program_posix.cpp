/*
 * Starts the program with posix_spawn, waits for it to end and returns its exit status and what it
 * printed. Arguments and environment are built as strings that runProgram owns, and the arrays
 * handed to the system merely point into them. Output goes to files in a temporary folder instead
 * of pipes, so the program cannot stall on a full pipe and everything can be read after it has
 * ended.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "cli/cli_program.h"
#include "platform/text.h"
#include "testing/temp_folder.h"

extern char** environ;

namespace yolt::cli {
namespace {

std::string programPath() {
    // The link leads to the running test program itself, so the result is an absolute path and
    // holds in whatever folder the program is started.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / YOLT_CLI_NAME).string();
}

// An inherited variable named in the changes is dropped first and added again only if it has a
// value. So a set variable does not appear twice, and a removal is simply the drop.
std::vector<std::string> environmentWith(const std::vector<EnvironmentChange>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool changed = false;
        for (const auto& change : changes) {
            changed = changed || change.first == name;
        }
        if (!changed) {
            entries.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            entries.push_back(name + "=" + *value);
        }
    }
    return entries;
}

// The pointers are good only while `texts` lives and is not changed. The null at the end is how
// the system finds the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProgramRun runProgram(const std::vector<std::u16string>& arguments,
                      const std::vector<EnvironmentChange>& environment,
                      const std::u16string& workingFolder) {
    const TempFolder capture;
    const std::string out = toUtf8(capture.path(u"out"));
    const std::string err = toUtf8(capture.path(u"err"));
    std::vector<std::string> argv = {programPath()};
    for (const std::u16string& argument : arguments) {
        argv.push_back(toUtf8(argument));
    }
    std::vector<std::string> envp = environmentWith(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its input gets the end of file at once instead of waiting for the
    // terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string folder = toUtf8(workingFolder);
    if (!folder.empty()) {
        // The actions run in the order they were added, so the output files are open before the
        // folder changes.
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    pid_t child = 0;
    ProgramRun run;
    // The arrays from pointersTo are temporaries that last until the end of this whole expression,
    // long enough for the call. If the start fails, the status stays -1.
    if (posix_spawn(&child, argv[0].c_str(), &actions, nullptr, pointersTo(argv).data(),
                    pointersTo(envp).data()) == 0) {
        int status = 0;
        waitpid(child, &status, 0);
        // A program ended by a signal has no exit status of its own, so it gives -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = capture.read(u"out");
    run.err = capture.read(u"err");
    return run;
}

}  // namespace yolt::cli

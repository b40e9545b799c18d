/*
 * Starts a program with fork and execve, and signals and reaps it by its process id. start
 * prepares the arguments, environment and paths before the fork; the child then only redirects its
 * streams, changes folder, sets limits and replaces itself. A setup step that fails in the child
 * shows up as exit status 127 from wait, not as a failed start. Once wait has stored a status the
 * process id is no longer used.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/child_process.h"
#include "platform/text.h"

extern char** environ;

namespace yolt {
namespace {

// Inherited entries named in the changes are dropped first and the new values appended, so a
// variable that is set doesn't appear twice beside its old value. A change without a value is just
// the dropping.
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

// The pointers lead into the strings themselves, so `texts` must outlive them and stay unchanged.
// The null at the end is how execve finds where the list stops.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Only calls that are safe between fork and exec.
[[noreturn]] void becomeProgram(const std::string& out, const std::string& err,
                                const std::string& folder, const ChildOptions& options, char** argv,
                                char** envp) {
    const int input = open("/dev/null", O_RDONLY);
    const int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int error = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (input < 0 || output < 0 || error < 0 || dup2(input, STDIN_FILENO) < 0 ||
        dup2(output, STDOUT_FILENO) < 0 || dup2(error, STDERR_FILENO) < 0) {
        // _exit rather than exit: the child holds a copy of the parent's unwritten stream buffers
        // and exit handlers, which must not run twice.
        _exit(127);
    }
    // After the output files are opened, so their relative paths count from the parent's folder. A
    // relative program path counts from the new one.
    if (!folder.empty() && chdir(folder.c_str()) != 0) {
        _exit(127);
    }
    if (options.fileSizeLimit) {
        // Soft and hard limit alike, so the program can't raise it again without privileges. Both
        // the limit and the ignored signal outlast execve.
        const rlimit limit{*options.fileSizeLimit, *options.fileSizeLimit};
        // A write beyond the limit then fails with EFBIG instead of ending the program.
        signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(127);
        }
    }
    if (options.memoryLimit) {
        const rlimit limit{*options.memoryLimit, *options.memoryLimit};
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            _exit(127);
        }
    }
    execve(argv[0], argv, envp);
    // Reached only if execve failed, for example because the program doesn't exist.
    _exit(127);
}

std::string orNull(const std::u16string& path) {
    return path.empty() ? "/dev/null" : toUtf8(path);
}

}  // namespace

std::optional<ChildProcess> ChildProcess::start(const std::u16string& program,
                                                const std::vector<std::u16string>& arguments,
                                                const ChildOptions& options) {
    // By custom the first argument is the program itself; becomeProgram also executes it from
    // here. execve doesn't search PATH, so it must be a path.
    std::vector<std::string> argv = {toUtf8(program)};
    for (const std::u16string& argument : arguments) {
        argv.push_back(toUtf8(argument));
    }
    std::vector<std::string> envp = environmentWith(options.environment);
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> envpPointers = pointersTo(envp);
    const std::string out = orNull(options.outputFile);
    const std::string err = orNull(options.errorFile);
    const std::string folder = toUtf8(options.workingFolder);
    // The strings and pointer lists above are finished by now because allocating in the child
    // could deadlock on a lock that another thread held at the fork.
    const pid_t child = fork();
    if (child < 0) {
        return std::nullopt;
    }
    if (child == 0) {
        becomeProgram(out, err, folder, options, argvPointers.data(), envpPointers.data());
    }
    return ChildProcess(child);
}

ChildProcess::~ChildProcess() {
    // A child nobody waited for is killed and reaped, so it neither runs on nor stays behind as a
    // zombie. A moved-from object has handle -1 and does nothing.
    if (handle_ >= 0 && !status_) {
        send(Signal::Kill);
        wait();
    }
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), status_(other.status_) {}

bool ChildProcess::send(Signal signal) {
    // After the child is reaped its id may belong to another process, and kill with -1 would
    // signal every process it may reach.
    if (handle_ < 0 || status_) {
        return false;
    }
    int number = SIGKILL;
    switch (signal) {
        case Signal::Interrupt:
            number = SIGINT;
            break;
        case Signal::Terminate:
            number = SIGTERM;
            break;
        case Signal::HangUp:
            number = SIGHUP;
            break;
        case Signal::Kill:
            break;
    }
    return kill(static_cast<pid_t>(handle_), number) == 0;
}

int ChildProcess::wait() {
    // Asked of the system once: the child is gone after the first waitpid, so later calls return
    // the stored status.
    if (!status_) {
        int status = 0;
        // A signal handled in this process can break off the wait; it is then taken up again.
        while (waitpid(static_cast<pid_t>(handle_), &status, 0) < 0 && errno == EINTR) {
        }
        // Exit status 3 gives 3; a child ended by SIGKILL, number 9, gives 137.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *status_;
}

}  // namespace yolt

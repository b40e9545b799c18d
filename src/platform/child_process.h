// Other programs, started, signalled and waited for: the tests run the built programs this way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace yolt {

// A variable to set (a value) or to remove (nullopt) in the program's environment.
using EnvironmentChange = std::pair<std::string, std::optional<std::string>>;

struct ChildOptions {
    std::vector<EnvironmentChange> environment;
    std::u16string workingFolder;  // empty: this process's own
    std::u16string outputFile;     // standard output goes here; empty: nowhere
    std::u16string errorFile;      // standard error goes here; empty: nowhere
    // Linux: files the program writes cannot grow beyond this many bytes (the write fails).
    std::optional<std::uint64_t> fileSizeLimit;
    // Linux: the program cannot take more memory than this many bytes of address space.
    std::optional<std::uint64_t> memoryLimit;
};

enum class Signal { Interrupt, Terminate, HangUp, Kill };

class ChildProcess {
  public:
    static std::optional<ChildProcess> start(const std::u16string& program,
                                             const std::vector<std::u16string>& arguments,
                                             const ChildOptions& options = {});
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Sends the signal; on Windows only Kill is known (the process is terminated).
    bool send(Signal signal);
    // Waits for the end: the exit status, or 128 + the number of the signal that ended it.
    int wait();

  private:
    explicit ChildProcess(std::intptr_t handle) : handle_(handle) {}
    std::intptr_t handle_ = -1;  // a process id on Linux, a HANDLE on Windows
    std::optional<int> status_;
};

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program to its end and captures what it printed.
ProgramRun runProgram(const std::u16string& program, const std::vector<std::u16string>& arguments,
                      const std::vector<EnvironmentChange>& environment = {},
                      const std::u16string& workingFolder = {});

}  // namespace yolt

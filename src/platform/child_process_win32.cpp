/*
 * Runs another program through CreateProcessW and keeps its process handle for as long as the
 * object lives. Starting turns the arguments into one command line, merges the environment changes
 * into a copy of this process's variables, and opens files or NUL as the child's standard streams.
 * Afterwards status_ decides what may still happen: while it is empty the child can be killed or
 * waited for, and once a wait has filled it the exit status is answered from there.
 */
#include <windows.h>

#include <map>

#include "platform/child_process.h"
#include "platform/text.h"
#include "platform/wide.h"

namespace yolt {
namespace {

// Quoted so that CommandLineToArgvW (and the runtime's own splitting) gives the argument back.
std::u16string quoted(const std::u16string& argument) {
    // An empty argument needs its quotes, or it would vanish between two spaces.
    if (!argument.empty() && argument.find_first_of(u" \t\"") == std::u16string::npos) {
        return argument;
    }
    std::u16string result = u"\"";
    std::size_t backslashes = 0;
    for (const char16_t unit : argument) {
        if (unit == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote. In a\"b c the one backslash becomes three,
        // which read back as one backslash and a literal quote; in C:\a b it stays one.
        result.append(unit == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        result += unit;
    }
    result.append(backslashes * 2, u'\\');
    return result + u"\"";
}

std::u16string environmentBlock(const std::vector<EnvironmentChange>& changes) {
    std::map<std::u16string, std::u16string> variables;
    wchar_t* strings = GetEnvironmentStringsW();
    // The entries lie back to back, each ending in a zero, and an empty entry ends them.
    for (const wchar_t* entry = strings; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::u16string text = fromWide(entry);
        // The search skips the first unit because Windows keeps entries such as "=C:=C:\dir",
        // whose name itself starts with an equals sign.
        const std::size_t equals = text.find(u'=', 1);
        variables[text.substr(0, equals)] =
            equals == std::u16string::npos ? u"" : text.substr(equals + 1);
    }
    FreeEnvironmentStringsW(strings);
    for (const auto& [name, value] : changes) {
        if (value) {
            variables[toUtf16(name)] = toUtf16(*value);
        } else {
            variables.erase(toUtf16(name));
        }
    }
    std::u16string block;
    for (const auto& [name, value] : variables) {
        block += name + u"=" + value + u'\0';
    }
    return block + u'\0';
}

HANDLE inheritable(const std::u16string& path, DWORD access, DWORD disposition) {
    SECURITY_ATTRIBUTES security{sizeof(security), nullptr, TRUE};
    return CreateFileW(wide(path.empty() ? u"NUL" : path), access,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &security, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::optional<ChildProcess> ChildProcess::start(const std::u16string& program,
                                                const std::vector<std::u16string>& arguments,
                                                const ChildOptions& options) {
    std::u16string commandLine = quoted(program);
    for (const std::u16string& argument : arguments) {
        commandLine += u" " + quoted(argument);
    }
    std::u16string block = environmentBlock(options.environment);
    // The child never shares this process's input: reading from NUL gives end of file at once.
    const HANDLE input = inheritable(u"", GENERIC_READ, OPEN_EXISTING);
    const HANDLE out = inheritable(options.outputFile, GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = inheritable(options.errorFile, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer.
    const bool started =
        CreateProcessW(wide(program), wide(commandLine.data()), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, block.data(),
                       options.workingFolder.empty() ? nullptr : wide(options.workingFolder),
                       &startup, &process) != 0;
    // The child has inherited its own copies, so these are closed whether or not it started.
    CloseHandle(input);
    CloseHandle(out);
    CloseHandle(err);
    if (!started) {
        return std::nullopt;
    }
    CloseHandle(process.hThread);
    return ChildProcess(reinterpret_cast<std::intptr_t>(process.hProcess));
}

ChildProcess::~ChildProcess() {
    if (handle_ != -1) {
        // Termination is only requested by the kill, so the wait follows before the handle is
        // closed.
        if (!status_) {
            send(Signal::Kill);
            wait();
        }
        CloseHandle(reinterpret_cast<HANDLE>(handle_));
    }
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), status_(other.status_) {}

bool ChildProcess::send(Signal signal) {
    if (handle_ == -1 || status_ || signal != Signal::Kill) {
        return false;
    }
    // The exit code becomes 137, as shells report a process ended by signal 9.
    return TerminateProcess(reinterpret_cast<HANDLE>(handle_), 128 + 9) != 0;
}

int ChildProcess::wait() {
    if (!status_) {
        const HANDLE process = reinterpret_cast<HANDLE>(handle_);
        WaitForSingleObject(process, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process, &status);
        status_ = static_cast<int>(status);
    }
    return *status_;
}

}  // namespace yolt

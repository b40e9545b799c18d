/*
 * Starts the program with CreateProcessW, waits for it to end and returns its exit status and what
 * it printed. Windows takes one command line and one block of variables instead of lists, so both
 * are first packed into that form. The standard handles lead to files in a temporary folder, which
 * are read back once the program has ended and this side has closed its own handles.
 */
#include <windows.h>

#include <map>

#include "cli/cli_program.h"
#include "platform/text.h"
#include "platform/wide.h"
#include "testing/temp_folder.h"

namespace yolt::cli {
namespace {

std::u16string programPath() {
    wchar_t buffer[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    std::u16string path = fromWide(buffer, length);
    // Keeps the folder with its last backslash and puts the program's name in place of the test's.
    return path.substr(0, path.find_last_of(u'\\') + 1) + toUtf16(YOLT_CLI_NAME);
}

// Quoted so that CommandLineToArgvW (and the runtime's own splitting) gives the argument back.
std::u16string quoted(const std::u16string& argument) {
    // An empty argument needs quotes or it would vanish from the command line, and one with blanks
    // would be split. Others go as they are: their backslashes stand before no quote and so mean
    // themselves.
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
        // Backslashes are special only in front of a quote. There they are doubled, and one more
        // escapes the quote: a single backslash before a quote becomes three. Before other
        // characters the held-back ones go out unchanged.
        result.append(unit == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        result += unit;
    }
    // These stand before the closing quote and would otherwise escape it: `C:\my dir\` becomes
    // `"C:\my dir\\"`.
    result.append(backslashes * 2, u'\\');
    return result + u"\"";
}

std::u16string environmentBlock(const std::vector<EnvironmentChange>& changes) {
    std::map<std::u16string, std::u16string> variables;
    wchar_t* strings = GetEnvironmentStringsW();
    // The entries lie one after the other, each with its own null, and an empty one ends the list.
    for (const wchar_t* entry = strings; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::u16string text = fromWide(entry);
        // Windows keeps the current folder of each drive in entries whose names begin with `=`,
        // such as `=C:=C:\work`. Searching from the second character finds the separator there,
        // not the name's own sign.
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
    // One more null after that of the last entry ends the block.
    return block + u'\0';
}

HANDLE inheritable(const std::u16string& path, DWORD access, DWORD disposition) {
    // The TRUE makes the handle inheritable; without it the child could not use the handles named
    // in its startup data.
    SECURITY_ATTRIBUTES security{sizeof(security), nullptr, TRUE};
    return CreateFileW(wide(path), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &security,
                       disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProgramRun runProgram(const std::vector<std::u16string>& arguments,
                      const std::vector<EnvironmentChange>& environment,
                      const std::u16string& workingFolder) {
    const TempFolder capture;
    const std::u16string program = programPath();
    std::u16string commandLine = quoted(program);
    for (const std::u16string& argument : arguments) {
        commandLine += u" " + quoted(argument);
    }
    std::u16string block = environmentBlock(environment);

    // Reading from NUL gives the end of the input at once, so the program never waits for a
    // console.
    const HANDLE input = inheritable(u"NUL", GENERIC_READ, OPEN_EXISTING);
    const HANDLE out = inheritable(capture.path(u"out"), GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = inheritable(capture.path(u"err"), GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // Without this flag the three handles below are ignored.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    ProgramRun run;
    // CreateProcessW may write into the command line, so it gets the string's own buffer. TRUE
    // lets the child inherit the handles, and CREATE_UNICODE_ENVIRONMENT is needed because the
    // block is UTF-16 and would otherwise be read as ANSI text. If the start fails, the status
    // stays -1.
    if (CreateProcessW(wide(program), wide(commandLine.data()), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW, block.data(),
                       workingFolder.empty() ? nullptr : wide(workingFolder), &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process.hProcess, &status);
        run.status = static_cast<int>(status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(input);
    CloseHandle(out);
    CloseHandle(err);
    run.out = capture.read(u"out");
    run.err = capture.read(u"err");
    return run;
}

}  // namespace yolt::cli

#include "store/program_files.h"

#include <algorithm>

#include "platform/path_separator.h"

namespace yolt {
namespace {

std::size_t nameStart(std::u16string_view path) {
    const std::size_t separator = path.find_last_of(kPathSeparators);
    return separator == std::u16string_view::npos ? 0 : separator + 1;
}

}  // namespace

ProgramFiles deriveProgramFiles(std::u16string_view programPath) {
    const std::size_t extension = std::min<std::size_t>(4, programPath.size());
    return programFilesAt(programPath.substr(0, programPath.size() - extension));
}

ProgramFiles programFilesAt(std::u16string_view basePath) {
    const std::u16string base(basePath);
    return {
        base,           base + u".ini", base + u".log.ini", base + u".err.ini", base + u".und.ini",
        base + u".lock"};
}

std::u16string programFolder(const ProgramFiles& files) {
    const std::size_t start = nameStart(files.basePath);
    return start == 0 ? u"." : files.basePath.substr(0, start);
}

std::vector<std::u16string> programFileNames(const ProgramFiles& files) {
    std::vector<std::u16string> names;
    for (const std::u16string* path :
         {&files.settings, &files.renameLog, &files.errorLog, &files.undoScratch, &files.lock}) {
        names.push_back(path->substr(nameStart(*path)));
    }
    return names;
}

}  // namespace yolt

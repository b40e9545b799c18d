// The program's own files (its INI files, its lock, and the scratch files it writes beside them,
// all named after its base path, and every file in its history of runs): a run never renames
// them, nor renames anything onto them, and an undo refuses a log record that names one. A user's
// file is never one of them, whatever it looks like, unless it has one of their names in their
// folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "store/program_files.h"

namespace yolt {

class Disk;

class OwnFiles {
  public:
    OwnFiles() = default;  // none
    OwnFiles(const ProgramFiles& files, Disk& disk);

    // Whether `name` is the name of one of them (letter case aside on Windows): a cheap first look.
    bool isOwnName(std::u16string_view name) const;
    // Whether the folder, known by its identity where it has one, is the one that holds them.
    bool isOwnFolder(const std::optional<FolderIdentity>& identity,
                     const std::u16string& folder) const;
    // Whether the folder that holds them is `folder` or lies under it, by their paths: renaming
    // such a folder would take them away from the run.
    bool liesIn(std::u16string_view folder) const;
    // Whether the file at `path` is one of them.
    bool holds(const std::u16string& path, Disk& disk) const;

  private:
    bool known_ = false;
    std::optional<FolderIdentity> folder_;
    std::u16string folderPath_;
    std::vector<std::u16string> names_;  // name identities
    std::u16string historyName_;         // the history folder's name, and the folder
    std::optional<FolderIdentity> history_;
    std::u16string historyPath_;
};

}  // namespace yolt

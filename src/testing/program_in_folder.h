// Test helper: makes the program's four files live in a test's folder, as if the program were
// folder/yolt.exe, and forgets them and the argument paths again when it goes.
#pragma once

#include "testing/temp_folder.h"

namespace yolt {

class ProgramInFolder {
  public:
    explicit ProgramInFolder(const TempFolder& folder);
    ~ProgramInFolder();
    ProgramInFolder(const ProgramInFolder&) = delete;
    ProgramInFolder& operator=(const ProgramInFolder&) = delete;
};

}  // namespace yolt

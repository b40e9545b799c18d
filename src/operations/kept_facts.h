// The facts of files read once and kept, for a caller that plans many times over one listing (the
// live preview): a keystroke plans again without reading any file again.
#pragma once

#include <string>
#include <unordered_map>

#include "batch/rename_plan.h"
#include "engine/file_facts.h"

namespace yolt::operations {

// Not to be shared between threads: one planner keeps it.
class KeptFacts {
  public:
    // Reads with `read` when given, else the files' own times (facts/file_facts_reader.h).
    explicit KeptFacts(FactsReader read = {});

    // The facts `needs` asks for: those kept, and the others read now and kept.
    FileFacts facts(const std::u16string& path, const FactNeeds& needs);
    // A reader for a run request (RunRequest::readFacts) that reads through this; it refers to
    // this object, which must outlive it.
    FactsReader reader();
    // The files may have changed: nothing kept holds any more.
    void clear() { kept_.clear(); }

  private:
    struct Kept {
        FileFacts facts;
        FactNeeds read;  // the times read so far, present or not
    };
    FactsReader read_;
    std::unordered_map<std::u16string, Kept> kept_;
};

}  // namespace yolt::operations

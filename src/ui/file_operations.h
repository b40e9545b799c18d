// The operations the dialog makes on the user's files: a run and an undo, through the operations
// layer.
#pragma once

#include <functional>

#include "operations/renaming.h"

namespace yolt {

operations::Report runOperation(const RunRequest& request);
operations::Report undoOperation(const UndoRequest& request);

// While one is set, each call goes to it instead (tests see the requests the dialog makes, and
// report progress as the operation does). Returns the one it replaces.
using RunCall = std::function<operations::Report(const RunRequest&)>;
using UndoCall = std::function<operations::Report(const UndoRequest&)>;
RunCall setRunCall(RunCall call);
UndoCall setUndoCall(UndoCall call);

}  // namespace yolt

/*
 * Hands runs and undos to the operations layer, or to a replacement while one is set.
 */
#include "ui/file_operations.h"

#include <utility>

namespace yolt {
namespace {
RunCall theRunCall;
UndoCall theUndoCall;
}  // namespace

operations::Report runOperation(const RunRequest& request) {
    return theRunCall ? theRunCall(request) : operations::run(request);
}

operations::Report undoOperation(const UndoRequest& request) {
    return theUndoCall ? theUndoCall(request) : operations::undo(request);
}

RunCall setRunCall(RunCall call) {
    // The caller gets the previous call back to restore later; an empty one brings back the real
    // operation.
    return std::exchange(theRunCall, std::move(call));
}

UndoCall setUndoCall(UndoCall call) {
    return std::exchange(theUndoCall, std::move(call));
}

}  // namespace yolt

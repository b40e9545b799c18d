// What the preview window says, from a preview's report: the cells of its rows and its status
// line, in the dialog's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/run_result.h"
#include "operations/report.h"
#include "ui/run_texts.h"

namespace yolt {

enum class PreviewColumn { OldName, NewName, Reason, Folder };
inline constexpr int kPreviewColumnCount = 4;

std::u16string previewColumnTitle(PreviewColumn column);

// The folder the preview shows the rows' folders from: the one above the deepest folder that holds
// every row, so that each row names at least the folder it is in. "" when they share no folder.
std::u16string previewFolderBase(const std::vector<FileOutcome>& rows);

// Whether the rule leaves the file's name as it was: it is still passed on (and counted) as the
// run passes it on, and the row says "変更なし".
bool keepsItsName(const FileOutcome& outcome);

// A folder that could not be listed has its own name as the old one and no new one. The folder
// is shown from `base` down.
std::u16string previewCell(const FileOutcome& outcome, PreviewColumn column,
                           std::u16string_view base);
// The same into `cell`, whose room is used again: thousands of cells cost no allocation each.
void writePreviewCell(const FileOutcome& outcome, PreviewColumn column, std::u16string_view base,
                      std::u16string& cell);

// How many files the run would rename, how many would fail and how many it leaves alone; or,
// when it would not start, the message it would show and why (for texts that are no rule, what
// is wrong with them, as the command line says it).
std::u16string previewStatus(const operations::Report& report, const RunTexts& texts);

// What an undo (or a redo) did, and what pressing "元に戻す" again does: "" when it renamed
// nothing.
std::u16string undoStatus(const operations::Report& report);

// A plan that an internal error stopped.
std::u16string internalErrorStatus();

}  // namespace yolt

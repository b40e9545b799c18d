/*
 * Turns a finished report into the preview's texts: the status line, the column titles and one
 * cell at a time. previewStatus asks refusalStatus first and goes on to the counts when that
 * returns "", so an empty string is how the two agree that nothing was refused. previewFolderBase
 * looks at all the rows before their cells are written, as its result is the `base` that
 * writePreviewCell cuts from each folder. Messages are put together in UTF-8 and paths are UTF-16,
 * so texts are converted where the two meet. No state is kept between calls.
 */
#include "ui/preview_text.h"

#include "batch/file_list.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "ui/dialog_text.h"
#include "words/reasons.h"

namespace yolt {
namespace {

// The program's messages end with an ideographic space, which a line of status does not need.
std::string withoutFinalSpace(Word message) {
    std::string text(wordText(kDialogLanguage, message));
    constexpr std::string_view kIdeographicSpace = "\u3000";
    if (text.ends_with(kIdeographicSpace)) {
        // The size is in bytes: in UTF-8 this one character takes three.
        text.resize(text.size() - kIdeographicSpace.size());
    }
    return text;
}

std::string count(int number) {
    return say(kDialogLanguage, Word::FileCount, {std::to_string(number)});
}

// Why the run would not start, or would find nothing to rename, from the message it would show;
// "" when it would rename.
std::u16string refusalStatus(const operations::Report& report, const RunTexts& texts) {
    const RunResult& result = report.result;
    if (!report.message) {
        return u"";
    }
    const std::string message = withoutFinalSpace(*report.message);
    // Tested before the message is looked at, so a rule error is told with its detail whichever
    // message comes with it.
    if (result.ruleError) {
        return dialogText(Word::RuleProblemStatus,
                          {message, ruleProblem(kDialogLanguage, *result.ruleError, texts.search,
                                                texts.replace)});
    }
    switch (*report.message) {
        case Word::TooManyFilesMessage:
            // The constant is the first count refused, so the largest one accepted is one less:
            // 4999 for 5000.
            return dialogText(Word::UpToStatus,
                              {message, count(static_cast<int>(kFirstRefusedFileCount) - 1)});
        case Word::NothingFoundMessage:
            return dialogText(Word::NotTargetsStatus, {message, count(result.notTarget)});
        default:
            // A message alone is no refusal. Without one, "" sends previewStatus on to the counts.
            return result.refusal != RunResult::Refusal::None ? toUtf16(message) : u"";
    }
}

bool isSeparator(char16_t unit) {
    return kPathSeparators.find(unit) != std::u16string_view::npos;
}

// Whether `path` is `folder` or lies under it.
bool isWithin(std::u16string_view path, std::u16string_view folder) {
    // The order matters: equal sizes are settled before path[folder.size()] is read. `folder` must
    // not be empty, as back() is taken of it; both callers test for that. "Z:\p\files2" is not
    // within "Z:\p\files", because a "2" follows the prefix and not a separator.
    return path.starts_with(folder) &&
           (path.size() == folder.size() || isSeparator(folder.back()) ||
            isSeparator(path[folder.size()]));
}

}  // namespace

std::u16string previewFolderBase(const std::vector<FileOutcome>& rows) {
    if (rows.empty()) {
        return u"";
    }
    std::u16string_view common = folderPart(rows.front().path);
    for (const FileOutcome& row : rows) {
        const std::u16string_view folder = folderPart(row.path);
        // Climbs one folder at a time until the row fits. From "Z:\p\files", a row in
        // "Z:\p\files2" takes it up to "Z:\p", and the base is then "Z:\" itself.
        while (!common.empty() && !isWithin(folder, common)) {
            const std::u16string_view above = folderPart(common);
            // A folder with nothing shorter above it becomes empty, which ends the loop; without
            // this it could turn for ever.
            common = above.size() < common.size() ? above : std::u16string_view();
        }
    }
    const std::u16string_view base = folderPart(common);
    return std::u16string(base.size() < common.size() ? base : std::u16string_view());
}

// The paths are compared exactly, so a change of case alone, abc.jpg to ABC.jpg, is a new name.
bool keepsItsName(const FileOutcome& outcome) {
    return outcome.renamed() && outcome.newPath == outcome.path;
}

std::u16string previewColumnTitle(PreviewColumn column) {
    switch (column) {
        case PreviewColumn::OldName:
            return dialogText(Word::OldNameColumn);
        case PreviewColumn::NewName:
            return dialogText(Word::NewNameColumn);
        case PreviewColumn::Reason:
            return dialogText(Word::ReasonColumn);
        case PreviewColumn::Folder:
            return dialogText(Word::FolderColumn);
    }
    return u"";
}

std::u16string previewCell(const FileOutcome& outcome, PreviewColumn column,
                           std::u16string_view base) {
    std::u16string cell;
    writePreviewCell(outcome, column, base, cell);
    return cell;
}

void writePreviewCell(const FileOutcome& outcome, PreviewColumn column, std::u16string_view base,
                      std::u16string& cell) {
    switch (column) {
        case PreviewColumn::OldName:
            cell.assign(namePart(outcome.path));
            return;
        case PreviewColumn::NewName:
            if (outcome.failure == Failure::UnreadableFolder) {
                cell.clear();
            } else {
                cell.assign(namePart(outcome.newPath));
            }
            return;
        case PreviewColumn::Reason:
            // Asked before renamed(), which is true of an unchanged name too and would leave the
            // cell blank.
            if (keepsItsName(outcome)) {
                cell = dialogText(Word::UnchangedCell);
            } else if (outcome.renamed()) {
                cell.clear();
            } else {
                cell = toUtf16(failureReason(kDialogLanguage, outcome.failure, outcome.system));
            }
            return;
        case PreviewColumn::Folder: {
            std::u16string_view folder = folderPart(outcome.path);
            // With the base "Z:\photos", the folder "Z:\photos\trip\sub" becomes "trip\sub". A
            // folder outside the base is shown whole.
            if (!base.empty() && isWithin(folder, base)) {
                folder.remove_prefix(base.size());
                while (!folder.empty() && isSeparator(folder.front())) {
                    folder.remove_prefix(1);
                }
            }
            cell.assign(folder);
            return;
        }
    }
    cell.clear();
}

std::u16string previewStatus(const operations::Report& report, const RunTexts& texts) {
    std::u16string status = refusalStatus(report, texts);
    if (status.empty()) {
        const RunResult& result = report.result;
        status = dialogText(Word::CountsStatus,
                            {count(result.renamed), count(result.failed), count(result.notTarget)});
    }
    // A negative candidate means there is none to name. The prefix goes before a refusal as well
    // as before the counts.
    if (texts.candidate >= 0) {
        return dialogText(Word::CandidateStatus, {std::to_string(texts.candidate), toUtf8(status)});
    }
    return status;
}

std::u16string undoStatus(const operations::Report& report) {
    const RunResult& result = report.result;
    if (result.renamed == 0) {
        return u"";
    }
    // Any direction but Redo, an unknown one included, is told as an undo.
    const Word said =
        result.direction == UndoDirection::Redo ? Word::RedoneStatus : Word::UndoneStatus;
    return dialogText(said, {count(result.renamed)});
}

std::u16string internalErrorStatus() {
    return toUtf16(withoutFinalSpace(Word::InternalErrorMessage));
}

}  // namespace yolt

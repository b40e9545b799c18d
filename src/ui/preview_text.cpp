#include "ui/preview_text.h"

#include "batch/file_list.h"
#include "platform/path_parts.h"
#include "platform/system_error.h"
#include "store/profile_store.h"
#include "ui/failure_text.h"

namespace yolt {
namespace {

// The program's messages end with an ideographic space, which a line of status does not need.
std::u16string_view withoutFinalSpace(std::u16string_view message) {
    if (message.ends_with(u'\u3000')) {
        message.remove_suffix(1);
    }
    return message;
}

std::u16string count(int number) {
    return decimalName(number) + u" 件";
}

std::u16string_view numberName(RuleNumber number) {
    switch (number) {
        case RuleNumber::Position:
            return u"位置";
        case RuleNumber::RangeStart:
            return u"範囲の始まり";
        case RuleNumber::RangeEnd:
            return u"範囲の終わり";
        case RuleNumber::Length:
            return u"長さ";
        case RuleNumber::Target:
            return u"移動先の位置";
        default:
            return u"数";
    }
}

// Which text is wrong and how. A problem the rule language has gained since is told by its text.
std::u16string ruleProblem(const RuleError& error) {
    const std::u16string text = error.inReplacement ? u"置換後の文字列" : u"検索する文字列";
    const std::u16string number(numberName(error.number));
    const std::u16string character = u"「" + std::u16string(1, error.character) + u"」";
    switch (error.problem) {
        case RuleProblem::EmptyNumber:
            return text + u"に" + number + u"がありません";
        case RuleProblem::NotADigit:
            return text + u"の" + number + u"に数字でない" + character + u"があります";
        case RuleProblem::Zero:
            return text + u"の" + number + u"が 0 です。位置は 1 から数えます";
        case RuleProblem::ForbiddenCharacter:
            return text + u"に、ファイル名に使えない" + character + u"があります";
        default:
            return text + u"を確かめてください";
    }
}

bool isSeparator(char16_t unit) {
    return kPathSeparators.find(unit) != std::u16string_view::npos;
}

// Whether `path` is `folder` or lies under it.
bool isWithin(std::u16string_view path, std::u16string_view folder) {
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
        while (!common.empty() && !isWithin(folder, common)) {
            const std::u16string_view above = folderPart(common);
            common = above.size() < common.size() ? above : std::u16string_view();
        }
    }
    const std::u16string_view base = folderPart(common);
    return std::u16string(base.size() < common.size() ? base : std::u16string_view());
}

bool keepsItsName(const FileOutcome& outcome) {
    return outcome.renamed() && outcome.newPath == outcome.path;
}

std::u16string_view previewColumnTitle(PreviewColumn column) {
    switch (column) {
        case PreviewColumn::OldName:
            return u"元の名前";
        case PreviewColumn::NewName:
            return u"変換後の名前";
        case PreviewColumn::Reason:
            return u"エラー";
        case PreviewColumn::Folder:
            return u"フォルダー";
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
            cell.assign(keepsItsName(outcome) ? kUnchangedCell : failureText(outcome.failure));
            if (outcome.system) {
                cell += u"：" + systemErrorText(outcome.system);
            }
            return;
        case PreviewColumn::Folder: {
            std::u16string_view folder = folderPart(outcome.path);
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

std::u16string previewStatus(const RunResult& result, const RunTexts& texts) {
    std::u16string status;
    if (texts.candidate >= 0) {
        status = u"変換候補 " + decimalName(texts.candidate) + u"：";
    }
    if (result.ruleError) {
        return status +
               std::u16string(withoutFinalSpace(ruleMessageText(result.ruleError->message))) +
               u"（" + ruleProblem(*result.ruleError) + u"）";
    }
    if (result.refusal == RunResult::Refusal::TooManyFiles) {
        return status + std::u16string(withoutFinalSpace(kTooManyFilesMessage)) + u"（" +
               count(static_cast<int>(kFirstRefusedFileCount) - 1) + u"まで）";
    }
    if (result.refusal != RunResult::Refusal::None) {
        return status + std::u16string(withoutFinalSpace(runMessageText(runMessageFor(result))));
    }
    if (result.outcomes.empty()) {
        return status + std::u16string(withoutFinalSpace(kNothingFoundMessage)) + u"（対象外 " +
               count(result.notTarget) + u"）";
    }
    return status + u"変換 " + count(result.renamed) + u"　エラー " + count(result.failed) +
           u"　対象外 " + count(result.notTarget);
}

std::u16string undoStatus(const RunResult& result) {
    if (result.renamed == 0) {
        return u"";
    }
    const bool redone = result.direction == UndoDirection::Redo;
    return (redone ? u"やり直しました " : u"元に戻しました ") + count(result.renamed) +
           (redone ? u"。もう一度押すと元に戻します" : u"。もう一度押すとやり直します");
}

}  // namespace yolt

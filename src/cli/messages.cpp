#include "cli/messages.h"

#include <cstdlib>

#include "cli/display.h"
#include "platform/text.h"

namespace yolt::cli {
namespace {

struct Both {
    std::string_view english;
    std::string_view japanese;
};

Both phraseText(Phrase phrase) {
    switch (phrase) {
        case Phrase::NothingToUndo:
            return {"nothing to undo", "元に戻す変換がありません"};
        case Phrase::NoSuchPath:
            return {"no such file or folder: {1}", "ファイルもフォルダーもありません: {1}"};
        case Phrase::CandidateEmpty:
            return {"candidate {1} is empty", "変換候補 {1} は空です"};
        case Phrase::CannotMakeFolder:
            return {"cannot create the folder for {1}", "{1} のフォルダーを作れません"};
        case Phrase::NoStateFolder:
            return {"no folder for the settings and logs; give one with --base",
                    "設定と記録の置き場所がありません。--base で指定してください"};
        case Phrase::CountNotWritten:
            return {
                "could not finish the rename log {1}; the undo still reverts every file renamed",
                "変換記録 {1} "
                "を最後まで書けませんでした。元に戻せば、変えたファイルはすべて戻ります"};
        case Phrase::RedoNotWritten:
            return {
                "the undo could not write its own record to {1}; run --undo again, once it "
                "can, to finish it",
                "元に戻した記録を {1} に書けませんでした。書けるようになったら、もう一度 --undo "
                "で仕上げてください"};
        case Phrase::LogUnreadable:
            return {"cannot read the rename log {1}", "変換記録 {1} を読めません"};
        case Phrase::HistoryNotWritten:
            return {"could not update the history in {1}", "履歴を {1} に書けませんでした"};
        case Phrase::ExpectedOperands:
            return {"expected SEARCH REPLACEMENT PATH...",
                    "SEARCH REPLACEMENT PATH... を指定してください"};
        case Phrase::SearchTooLong:
            return {"the search text is longer than 259 characters",
                    "検索する文字列が 259 文字を超えます"};
        case Phrase::ReplaceTooLong:
            return {"the replacement text is longer than 259 characters",
                    "置換後の文字列が 259 文字を超えます"};
        case Phrase::BothTextsEmpty:
            return {"the search and replacement texts are both empty",
                    "検索する文字列も置換後の文字列も空です"};
        case Phrase::CandidateNeedsPath:
            return {"--candidate needs at least one PATH",
                    "--candidate には PATH を一つ以上指定してください"};
        case Phrase::TakesNoOperands:
            return {"{1} takes no operands", "{1} には引数を付けられません"};
        case Phrase::UnexpectedArguments:
            return {"unexpected argument: {1}", "思いがけない引数です: {1}"};
        case Phrase::OptionsExclude:
            return {"{1} cannot be used with {2}", "{1} と {2} は一緒に使えません"};
        case Phrase::CandidateRange:
            return {"--candidate takes a number from 0 to 9",
                    "--candidate には 0 から 9 の数を指定してください"};
        case Phrase::NeedsValue:
            return {"{1} needs a value", "{1} には値が必要です"};
        case Phrase::SeeHelp:
            return {"Run '{1} --help' for the command forms.",
                    "コマンドの形は '{1} --help' で確かめてください。"};
        case Phrase::Failed:
            return {"failed: ", "失敗: "};
        case Phrase::WouldFail:
            return {"would fail: ", "失敗する見込み: "};
        case Phrase::RunSummary:
            return {"renamed {1}, failed {2}, not a target {3}", "変換 {1}、失敗 {2}、対象外 {3}"};
        case Phrase::PreviewSummary:
            return {
                "would rename {1}, would fail {2}, not a target {3} (preview: nothing was "
                "changed)",
                "変換予定 {1}、失敗予定 {2}、対象外 {3}（プレビュー: 何も変えていません）"};
        case Phrase::UndoSummary:
            return {"renamed back {1}, failed {2}", "元に戻した {1}、失敗 {2}"};
        case Phrase::Interrupted:
            return {" (interrupted)", "（中断）"};
        case Phrase::RunRefused:
            return {"refused: too many files; nothing was renamed",
                    "拒否: ファイルが多すぎます。何も変えていません"};
        case Phrase::PreviewRefused:
            return {"would be refused: too many files (preview: nothing was changed)",
                    "拒否される見込み: ファイルが多すぎます（プレビュー: 何も変えていません）"};
        case Phrase::ListCandidates:
            return {"candidates", "変換候補"};
        case Phrase::ListSearches:
            return {"search history", "検索する文字列の履歴"};
        case Phrase::ListReplacements:
            return {"replacement history", "置換後の文字列の履歴"};
        case Phrase::HelpDescription:
            return {
                "Renames many files in one go: the name part of every file under PATH... is "
                "changed\nby the rule that SEARCH and REPLACEMENT form.",
                "多くのファイルの名前を一度に変えます。PATH... の下のすべてのファイルの名前を、"
                "\nSEARCH と REPLACEMENT が作る規則で変えます。"};
        case Phrase::HelpFooter:
            return {
                "Use -- before texts that begin with \"-\".\n"
                "Exit status: 0 renamed (or reverted) and nothing failed, 1 something failed "
                "(or\nanother run is at work), 2 usage or rule error, 3 nothing was a target (or "
                "nothing to\nundo); 130, 143, 129 interrupted by SIGINT, SIGTERM, SIGHUP.\n",
                "\"-\" で始まる文字列の前には -- を置きます。\n"
                "終了コード: 0 変換した（元に戻した）、失敗なし / 1 失敗があった（または別の"
                "変換が実行中）\n/ 2 使い方か規則の誤り / 3 対象がなかった（元に戻す変換がない）"
                "\n/ 130, 143, 129 SIGINT, SIGTERM, SIGHUP で中断した。\n"};
        case Phrase::HelpDryRun:
            return {"Show what would happen to every file; change nothing",
                    "各ファイルがどうなるかを示し、何も変えません"};
        case Phrase::HelpJson:
            return {"Print one JSON object per line: each file, then a summary",
                    "1 行に 1 つの JSON オブジェクトで出力します: 各ファイル、最後に集計"};
        case Phrase::HelpBase:
            return {"Keep settings and logs in PATH.ini, PATH.log.ini, PATH.err.ini, PATH.und.ini",
                    "設定と記録を PATH.ini, PATH.log.ini, PATH.err.ini, PATH.und.ini に置きます"};
        case Phrase::HelpUndo:
            return {"Undo the last run; again: redo it",
                    "直前の変換を元に戻します。もう一度でやり直し"};
        case Phrase::HelpCandidate:
            return {"Run stored candidate N (0-9) on PATH...",
                    "登録した変換候補 N (0-9) を PATH... に使います"};
        case Phrase::HelpList:
            return {"Show the candidates and the history", "変換候補と履歴を示します"};
        case Phrase::HelpVersion:
            return {"Print the version and exit", "版を示して終わります"};
        case Phrase::HelpHelp:
            return {"Print this help message and exit", "この説明を示して終わります"};
        case Phrase::FormRun:
            return {"rename the files under PATH...", "PATH... の下のファイルの名前を変える"};
        case Phrase::FormPreview:
            return {"preview it, touching nothing", "何も変えずに結果を見る"};
        case Phrase::FormUndo:
            return {"undo the last run (again: redo)",
                    "直前の変換を元に戻す（もう一度でやり直し）"};
        case Phrase::FormCandidate:
            return {"run stored candidate N (0-9)", "登録した変換候補 N (0-9) を使う"};
        case Phrase::FormList:
            return {"show candidates and history", "変換候補と履歴を見る"};
    }
    return {};
}

std::string pick(const Both& both) {
    return std::string(userLanguage() == Language::Japanese ? both.japanese : both.english);
}

std::string quoted(std::u16string_view text) {
    const std::string shown = toUtf8(displayText(text));
    return userLanguage() == Language::Japanese ? "「" + shown + "」" : "\"" + shown + "\"";
}

Both numberName(RuleNumber number) {
    switch (number) {
        case RuleNumber::Position:
            return {"the position", "位置"};
        case RuleNumber::RangeStart:
            return {"the start of the range", "範囲の始まり"};
        case RuleNumber::RangeEnd:
            return {"the end of the range", "範囲の終わり"};
        case RuleNumber::Length:
            return {"the length", "長さ"};
        case RuleNumber::Target:
            return {"the position to move to", "移動先の位置"};
    }
    return {};
}

}  // namespace

Language userLanguage() {
    static const Language language = [] {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            if (value != nullptr && value[0] != '\0') {
                return std::string_view(value).starts_with("ja") ? Language::Japanese
                                                                 : Language::English;
            }
        }
        return Language::English;
    }();
    return language;
}

std::string say(Phrase phrase, std::initializer_list<std::string_view> values) {
    std::string text = pick(phraseText(phrase));
    int number = 1;
    for (const std::string_view value : values) {
        const std::string mark = "{" + std::to_string(number++) + "}";
        const std::size_t at = text.find(mark);
        if (at != std::string::npos) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

std::string runMessage(RunMessage message) {
    if (userLanguage() == Language::Japanese) {
        return toUtf8(runMessageText(message));
    }
    switch (message) {
        case RunMessage::None:
            return {};
        case RunMessage::Errors:
            return "There were errors.";
        case RunMessage::NothingFound:
            return "No files to rename were found.";
        case RunMessage::TooManyFiles:
            return "Too many files to process.";
        case RunMessage::Busy:
            return "Another conversion is in progress.";
    }
    return {};
}

std::string ruleMessage(RuleMessage message) {
    if (userLanguage() == Language::Japanese) {
        return toUtf8(ruleMessageText(message));
    }
    return message == RuleMessage::Format
               ? "The text is not in a valid format."
               : "The text holds a character that cannot stand in a file name.";
}

std::string ruleProblem(const RuleError& error, std::u16string_view search,
                        std::u16string_view replace) {
    const bool japanese = userLanguage() == Language::Japanese;
    const std::string whole = quoted(error.inReplacement ? replace : search);
    const std::string text =
        japanese ? (error.inReplacement ? "置換後の文字列" : "検索する文字列")
                 : (error.inReplacement ? "the replacement text" : "the search text");
    const Both number = numberName(error.number);
    const std::string what(japanese ? number.japanese : number.english);
    const std::string character = quoted(std::u16string_view(&error.character, 1));
    switch (error.problem) {
        case RuleProblem::EmptyNumber:
            return japanese ? text + whole + "に" + what + "がありません"
                            : what + " is missing in " + text + " " + whole;
        case RuleProblem::NotADigit:
            return japanese ? text + whole + "の" + what + "に数字でない" + character + "があります"
                            : what + " in " + text + " " + whole + " holds " + character +
                                  ", which is not a digit";
        case RuleProblem::Zero:
            return japanese ? text + whole + "の" + what + "が 0 です。位置は 1 から数えます"
                            : what + " in " + text + " " + whole + " is 0; positions count from 1";
        case RuleProblem::ForbiddenCharacter:
            return japanese ? text + whole + "に、ファイル名に使えない" + character + "があります"
                            : text + " " + whole + " holds " + character +
                                  ", which a file name cannot hold";
    }
    return {};
}

std::string failureReason(Failure failure) {
    switch (failure) {
        case Failure::None:
            return pick({"renamed", "変換しました"});
        case Failure::TargetExists:
            return pick(
                {"a file of that name already exists", "同じ名前のファイルがすでにあります"});
        case Failure::TakenByEarlier:
            return pick({"an earlier file of this run takes that name",
                         "この変換の先のファイルがその名前になります"});
        case Failure::AlreadyRenamed:
            return pick(
                {"already renamed earlier in this run", "この変換ですでに名前を変えました"});
        case Failure::Missing:
            return pick({"the file is gone", "ファイルがありません"});
        case Failure::PathTooLong:
            return pick({"the path is longer than 259 characters", "パスが 259 文字を超えます"});
        case Failure::NameTooLong:
            return pick({"the new name is too long for a file name",
                         "新しい名前はファイル名として長すぎます"});
        case Failure::InvalidName:
            return pick({"the new name would leave the folder",
                         "新しい名前ではフォルダーの外に出てしまいます"});
        case Failure::NotLoggable:
            return pick(
                {"a name with a line break cannot be logged", "改行を含む名前は記録できません"});
        case Failure::OwnFile:
            return pick({"the name is one of Yolt's own files", "Yolt 自身のファイルの名前です"});
        case Failure::UnreadableFolder:
            return pick({"the folder cannot be read", "フォルダーを読めません"});
        case Failure::LogWriteFailed:
            return pick({"the rename could not be logged, so it was not made",
                         "変換記録に書けないため、変えませんでした"});
        case Failure::RenameFailed:
            break;
    }
    return pick({"the system refused the rename", "システムが名前の変更を拒みました"});
}

}  // namespace yolt::cli

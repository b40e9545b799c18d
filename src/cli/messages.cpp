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

struct PhraseText {
    Phrase phrase;
    std::string_view english;
    std::string_view japanese;
};

constexpr PhraseText kPhrases[] = {
    {Phrase::NothingToUndo, "nothing to undo", "元に戻す変換がありません"},
    {Phrase::NoSuchPath, "no such file or folder: {1}", "ファイルもフォルダーもありません: {1}"},
    {Phrase::CandidateEmpty, "candidate {1} is empty", "変換候補 {1} は空です"},
    {Phrase::CannotMakeFolder, "cannot create the folder for {1}", "{1} のフォルダーを作れません"},
    {Phrase::NoBaseFolder, "no such folder for --base: {1}",
     "--base のフォルダーがありません: {1}"},
    {Phrase::NoStateFolder, "no folder for the settings and logs; give one with --base",
     "設定と記録の置き場所がありません。--base で指定してください"},
    {Phrase::CountNotWritten,
     "could not finish the rename log {1}; the undo still reverts every file renamed",
     "変換記録 {1} "
     "を最後まで書けませんでした。元に戻せば、変えたファイルはすべて戻ります"},
    {Phrase::LogNotInPlace,
     "the new rename log could not take the place of {1}; the run stopped after its first rename, "
     "which the next run or undo puts in the log",
     "新しい変換記録を {1} "
     "に置けませんでした。最初の変換の後で止めました。次の変換か元に戻す操作がそれを記録に入れま"
     "す"},
    {Phrase::RedoNotWritten,
     "the undo could not write its own record to {1}; run --undo again, once it "
     "can, to finish it",
     "元に戻した記録を {1} に書けませんでした。書けるようになったら、もう一度 --undo "
     "で仕上げてください"},
    {Phrase::MissingRecords,
     "the rename log names {1} records it does not hold: their files were not renamed back",
     "変換記録に {1} 件の記録が欠けています。そのファイルは戻していません"},
    {Phrase::LogUnreadable, "cannot read {1}: {2}; nothing was renamed",
     "{1} を読めません（{2}）。何も変えていません"},
    {Phrase::NoLock, "cannot create the lock file {1}: {2}; nothing was renamed",
     "ロックファイル {1} を作れません（{2}）。何も変えていません"},
    {Phrase::NoScratch, "cannot create the undo's record {1}: {2}; nothing was renamed back",
     "元に戻す記録 {1} を作れません（{2}）。何も戻していません"},
    {Phrase::LogDamaged,
     "the rename log {1} is damaged: it holds no rename that can be undone; it was kept as it is",
     "変換記録 {1} が壊れています。元に戻せる変換がありません。そのまま残してあります"},
    {Phrase::HistoryNotWritten, "could not update the history in {1}",
     "履歴を {1} に書けませんでした"},
    {Phrase::SettingsUnreadable, "cannot read the settings file {1}: {2}",
     "設定ファイル {1} を読めません（{2}）"},
    {Phrase::ExpectedOperands, "expected SEARCH REPLACEMENT PATH...",
     "SEARCH REPLACEMENT PATH... を指定してください"},
    {Phrase::SearchTooLong, "the search text is longer than 259 characters",
     "検索する文字列が 259 文字を超えます"},
    {Phrase::ReplaceTooLong, "the replacement text is longer than 259 characters",
     "置換後の文字列が 259 文字を超えます"},
    {Phrase::BothTextsEmpty, "the search and replacement texts are both empty",
     "検索する文字列も置換後の文字列も空です"},
    {Phrase::CandidateNeedsPath, "--candidate needs at least one PATH",
     "--candidate には PATH を一つ以上指定してください"},
    {Phrase::TakesNoOperands, "{1} takes no operands", "{1} には引数を付けられません"},
    {Phrase::UnknownOption, "unknown option: {1}", "不明なオプションです: {1}"},
    {Phrase::OptionsExclude, "{1} cannot be used with {2}", "{1} と {2} は一緒に使えません"},
    {Phrase::CandidateRange, "--candidate takes a number from 0 to 9",
     "--candidate には 0 から 9 の数を指定してください"},
    {Phrase::NeedsValue, "{1} needs a value", "{1} には値が必要です"},
    {Phrase::TakesNoValue, "{1} takes no value", "{1} には値を付けられません"},
    {Phrase::GivenTwice, "{1} is given more than once", "{1} が二度以上指定されています"},
    {Phrase::Failed, "failed: ", "失敗: "},
    {Phrase::WouldFail, "would fail: ", "失敗する見込み: "},
    {Phrase::RunSummary, "renamed {1}, failed {2}, not a target {3}",
     "変換 {1}、失敗 {2}、対象外 {3}"},
    {Phrase::PreviewSummary,
     "would rename {1}, would fail {2}, not a target {3} (preview: nothing was "
     "changed)",
     "変換予定 {1}、失敗予定 {2}、対象外 {3}（プレビュー: 何も変えていません）"},
    {Phrase::UndoSummary, "renamed back {1}, failed {2}", "元に戻した {1}、失敗 {2}"},
    {Phrase::UndidSummary, "undid the run: renamed back {1}, failed {2}",
     "変換を元に戻しました: 戻した {1}、失敗 {2}"},
    {Phrase::RedidSummary, "redid the run: renamed again {1}, failed {2}",
     "変換をやり直しました: 変換 {1}、失敗 {2}"},
    {Phrase::Interrupted, " (interrupted: {1} left as they were)", "（中断: {1} 件はそのまま）"},
    {Phrase::RunRefused, "refused: too many files; nothing was renamed",
     "拒否: ファイルが多すぎます。何も変えていません"},
    {Phrase::PreviewRefused, "would be refused: too many files (preview: nothing was changed)",
     "拒否される見込み: ファイルが多すぎます（プレビュー: 何も変えていません）"},
    {Phrase::ListCandidates, "candidates", "変換候補"},
    {Phrase::ListSearches, "search history", "検索する文字列の履歴"},
    {Phrase::ListReplacements, "replacement history", "置換後の文字列の履歴"},
    {Phrase::HelpDescription,
     "Renames many files in one go: the name part of every file under PATH... is "
     "changed\nby the rule that SEARCH and REPLACEMENT form.",
     "多くのファイルの名前を一度に変えます。PATH... の下のすべてのファイルの名前を、"
     "\nSEARCH と REPLACEMENT が作る規則で変えます。"},
    {Phrase::HelpRules,
     "Rules (positions count from 1: \\ from the start of the name, : from its end):\n"
     "  abc X         replace the first \"abc\" by X\n"
     "  \\3 X  :2 X    insert X before the 3rd character, after the 2nd from the end\n"
     "  \\2-4 X        replace characters 2 to 4 (also \\2+3, :2-3, \\2-:2)\n"
     "  \\2-3 \\5  \\2-3 :\n"
     "                move characters 2 to 3 before the 5th, to the end\n"
     "  /RE/gi X      a regular expression (g: every match, i: any case); X may hold $1,\n"
     "                ${name} and $$\n"
     "In X: <1> <001> number the files in the order of their paths; <&> is the text the rule\n"
     "addresses, <upper> <lower> <title> that text in another case.\n",
     "規則（位置は 1 から数えます。\\ は名前の先頭から、: は末尾から）:\n"
     "  abc X         最初の「abc」を X に置き換える\n"
     "  \\3 X  :2 X    3 文字目の前に、末尾から 2 文字目の後に X を入れる\n"
     "  \\2-4 X        2 文字目から 4 文字目を置き換える（\\2+3、:2-3、\\2-:2 も）\n"
     "  \\2-3 \\5  \\2-3 :\n"
     "                2 文字目から 3 文字目を 5 文字目の前に、末尾に移す\n"
     "  /RE/gi X      正規表現（g: すべての一致、i: 大文字小文字を区別しない）。X には\n"
     "                $1、${name}、$$ を書けます\n"
     "X の中の <1> <001> はパスの順にファイルに番号を振り、<&> は規則が指す文字列、\n"
     "<upper> <lower> <title> はその文字列の大文字・小文字を変えたものです。\n"},
    {Phrase::HelpFooter,
     "Use -- before texts that begin with \"-\".\n"
     "Exit status: 0 renamed (or reverted) and nothing failed, 1 something failed "
     "(or\nanother run is at work), 2 usage or rule error, 3 nothing was a target (or "
     "nothing to\nundo)",
     "\"-\" で始まる文字列の前には -- を置きます。\n"
     "終了コード: 0 変換した（元に戻した）、失敗なし / 1 失敗があった（または別の"
     "変換が実行中）\n/ 2 使い方か規則の誤り / 3 対象がなかった（元に戻す変換がない）"},
    {Phrase::HelpSignals, "; 130, 143, 129 interrupted by SIGINT, SIGTERM, SIGHUP.\n",
     "\n/ 130, 143, 129 SIGINT, SIGTERM, SIGHUP で中断した。\n"},
    {Phrase::HelpConsole,
     "; 130 interrupted by Ctrl+C or Ctrl+Break. Closing the console window\nends the "
     "program at once; --undo still reverts every file it renamed.\n",
     "\n/ 130 Ctrl+C か Ctrl+Break で中断した。\nコンソールのウィンドウを閉じるとすぐに"
     "終わりますが、--undo で変えたファイルをすべて戻せます。\n"},
    {Phrase::UsageHeading, "Usage:", "使い方:"},
    {Phrase::OptionsHeading, "Options", "オプション"},
    {Phrase::HelpDryRun, "Show what would happen to every file; change nothing",
     "各ファイルがどうなるかを示し、何も変えません"},
    {Phrase::HelpJson, "Print one JSON object per line: each file, then a summary",
     "1 行に 1 つの JSON オブジェクトで出力します: 各ファイル、最後に集計"},
    {Phrase::HelpBase,
     "Keep settings and logs in PATH.ini, PATH.log.ini, PATH.err.ini, PATH.und.ini",
     "設定と記録を PATH.ini, PATH.log.ini, PATH.err.ini, PATH.und.ini に置きます"},
    {Phrase::HelpUndo, "Undo the last run; again: redo it",
     "直前の変換を元に戻します。もう一度でやり直し"},
    {Phrase::HelpCandidate, "Run stored candidate N (0-9) on PATH...",
     "登録した変換候補 N (0-9) を PATH... に使います"},
    {Phrase::HelpList, "Show the candidates and the history", "変換候補と履歴を示します"},
    {Phrase::HelpVersion, "Print the version and exit", "版を示して終わります"},
    {Phrase::HelpHelp, "Print this help message and exit", "この説明を示して終わります"},
    {Phrase::FormRun, "rename the files under PATH...", "PATH... の下のファイルの名前を変える"},
    {Phrase::FormPreview, "preview it, touching nothing", "何も変えずに結果を見る"},
    {Phrase::FormUndo, "undo the last run (again: redo)",
     "直前の変換を元に戻す（もう一度でやり直し）"},
    {Phrase::FormCandidate, "run stored candidate N (0-9)", "登録した変換候補 N (0-9) を使う"},
    {Phrase::FormList, "show candidates and history", "変換候補と履歴を見る"},
};

constexpr bool everyPhraseInItsPlace() {
    for (std::size_t i = 0; i < std::size(kPhrases); ++i) {
        if (kPhrases[i].phrase != static_cast<Phrase>(i)) {
            return false;
        }
    }
    return std::size(kPhrases) == static_cast<std::size_t>(Phrase::End);
}
static_assert(everyPhraseInItsPlace(), "kPhrases lists every Phrase once, in order");

Both phraseText(Phrase phrase) {
    const PhraseText& text = kPhrases[static_cast<std::size_t>(phrase)];
    return {text.english, text.japanese};
}

Both failureText(Failure failure) {
    switch (failure) {
        case Failure::None:
            return {"renamed", "変換しました"};
        case Failure::TargetExists:
            return {"a file of that name already exists", "同じ名前のファイルがすでにあります"};
        case Failure::TakenByEarlier:
            return {"an earlier file of this run takes that name",
                    "この変換の先のファイルがその名前になります"};
        case Failure::AlreadyRenamed:
            return {"already renamed earlier in this run", "この変換ですでに名前を変えました"};
        case Failure::Missing:
            return {"the file is gone", "ファイルがありません"};
        case Failure::PathTooLong:
            return {"the path is longer than the system allows",
                    "パスがシステムの扱える長さを超えます"};
        case Failure::NameTooLong:
            return {"the new name is too long for a file name",
                    "新しい名前はファイル名として長すぎます"};
        case Failure::EmptyName:
            return {"the new name would be empty", "新しい名前が空になります"};
        case Failure::InvalidName:
            return {"the new name would leave the folder",
                    "新しい名前ではフォルダーの外に出てしまいます"};
        case Failure::NotLoggable:
            return {"a name with a line break cannot be logged", "改行を含む名前は記録できません"};
        case Failure::OwnFile:
            return {"the name is one of Yolt's own files", "Yolt 自身のファイルの名前です"};
        case Failure::UnreadableFolder:
            return {"the folder cannot be read", "フォルダーを読めません"};
        case Failure::LogWriteFailed:
            return {"the rename could not be logged, so it was not made",
                    "変換記録に書けないため、変えませんでした"};
        case Failure::InvalidRecord:
            return {"the log's record names no file (no path, or a NUL in it)",
                    "記録がファイルを指していません（パスがないか、NUL を含みます）"};
        case Failure::FolderReplaced:
            return {"the folder was replaced (by a link?) since the run listed it",
                    "一覧した後でフォルダーが別のもの（リンク？）に替わりました"};
        case Failure::RegexGaveUp:
            return {"the regular expression gave up on this name",
                    "正規表現がこの名前で打ち切られました"};
        case Failure::NoDateTaken:
            return {"no date taken", "撮影日時がありません"};
        case Failure::NoCreationTime:
            return {"no creation time", "作成日時がありません"};
        case Failure::RenameFailed:
            break;
    }
    return {"the system refused the rename", "システムが名前の変更を拒みました"};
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
        case RuleProblem::UnknownToken:
            return japanese ? text + whole + "の" + quoted(error.written) +
                                  "は、<1> <001> <&> <upper> <lower> <title> のどれでもありません"
                            : text + " " + whole + " holds " + quoted(error.written) +
                                  ", which is none of <1> <001> <&> <upper> <lower> <title>";
        case RuleProblem::BadReference:
            return japanese ? text + whole + "の" + quoted(error.written) +
                                  "はどのグループも指していません（$ そのものは $$ と書きます）"
                            : text + " " + whole + " holds " + quoted(error.written) +
                                  ", which names no group of the pattern (write $$ for a $)";
        case RuleProblem::PatternNotClosed:
            return japanese ? text + whole + "が、正規表現を閉じる / で終わっていません"
                            : text + " " + whole +
                                  " begins a regular expression with / but does not close it";
        case RuleProblem::EmptyPattern:
            return japanese ? text + whole + "の正規表現が空です"
                            : "the regular expression in " + text + " " + whole + " is empty";
        case RuleProblem::UnknownFlag:
            return japanese ? text + whole + "の" + character +
                                  "はフラグ g、i のどちらでもないか、二度目です"
                            : text + " " + whole + " has the flag " + character +
                                  ", which is not g or i, or is given twice";
        case RuleProblem::BadTimeFormat:
            return japanese ? text + whole + "の" + quoted(error.written) +
                                  "の書式は yyyy yy MM dd HH mm ss とほかの文字で書きます"
                            : text + " " + whole + " holds " + quoted(error.written) +
                                  ", whose format is none: write yyyy yy MM dd HH mm ss and "
                                  "other characters";
        case RuleProblem::PatternError: {
            const std::string at = std::to_string(error.offset + 1);
            return japanese
                       ? text + whole + "の正規表現は " + at +
                             " 文字目でコンパイルできません: " + toUtf8(error.reason)
                       : "the regular expression in " + text + " " + whole +
                             " does not compile at character " + at + ": " + toUtf8(error.reason);
        }
    }
    return {};
}

std::string failureReason(Failure failure, SystemError system) {
    const std::string reason = pick(failureText(failure));
    if (!system) {
        return reason;
    }
    return reason + ": " + systemReason(system);
}

std::string systemReason(SystemError error) {
    return toUtf8(systemErrorText(error));
}

}  // namespace yolt::cli

/*
 * Holds the program's texts in two languages in one constant table and looks them up by the
 * numeric value of a Word, with no search. That works only while the rows stand in the order of
 * the enum, which a compile-time check enforces. wordText picks a row and a language; say takes
 * that text and puts the caller's values in place of its numbered marks; sayUtf16 does the same
 * and converts the result. Nothing here changes at run time, so calls do not depend on each other
 * or on their order.
 */
#include "words/words.h"

#include <iterator>

#include "platform/text.h"

namespace yolt {
namespace {

// One row of the table. The views point at string literals, which last as long as the program, so
// a view handed out by wordText never dangles. A view made from a literal ends at the first NUL,
// so a text cannot hold one inside it.
struct WordText {
    // Not used for looking a text up, since the row's index does that. It is there for the
    // compile-time check and shows a reader which row is which.
    Word word;
    std::string_view english;
    // A mark has the same number in both languages, because say gets one list of values for
    // either, but the marks may come in another order. NotADigitProblem has {2} before {1} in
    // English and {1} before {2} here.
    std::string_view japanese;
};

// A new Word needs a row here at the same place as in the enum, with the same marks in both
// languages. A row may leave out values its callers pass: EmptyPatternProblem uses only {1} of
// five. Blanks and line breaks at the ends of a text belong to it: Failed ends in a space so that
// more can follow, and HelpSignals and HelpConsole open with the punctuation that carries on
// HelpFooter, which ends without a line break. Braces around anything but one digit from 1 to 9,
// such as ${name} in HelpRules, are plain text.
constexpr WordText kWords[] = {
    // The program's messages. The dialog's end with an ideographic space, as they always have.
    {Word::ErrorsMessage, "There were errors.", "エラーがありました　"},
    {Word::NothingFoundMessage, "No files to rename were found.",
     "対象のファイルが見つかりません　"},
    {Word::TooManyFilesMessage, "Too many files to process.", "処理できるファイル数を超えました　"},
    {Word::BusyMessage, "Another conversion is in progress.", "別の変換が実行中です　"},
    {Word::FormatMessage, "The text is not in a valid format.", "文字列フォーマットが不正です　"},
    {Word::NameCharacterMessage, "The text holds a character that cannot stand in a file name.",
     "ファイル名に使用できない文字が含まれています　"},
    {Word::RegexMessage, "The regular expression is not valid.", "正規表現が不正です　"},
    {Word::InternalErrorMessage, "An internal error occurred.", "内部エラーが発生しました　"},

    // Why a file failed.
    {Word::TargetExistsReason, "a file of that name already exists", "同名のファイルがあります"},
    {Word::TakenByEarlierReason, "an earlier file of this run takes that name",
     "先のファイルが同じ名前になります"},
    {Word::AlreadyRenamedReason, "already renamed earlier in this run",
     "この変換ですでに名前を変えました"},
    {Word::MissingReason, "the file is gone", "ファイルがありません"},
    {Word::PathTooLongReason, "the path is longer than the system allows",
     "パスがシステムの扱える長さを超えます"},
    {Word::NameTooLongReason, "the new name is too long for a file name",
     "新しい名前はファイル名として長すぎます"},
    {Word::EmptyNameReason, "the new name would be empty", "新しい名前が空になります"},
    {Word::InvalidNameReason, "the new name would leave the folder",
     "新しい名前ではフォルダーの外に出てしまいます"},
    {Word::NotLoggableReason, "a name with a line break cannot be logged",
     "改行を含む名前は記録できません"},
    {Word::OwnFileReason, "the name is one of Yolt's own files", "Yolt 自身のファイルの名前です"},
    {Word::UnreadableFolderReason, "the folder cannot be read", "フォルダーを読めません"},
    {Word::LogWriteFailedReason, "the rename could not be logged, so it was not made",
     "変換記録に書けないため、変えませんでした"},
    {Word::RenameFailedReason, "the system refused the rename", "システムが名前の変更を拒みました"},
    {Word::InvalidRecordReason, "the log's record names no file (no path, or a NUL in it)",
     "記録がファイルを指していません（パスがないか、NUL を含みます）"},
    {Word::FolderReplacedReason, "the folder was replaced (by a link?) since the run listed it",
     "一覧した後でフォルダーが別のもの（リンク？）に替わりました"},
    {Word::RegexGaveUpReason, "the regular expression gave up on this name",
     "正規表現がこの名前で打ち切られました"},
    {Word::NoDateTakenReason, "no date taken", "撮影日時がありません"},
    {Word::NoCreationTimeReason, "no creation time", "作成日時がありません"},
    {Word::WithSystemReason, "{1}: {2}", "{1}：{2}"},

    // What is wrong with a rule.
    {Word::TheSearchText, "the search text {1}", "検索する文字列{1}"},
    {Word::TheReplacementText, "the replacement text {1}", "置換後の文字列{1}"},
    {Word::Quoted, "\"{1}\"", "「{1}」"},
    {Word::PositionNumber, "the position", "位置"},
    {Word::RangeStartNumber, "the start of the range", "範囲の始まり"},
    {Word::RangeEndNumber, "the end of the range", "範囲の終わり"},
    {Word::LengthNumber, "the length", "長さ"},
    {Word::TargetNumber, "the position to move to", "移動先の位置"},
    {Word::EmptyNumberProblem, "{2} is missing in {1}", "{1}に{2}がありません"},
    {Word::NotADigitProblem, "{2} in {1} holds {3}, which is not a digit",
     "{1}の{2}に数字でない{3}があります"},
    {Word::ZeroProblem, "{2} in {1} is 0; positions count from 1",
     "{1}の{2}が 0 です。位置は 1 から数えます"},
    {Word::ForbiddenCharacterProblem, "{1} holds {3}, which a file name cannot hold",
     "{1}に、ファイル名に使えない{3}があります"},
    {Word::UnknownTokenProblem,
     "{1} holds {3}, which is none of <1> <001> <&> <upper> <lower> <title> <name> <ext> "
     "<folder> <modified> <created> <taken>",
     "{1}の{3}は、<1> <001> <&> <upper> <lower> <title> <name> <ext> <folder> <modified> "
     "<created> <taken> のどれでもありません"},
    {Word::BadReferenceProblem,
     "{1} holds {3}, which names no group of the pattern (write $$ for a $)",
     "{1}の{3}はどのグループも指していません（$ そのものは $$ と書きます）"},
    {Word::PatternNotClosedProblem, "{1} begins a regular expression with / but does not close it",
     "{1}が、正規表現を閉じる / で終わっていません"},
    {Word::EmptyPatternProblem, "the regular expression in {1} is empty", "{1}の正規表現が空です"},
    {Word::UnknownFlagProblem, "{1} has the flag {3}, which is not g or i, or is given twice",
     "{1}の{3}はフラグ g、i のどちらでもないか、二度目です"},
    {Word::PatternErrorProblem,
     "the regular expression in {1} does not compile at character {4}: {5}",
     "{1}の正規表現は {4} 文字目でコンパイルできません: {5}"},
    {Word::BadTimeFormatProblem,
     "{1} holds {3}, whose format is none: write yyyy yy MM dd HH mm ss and other characters",
     "{1}の{3}の書式は yyyy yy MM dd HH mm ss とほかの文字で書きます"},

    // The preview window.
    {Word::PreviewTitle, "Rename preview", "変換プレビュー"},
    {Word::PreviewMenuItem, "Preview", "プレビュー"},
    {Word::OldNameColumn, "Name", "元の名前"},
    {Word::NewNameColumn, "New name", "変換後の名前"},
    {Word::ReasonColumn, "Error", "エラー"},
    {Word::FolderColumn, "Folder", "フォルダー"},
    {Word::UnchangedCell, "unchanged", "変更なし"},
    {Word::NoTextsStatus, "Type the texts to see the new names here",
     "文字列を入力すると、変換後の名前がここに表示されます"},
    {Word::ListingStatus, "Reading the files…", "ファイルを読み込んでいます…"},
    {Word::PlanningStatus, "Working out the new names…", "変換後の名前を調べています…"},
    {Word::ReadingFactsStatus, "Reading the dates taken {1} / {2}",
     "撮影日時を読んでいます {1} / {2}"},
    {Word::FileCount, "{1}", "{1} 件"},
    {Word::CandidateStatus, "candidate {1}: {2}", "変換候補 {1}：{2}"},
    {Word::CountsStatus, "rename {1}  errors {2}  not a target {3}",
     "変換 {1}　エラー {2}　対象外 {3}"},
    {Word::NotTargetsStatus, "{1} (not a target: {2})", "{1}（対象外 {2}）"},
    {Word::UpToStatus, "{1} (up to {2})", "{1}（{2}まで）"},
    {Word::RuleProblemStatus, "{1} ({2})", "{1}（{2}）"},
    {Word::UndoneStatus, "undid {1}; press again to redo",
     "元に戻しました {1}。もう一度押すとやり直します"},
    {Word::RedoneStatus, "redid {1}; press again to undo",
     "やり直しました {1}。もう一度押すと元に戻します"},
    {Word::RanStatus, "renamed {1}  not a target {2}", "変換しました {1}　対象外 {2}"},
    {Word::ProgressStatus, "renaming {1} / {2}", "変換中 {1} / {2}"},
    {Word::ExcludedNote, "excluded {1}", "除外 {1}"},
    {Word::FoldersTooNote, "folders too", "フォルダーも対象"},
    {Word::FoldersOnlyNote, "folders only", "フォルダーだけ対象"},
    {Word::NoSubfoldersNote, "no subfolders", "サブフォルダーは対象外"},
    {Word::NotedStatus, "{1}  {2}", "{1}　{2}"},

    // The dialog's options.
    {Word::OptionsMenuItem, "Options…", "オプション…"},
    {Word::OptionsTitle, "Options", "オプション"},
    {Word::TargetsGroup, " Rename ", " 変換する対象 "},
    {Word::FilesOnlyChoice, "Files only", "ファイルだけ"},
    {Word::FilesAndFoldersChoice, "Files and folders", "ファイルとフォルダー"},
    {Word::FoldersOnlyChoice, "Folders only", "フォルダーだけ"},
    {Word::SubfoldersChoice, "Rename inside subfolders too", "サブフォルダーの中も変換する"},
    {Word::IncludeLabel,
     "Only names like (e.g. *.jpg;*.png):", "この名前だけ変換する（例 *.jpg;*.png）："},
    {Word::ExcludeLabel, "Leave out names like (e.g. .git;node_modules):",
     "この名前は除外する（例 .git;node_modules）："},
    {Word::KeepOpenChoice, "Keep the dialog open after renaming", "変換後もダイアログを閉じない"},
    {Word::OkButton, "OK", "OK"},
    {Word::CancelButton, "Cancel", "キャンセル"},

    // The command line's own sentences.
    {Word::NothingToUndo, "nothing to undo", "元に戻す変換がありません"},
    {Word::NoSuchPath, "no such file or folder: {1}", "ファイルもフォルダーもありません: {1}"},
    {Word::CandidateEmpty, "candidate {1} is empty", "変換候補 {1} は空です"},
    {Word::CannotMakeFolder, "cannot create the folder for {1}", "{1} のフォルダーを作れません"},
    {Word::NoBaseFolder, "no such folder for --base: {1}", "--base のフォルダーがありません: {1}"},
    {Word::NoStateFolder, "no folder for the settings and logs; give one with --base",
     "設定と記録の置き場所がありません。--base で指定してください"},
    {Word::CountNotWritten,
     "could not finish the rename log {1}; the undo still reverts every file renamed",
     "変換記録 {1} "
     "を最後まで書けませんでした。元に戻せば、変えたファイルはすべて戻ります"},
    {Word::LogNotInPlace,
     "the new rename log could not take the place of {1}; the run stopped after its first rename, "
     "which the next run or undo puts in the log",
     "新しい変換記録を {1} "
     "に置けませんでした。最初の変換の後で止めました。次の変換か元に戻す操作がそれを記録に入れま"
     "す"},
    {Word::RedoNotWritten,
     "the undo could not write its own record to {1}; run --undo again, once it "
     "can, to finish it",
     "元に戻した記録を {1} に書けませんでした。書けるようになったら、もう一度 --undo "
     "で仕上げてください"},
    {Word::MissingRecords,
     "the rename log names {1} records it does not hold: their files were not renamed back",
     "変換記録に {1} 件の記録が欠けています。そのファイルは戻していません"},
    {Word::LogUnreadable, "cannot read {1}: {2}; nothing was renamed",
     "{1} を読めません（{2}）。何も変えていません"},
    {Word::NoLock, "cannot create the lock file {1}: {2}; nothing was renamed",
     "ロックファイル {1} を作れません（{2}）。何も変えていません"},
    {Word::NoScratch, "cannot create the undo's record {1}: {2}; nothing was renamed back",
     "元に戻す記録 {1} を作れません（{2}）。何も戻していません"},
    {Word::LogDamaged,
     "the rename log {1} is damaged: it holds no rename that can be undone; it was kept as it is",
     "変換記録 {1} が壊れています。元に戻せる変換がありません。そのまま残してあります"},
    {Word::HistoryNotWritten, "could not update the history in {1}",
     "履歴を {1} に書けませんでした"},
    {Word::SettingsUnreadable, "cannot read the settings file {1}: {2}",
     "設定ファイル {1} を読めません（{2}）"},
    {Word::ExpectedOperands, "expected SEARCH REPLACEMENT PATH...",
     "SEARCH REPLACEMENT PATH... を指定してください"},
    {Word::SearchTooLong, "the search text is longer than 259 characters",
     "検索する文字列が 259 文字を超えます"},
    {Word::ReplaceTooLong, "the replacement text is longer than 259 characters",
     "置換後の文字列が 259 文字を超えます"},
    {Word::BothTextsEmpty, "the search and replacement texts are both empty",
     "検索する文字列も置換後の文字列も空です"},
    {Word::CandidateNeedsPath, "--candidate needs at least one PATH",
     "--candidate には PATH を一つ以上指定してください"},
    {Word::TakesNoOperands, "{1} takes no operands", "{1} には引数を付けられません"},
    {Word::UnknownOption, "unknown option: {1}", "不明なオプションです: {1}"},
    {Word::OptionsExclude, "{1} cannot be used with {2}", "{1} と {2} は一緒に使えません"},
    {Word::CandidateRange, "--candidate takes a number from 0 to 9",
     "--candidate には 0 から 9 の数を指定してください"},
    {Word::NeedsValue, "{1} needs a value", "{1} には値が必要です"},
    {Word::TakesNoValue, "{1} takes no value", "{1} には値を付けられません"},
    {Word::GivenTwice, "{1} is given more than once", "{1} が二度以上指定されています"},
    {Word::DepthNotANumber, "--depth takes a whole number of 0 or more",
     "--depth には 0 以上の整数を指定してください"},
    {Word::Failed, "failed: ", "失敗: "},
    {Word::WouldFail, "would fail: ", "失敗する見込み: "},
    {Word::RunSummary, "renamed {1}, failed {2}, not a target {3}",
     "変換 {1}、失敗 {2}、対象外 {3}"},
    {Word::PreviewSummary,
     "would rename {1}, would fail {2}, not a target {3} (preview: nothing was "
     "changed)",
     "変換予定 {1}、失敗予定 {2}、対象外 {3}（プレビュー: 何も変えていません）"},
    {Word::RunExcludedSummary, "renamed {1}, failed {2}, not a target {3}, excluded {4}",
     "変換 {1}、失敗 {2}、対象外 {3}、除外 {4}"},
    {Word::PreviewExcludedSummary,
     "would rename {1}, would fail {2}, not a target {3}, excluded {4} (preview: nothing was "
     "changed)",
     "変換予定 {1}、失敗予定 {2}、対象外 {3}、除外 {4}（プレビュー: 何も変えていません）"},
    {Word::UndoSummary, "renamed back {1}, failed {2}", "元に戻した {1}、失敗 {2}"},
    {Word::UndidSummary, "undid the run: renamed back {1}, failed {2}",
     "変換を元に戻しました: 戻した {1}、失敗 {2}"},
    {Word::RedidSummary, "redid the run: renamed again {1}, failed {2}",
     "変換をやり直しました: 変換 {1}、失敗 {2}"},
    {Word::Interrupted, " (interrupted: {1} left as they were)", "（中断: {1} 件はそのまま）"},
    {Word::RunRefused, "refused: too many files; nothing was renamed",
     "拒否: ファイルが多すぎます。何も変えていません"},
    {Word::PreviewRefused, "would be refused: too many files (preview: nothing was changed)",
     "拒否される見込み: ファイルが多すぎます（プレビュー: 何も変えていません）"},
    {Word::ListCandidates, "candidates", "変換候補"},
    {Word::ListSearches, "search history", "検索する文字列の履歴"},
    {Word::ListReplacements, "replacement history", "置換後の文字列の履歴"},
    {Word::HelpDescription,
     "Renames many files in one go: the name part of every file under PATH... is "
     "changed\nby the rule that SEARCH and REPLACEMENT form.",
     "多くのファイルの名前を一度に変えます。PATH... の下のすべてのファイルの名前を、"
     "\nSEARCH と REPLACEMENT が作る規則で変えます。"},
    {Word::HelpRules,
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
    {Word::HelpFacts,
     "The file's own facts in X: <name> its name without the extension, <ext> the extension,\n"
     "<folder> its folder's name; <modified> <created> <taken> when it was last written,\n"
     "created, taken (a photo's EXIF date, a video's MP4/MOV header), as yyyy-MM-dd or as\n"
     "<taken:FORMAT> (yyyy yy MM dd HH mm ss and other characters, e.g.\n"
     "<taken:yyyyMMdd_HHmmss>); <001:folder> numbers anew in every folder, <001:taken> in the\n"
     "order the files were taken. A file without the date a rule shows fails, not renamed.\n",
     "X の中のファイル自身の情報: <name> 拡張子を除いた名前、<ext> 拡張子、<folder> "
     "フォルダー名。\n"
     "<modified> <created> <taken> は更新日時、作成日時、撮影日時（写真の EXIF、動画の MP4/MOV\n"
     "のヘッダー）で、yyyy-MM-dd の形か <taken:書式>（yyyy yy MM dd HH mm ss とほかの文字。\n"
     "例 <taken:yyyyMMdd_HHmmss>）。<001:folder> はフォルダーごとに、<001:taken> は撮影順に\n"
     "番号を振ります。規則が示す日時のないファイルは失敗とし、名前を変えません。\n"},
    {Word::HelpFooter,
     "Use -- before texts that begin with \"-\".\n"
     "Exit status: 0 renamed (or reverted) and nothing failed, 1 something failed "
     "(or\nanother run is at work), 2 usage or rule error, 3 nothing was a target (or "
     "nothing to\nundo)",
     "\"-\" で始まる文字列の前には -- を置きます。\n"
     "終了コード: 0 変換した（元に戻した）、失敗なし / 1 失敗があった（または別の"
     "変換が実行中）\n/ 2 使い方か規則の誤り / 3 対象がなかった（元に戻す変換がない）"},
    {Word::HelpSignals, "; 130, 143, 129 interrupted by SIGINT, SIGTERM, SIGHUP.\n",
     "\n/ 130, 143, 129 SIGINT, SIGTERM, SIGHUP で中断した。\n"},
    {Word::HelpConsole,
     "; 130 interrupted by Ctrl+C or Ctrl+Break. Closing the console window\nends the "
     "program at once; --undo still reverts every file it renamed.\n",
     "\n/ 130 Ctrl+C か Ctrl+Break で中断した。\nコンソールのウィンドウを閉じるとすぐに"
     "終わりますが、--undo で変えたファイルをすべて戻せます。\n"},
    {Word::UsageHeading, "Usage:", "使い方:"},
    {Word::OptionsHeading, "Options", "オプション"},
    {Word::HelpDryRun, "Show what would happen to every file; change nothing",
     "各ファイルがどうなるかを示し、何も変えません"},
    {Word::HelpJson, "Print one JSON object per line: each file, then a summary",
     "1 行に 1 つの JSON オブジェクトで出力します: 各ファイル、最後に集計"},
    {Word::HelpBase, "Keep settings and logs in PATH.ini, PATH.log.ini, PATH.err.ini, PATH.und.ini",
     "設定と記録を PATH.ini, PATH.log.ini, PATH.err.ini, PATH.und.ini に置きます"},
    {Word::HelpUndo, "Undo the last run; again: redo it",
     "直前の変換を元に戻します。もう一度でやり直し"},
    {Word::HelpCandidate, "Run stored candidate N (0-9) on PATH...",
     "登録した変換候補 N (0-9) を PATH... に使います"},
    {Word::HelpList, "Show the candidates and the history", "変換候補と履歴を示します"},
    {Word::HelpFolders, "Rename folders too: those given and every folder under them",
     "フォルダーの名前も変えます: 指定したものとその下のすべてのフォルダー"},
    {Word::HelpOnlyFolders, "Rename folders only (as --folders), never files",
     "フォルダーの名前だけを変えます（--folders と同じ範囲）。ファイルは変えません"},
    {Word::HelpDepth, "Walk N levels below a folder given: --depth 1, its own entries only",
     "指定したフォルダーの N 階層下まで調べます: --depth 1 でそのフォルダーの中だけ"},
    {Word::HelpInclude, "Rename only names that match: --include \"*.jpg;*.png\" (* ? ; any case)",
     "合う名前だけを変えます: --include \"*.jpg;*.png\"（* ? ;、大文字小文字は問わない）"},
    {Word::HelpExclude, "Leave out names that match, and never enter such a folder: --exclude .git",
     "合う名前を除き、合うフォルダーの中は調べません: --exclude .git"},
    {Word::HelpVersion, "Print the version and exit", "版を示して終わります"},
    {Word::HelpHelp, "Print this help message and exit", "この説明を示して終わります"},
    {Word::FormRun, "rename the files under PATH...", "PATH... の下のファイルの名前を変える"},
    {Word::FormPreview, "preview it, touching nothing", "何も変えずに結果を見る"},
    {Word::FormUndo, "undo the last run (again: redo)",
     "直前の変換を元に戻す（もう一度でやり直し）"},
    {Word::FormCandidate, "run stored candidate N (0-9)", "登録した変換候補 N (0-9) を使う"},
    {Word::FormList, "show candidates and history", "変換候補と履歴を見る"},

    // The history of runs.
    {Word::NoHistory,
     "cannot keep the rename log in the history of runs {1}: {2}; nothing was "
     "renamed",
     "変換の履歴 {1} に記録を残せません（{2}）。何も変えていません"},
    {Word::NoSuchRun, "there is no such run: the history holds {1}",
     "その変換はありません。履歴にあるのは {1} 件です"},
    {Word::RunNumberRange, "{1} takes the number of a run of --history (1 is the last)",
     "{1} には --history の変換の番号を指定してください（1 が直前）"},
    {Word::NoRuns, "no runs yet", "変換の記録はまだありません"},
    {Word::RunDone, "done", "実行済み"},
    {Word::RunUndone, "undone", "元に戻し済み"},
    {Word::RunCutShort, "cut short: undo again to finish", "中断: もう一度で仕上げます"},
    {Word::RunDamaged, "damaged: cannot be undone", "壊れています: 元に戻せません"},
    {Word::RunUnreadable, "cannot be read: {1}", "読めません: {1}"},
    {Word::UnknownRunTime, "(time unknown)", "（日時不明）"},
    {Word::FileCountCell, "{1} files", "{1} 件"},
    {Word::HelpHistory, "List the runs kept, the last first (number 1)",
     "残してある変換を新しい順に示します（1 が直前）"},
    {Word::HelpUndoTo, "Undo runs 1 to N of --history, the last first",
     "--history の 1 から N までの変換を新しい順に元に戻します"},
    {Word::HelpRedoTo, "Redo runs N to 1 of --history, the earliest first",
     "--history の N から 1 までの変換を古い順にやり直します"},
    {Word::FormHistory, "list the runs kept (1 = the last)", "残してある変換を見る（1 が直前）"},
    {Word::FormUndoTo, "undo runs 1 to N, the last first", "変換 1 から N までを元に戻す"},
    {Word::FormRedoTo, "redo runs N to 1, the earliest first", "変換 N から 1 までをやり直す"},
    {Word::HistoryMenuItem, "Run history…", "変換の履歴…"},
    {Word::HistoryTitle, "Run history", "変換の履歴"},
    {Word::NumberColumn, "No.", "番号"},
    {Word::TimeColumn, "Time (UTC)", "日時 (UTC)"},
    {Word::SearchColumn, "Search", "検索する文字列"},
    {Word::ReplaceColumn, "Replacement", "置換後の文字列"},
    {Word::CountColumn, "Files", "件数"},
    {Word::StateColumn, "State", "状態"},
    {Word::UndoToButton, "Undo back to this run", "ここまで元に戻す"},
    {Word::RedoToButton, "Redo up to this run", "ここまでやり直す"},
    {Word::CloseButton, "Close", "閉じる"},
    {Word::UndoneToStatus, "undid back to run {2}: {1}", "変換 {2} まで元に戻しました {1}"},
    {Word::RedoneToStatus, "redid up to run {2}: {1}", "変換 {2} までやり直しました {1}"},
};

// Compares each row with the Word that has its index, then the number of rows with Word::End.
// Being constexpr, it can run inside the static_assert below. It relies on the enum counting up
// from 0 without gaps and on End standing after the last real word.
constexpr bool everyWordInItsPlace() {
    for (std::size_t i = 0; i < std::size(kWords); ++i) {
        // Two rows swapped, a row listed twice or one left out in the middle all show up here,
        // because some row then carries a Word other than its index. If the row for Word 5 were
        // left out, index 5 would hold Word 6 and the check would fail there.
        if (kWords[i].word != static_cast<Word>(i)) {
            return false;
        }
    }
    // Catches what the loop cannot: rows missing at the end. If the last row were left out, every
    // remaining row would still match its index, but the table would be one shorter than End. The
    // equality also means that End itself has no row.
    return std::size(kWords) == static_cast<std::size_t>(Word::End);
}
// Stops the build when table and enum drift apart; without it, wordText would return the text of a
// neighbouring word, or read past the table for a missing last row.
static_assert(everyWordInItsPlace(), "kWords lists every Word once, in order");

}  // namespace

// Returns the text with its marks still in it, so a text that takes values should go through say.
// The view points into the constant table and needs no copy to be kept.
std::string_view wordText(Language language, Word word) {
    // The index is not checked at run time: `word` must be a real entry of the enum. Word::End is
    // one past the last row and must not be passed.
    const WordText& text = kWords[static_cast<std::size_t>(word)];
    // English is also the answer for any Language value other than Japanese.
    return language == Language::Japanese ? text.japanese : text.english;
}

// Copies the text from left to right and replaces each mark {1} to {9} by the value of that
// number, counted from 1. CountsStatus in English with the values 12, 3 and 4 gives "rename 12
// errors 3  not a target 4". A mark may occur more than once or not at all, and values without a
// mark are ignored. The result owns its bytes, so it can itself be a value of another call, as the
// quoted text in a rule's message is.
std::string say(Language language, Word word, std::initializer_list<std::string_view> values) {
    const std::string_view text = wordText(language, word);
    std::string said;
    // Room for the text alone; the string grows by itself when the values are longer than the
    // marks they replace.
    said.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length is tested before the two characters after the brace are read, so a brace near
        // the end of the text is not looked past: for the text {1} of size 3, i is 0 and 2 < 3
        // holds, while a text ending in {1 fails the test. Just one digit counts, so {0} and {10}
        // are not marks. In UTF-8 no byte of a Japanese character equals an ASCII brace or digit,
        // so comparing single bytes cannot hit the middle of a character.
        const bool mark = text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' &&
                          text[i + 1] <= '9' && text[i + 2] == '}';
        // Turns the digit into an index from 0: for {3}, '3' - '1' is 2. Where there is no mark,
        // the number is set to values.size(), which is never a valid index, so the one test below
        // covers both plain characters and marks without a value. With an empty list no index is
        // valid and the text comes back unchanged.
        const auto number = mark ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (number < values.size()) {
            // An initializer_list has no operator[], hence the pointer from begin(). The value is
            // appended whole and the loop goes on in the text, not in the value, so a file name
            // that itself contains {2} appears as it is and is not filled in again.
            said += values.begin()[number];
            // Skips the digit and the closing brace; the loop's own step then passes the third
            // character. For a mark at index 4, i becomes 6 here and 7 at the next turn.
            i += 2;
        } else {
            // Copies one byte; the bytes of a longer UTF-8 character follow in the next turns, in
            // order. A mark whose value was not given also lands here, brace first, and so stays
            // readable in the result: "{1}: {2}" with the single value a gives "a: {2}".
            said += text[i];
        }
    }
    return said;
}

// The same filling for callers that need UTF-16. The values are still narrow strings, like the
// table's texts, so a UTF-16 value has to be converted before it is passed in.
std::u16string sayUtf16(Language language, Word word,
                        std::initializer_list<std::string_view> values) {
    // The conversion comes last, on the finished sentence, so that the marks are handled in one
    // place only, in say.
    return toUtf16(say(language, word, values));
}

}  // namespace yolt

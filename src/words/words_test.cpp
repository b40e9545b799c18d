/*
 * Pins down the wording people see, in both languages, by comparing finished sentences with
 * literals. Some tests go straight to the word table through wordText, say and sayUtf16. Others
 * start from a Failure or from a rule that parseRule rejects, and follow it through failureReason
 * or ruleProblem to the sentence shown. The tests share no state and may run in any order, but a
 * change of wording in the table has to be matched by the literals here.
 */
#include "words/words.h"

#include <gtest/gtest.h>

#include <set>
#include <variant>

#include "engine/rename_rule.h"
#include "platform/text.h"
#include "words/reasons.h"

namespace yolt {
namespace {

// The loops over languages take them from here, so a language added to the enum is tested by them
// only once it is listed too.
constexpr Language kLanguages[] = {Language::English, Language::Japanese};

// The dialog's messages, as they have always read.
TEST(Words, TheDialogsMessagesAreItsOwn) {
    // The Japanese texts are compared whole, including the full-width space that ends each one, so
    // trimming that space in the table fails the test.
    const struct {
        Word word;
        std::u16string_view japanese;
    } cases[] = {
        {Word::ErrorsMessage, u"エラーがありました　"},
        {Word::NothingFoundMessage, u"対象のファイルが見つかりません　"},
        {Word::TooManyFilesMessage, u"処理できるファイル数を超えました　"},
        {Word::BusyMessage, u"別の変換が実行中です　"},
        {Word::FormatMessage, u"文字列フォーマットが不正です　"},
        {Word::NameCharacterMessage, u"ファイル名に使用できない文字が含まれています　"},
        {Word::RegexMessage, u"正規表現が不正です　"},
        {Word::InternalErrorMessage, u"内部エラーが発生しました　"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(sayUtf16(Language::Japanese, test.word), test.japanese);
        // The English wording is free to change here; only the full stop at its end is held fast.
        const std::string english = say(Language::English, test.word);
        EXPECT_TRUE(english.ends_with(".")) << english;
    }
    EXPECT_EQ(ruleMessageWord(RuleMessage::Format), Word::FormatMessage);
    EXPECT_EQ(ruleMessageWord(RuleMessage::NameCharacter), Word::NameCharacterMessage);
    EXPECT_EQ(ruleMessageWord(RuleMessage::Regex), Word::RegexMessage);
}

TEST(Words, EveryWordHasATextInBothLanguages) {
    // Walks the words by number, which needs the enumerators to run from 0 without gaps and End to
    // stay last. A word placed after End would not be visited.
    for (int word = 0; word < static_cast<int>(Word::End); ++word) {
        for (const Language language : kLanguages) {
            EXPECT_FALSE(wordText(language, static_cast<Word>(word)).empty()) << word;
        }
    }
}

// Every failure reads the same wherever it is shown, and no two read alike.
TEST(Words, EveryFailureHasAReasonOfItsOwnInBothLanguages) {
    for (const Language language : kLanguages) {
        // A fresh set for each language: reasons must differ within a language, not between the
        // two.
        std::set<std::string> reasons;
        EXPECT_EQ(failureReason(language, Failure::None), "");
        // The walk goes by number, so it takes in just the failures from the first of these two
        // enumerators to the last, both included.
        for (int failure = static_cast<int>(Failure::TargetExists);
             failure <= static_cast<int>(Failure::RegexGaveUp); ++failure) {
            const std::string reason = failureReason(language, static_cast<Failure>(failure));
            EXPECT_FALSE(reason.empty()) << failure;
            // insert gives false in second when the same text is already in the set, which is how
            // two failures that read alike are caught.
            EXPECT_TRUE(reasons.insert(reason).second) << reason;
        }
    }
    const SystemError denied{13};
    // The system's words depend on the platform and its settings, so the expected sentences are
    // built from the same call instead of being spelled out.
    const std::string system = toUtf8(systemErrorText(denied));
    EXPECT_EQ(failureReason(Language::English, Failure::RenameFailed, denied),
              "the system refused the rename: " + system);
    EXPECT_EQ(failureReason(Language::Japanese, Failure::UnreadableFolder, denied),
              "フォルダーを読めません：" + system);
}

TEST(Words, ARuleProblemSaysWhichTextAndWhatIsWrongInIt) {
    // Each rule has one fault, and the sentence must name both the part and the character or token
    // at fault. In \2+\3 the length is read from what follows the plus, so the backslash there is
    // reported as not a digit.
    const struct {
        std::u16string search;
        std::u16string replace;
        std::string english;
        std::string japanese;
    } cases[] = {
        {u"\\0", u"X", "the position in the search text \"\\0\" is 0; positions count from 1",
         "検索する文字列「\\0」の位置が 0 です。位置は 1 から数えます"},
        {u"\\2-", u"X", "the end of the range is missing in the search text \"\\2-\"",
         "検索する文字列「\\2-」に範囲の終わりがありません"},
        {u"\\2+\\3", u"X",
         "the length in the search text \"\\2+\\3\" holds \"\\\", which is not a digit",
         "検索する文字列「\\2+\\3」の長さに数字でない「\\」があります"},
        {u"\\2-4", u":x",
         "the position to move to in the replacement text \":x\" holds \"x\", which is not a digit",
         "置換後の文字列「:x」の移動先の位置に数字でない「x」があります"},
        {u"abc", u"a:b", "the replacement text \"a:b\" holds \":\", which a file name cannot hold",
         "置換後の文字列「a:b」に、ファイル名に使えない「:」があります"},
        {u"abc", u"<foo>",
         "the replacement text \"<foo>\" holds \"<foo>\", which is none of <1> <001> <&> "
         "<upper> <lower> <title> <name> <ext> <folder> <modified> <created> <taken>",
         "置換後の文字列「<foo>」の「<foo>」は、<1> <001> <&> <upper> <lower> <title> <name> "
         "<ext> <folder> <modified> <created> <taken> のどれでもありません"},
        {u"/(a)/", u"$2",
         "the replacement text \"$2\" holds \"$2\", which names no group of the pattern (write $$ "
         "for a $)",
         "置換後の文字列「$2」の「$2」はどのグループも指していません（$ そのものは $$ "
         "と書きます）"},
        {u"/abc", u"x",
         "the search text \"/abc\" begins a regular expression with / but does not "
         "close it",
         "検索する文字列「/abc」が、正規表現を閉じる / で終わっていません"},
        {u"//", u"x", "the regular expression in the search text \"//\" is empty",
         "検索する文字列「//」の正規表現が空です"},
        {u"/a/q", u"x",
         "the search text \"/a/q\" has the flag \"q\", which is not g or i, or is given twice",
         "検索する文字列「/a/q」の「q」はフラグ g、i のどちらでもないか、二度目です"},
        // A text a user gives may hold what looks like a mark; it is put in as it is.
        {u"\\0{2}", u"{1}",
         "the position in the search text \"\\0{2}\" holds \"{\", which is not "
         "a digit",
         "検索する文字列「\\0{2}」の位置に数字でない「{」があります"},
        // A control character is shown, not sent to the terminal.
        {u"\\0\t", u"X",
         "the position in the search text \"\\0\\t\" holds \"\\t\", which is not "
         "a digit",
         "検索する文字列「\\0\\t」の位置に数字でない「\\t」があります"},
    };
    for (const auto& test : cases) {
        // Names the case in a failure's output, since all cases share the same lines below.
        SCOPED_TRACE(test.english);
        const RuleResult parsed = parseRule(test.search, test.replace);
        // Must come before std::get, which throws if the rule parsed after all. A failed ASSERT
        // leaves the whole test, so later cases are not tried.
        ASSERT_TRUE(std::holds_alternative<RuleError>(parsed));
        const RuleError& error = std::get<RuleError>(parsed);
        EXPECT_EQ(ruleProblem(Language::English, error, test.search, test.replace), test.english);
        EXPECT_EQ(ruleProblem(Language::Japanese, error, test.search, test.replace), test.japanese);
    }
}

// A pattern that does not compile: where, and the library's own words for why.
TEST(Words, APatternThatDoesNotCompileIsToldWithItsPositionAndReason) {
    const RuleError error = std::get<RuleError>(parseRule(u"/a(b/", u"X"));
    // The library's words are taken from the error itself, so the test does not depend on how the
    // library phrases them.
    const std::string reason = toUtf8(error.reason);
    // Without this, an empty reason would still match, as the expected sentences would simply end
    // after the colon.
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(ruleProblem(Language::English, error, u"/a(b/", u"X"),
              "the regular expression in the search text \"/a(b/\" does not compile at "
              "character 4: " +
                  reason);
    EXPECT_EQ(ruleProblem(Language::Japanese, error, u"/a(b/", u"X"),
              "検索する文字列「/a(b/」の正規表現は 4 文字目でコンパイルできません: " + reason);
}

TEST(Words, MarksTakeTheirValuesAndAMarkWithoutOneStays) {
    // The second value looks like a mark and must survive although a third value exists. Filling
    // the marks one after another over the whole text would turn it into "failed 3".
    EXPECT_EQ(say(Language::English, Word::RunSummary, {"1", "{3}", "3"}),
              "renamed 1, failed {3}, not a target 3");
    EXPECT_EQ(say(Language::English, Word::RunSummary, {"1"}),
              "renamed 1, failed {2}, not a target {3}");
    // The count is worded first, and the finished text then goes in as the second value. The inner
    // string is a temporary seen through a string_view, which is valid because it lives until the
    // whole expression ends.
    EXPECT_EQ(sayUtf16(Language::Japanese, Word::UpToStatus,
                       {"処理できるファイル数を超えました",
                        say(kDialogLanguage, Word::FileCount, {"4999"})}),
              u"処理できるファイル数を超えました（4999 件まで）");
}

}  // namespace
}  // namespace yolt

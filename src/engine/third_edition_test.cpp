// The rule language's third edition: the file's own facts (its times, its folder's name, the parts
// of its name) and counters by folder and by time taken, handed to the engine as plain data.
#include <gtest/gtest.h>

#include "engine/extension.h"
#include "engine/name_transform.h"
#include "engine/test_text.h"
#include "engine/time_format.h"

namespace yolt {
namespace {

// Checks the third edition from rule text to new name, without touching a disk: the helpers build
// a file's facts in memory, a rule is parsed from its search and replacement texts, and the
// transform's whole outcome is compared with a table row. Further tables look at the pieces
// beneath that path: formatting a time, splitting a name at its dot, refusing a bad replacement,
// and reporting which facts and counters a rule uses. The tests share no changing state, since the
// helpers return fresh values. The time below has one-digit parts that all differ, so a missing
// zero or two swapped fields shows in the result.
constexpr LocalTime kTaken{2024, 5, 6, 7, 8, 9};

// IMG_0042.JPG as the examples have it: taken 2024-05-06 07:08:09, in the folder Kyoto, last
// written on 2026-12-16, created a day before.
FileFacts kyoto() {
    FileFacts facts;
    facts.taken = kTaken;
    facts.modified = LocalTime{2026, 12, 16, 23, 59, 58};
    // Midnight, one minute and two seconds keep the zeros visible: "<created:ss>" must give "02".
    // The three times also differ from one another in their dates, so a token that reads the wrong
    // one fails its row.
    facts.created = LocalTime{2026, 12, 15, 0, 1, 2};
    facts.folderName = u"Kyoto";
    return facts;
}

// Only the folder changes; the times stay those of kyoto(), so such a row can still show them.
FileFacts inFolder(std::u16string folder) {
    FileFacts facts = kyoto();
    facts.folderName = std::move(folder);
    return facts;
}

// The conditional yields a reference to the chosen member, so the assignment clears that one time
// and leaves the other facts present. Anything other than Taken or Created clears the modification
// time.
FileFacts without(TimeFact fact) {
    FileFacts facts = kyoto();
    (fact == TimeFact::Taken     ? facts.taken
     : fact == TimeFact::Created ? facts.created
                                 : facts.modified) = std::nullopt;
    return facts;
}

// Parses a rule that is expected to be valid. The check is the non-fatal EXPECT because gtest's
// ASSERT macros cannot be used in a function that returns a value; after a failure an empty rule
// is returned, so the caller goes on instead of throwing from std::get.
RenameRule rule(std::u16string_view search, std::u16string_view replace) {
    RuleResult parsed = parseRule(search, replace);
    EXPECT_TRUE(std::holds_alternative<RenameRule>(parsed))
        << shown(search) << " / " << shown(replace);
    return std::holds_alternative<RenameRule>(parsed) ? std::get<RenameRule>(std::move(parsed))
                                                      : RenameRule{};
}

struct Example {
    std::u16string search;
    std::u16string replace;
    std::u16string name;
    FileFacts facts;
    // In the order paths, folder, taken, each counted from 0 and added to the number the token
    // starts with: {4, 2, 7} turns "<1>", "<001:folder>" and "<10:taken>" into 5, 003 and 17.
    FileNumbers numbers;
    // Kind and name together; a row that gives no new name expects an empty one.
    Transformed expected;
};

TEST(ThirdEdition, NamesAsTheExamplesGiveThem) {
    using enum Transformed::Kind;
    // Reading the searches: "\1-:5" runs from the first character to the fifth from the end, so
    // IMG_0042.JPG loses "IMG_0042" and keeps ".JPG"; a lone "\" inserts at the start and a lone
    // ":" at the end. The written digits set a least width, not a limit: "<01:taken>" with 99
    // files before it gives 100.
    const Example examples[] = {
        // The design's own examples, on IMG_0042.JPG in Kyoto unless stated.
        {u"/^/",
         u"<taken:yyyyMMdd_HHmmss>_",
         u"IMG_0042.JPG",
         kyoto(),
         {},
         {Target, u"20240506_070809_IMG_0042.JPG"}},
        {u"\\1-:5",
         u"<taken> <001:taken>",
         u"IMG_0042.JPG",
         kyoto(),
         {5, 3, 0},
         {Target, u"2024-05-06 001.JPG"}},
        {u"\\1-:5",
         u"<folder>_<01:folder>",
         u"IMG_0042.JPG",
         kyoto(),
         {7, 0, 0},
         {Target, u"Kyoto_01.JPG"}},
        {u"\\1-:5",
         u"<folder>_<01:folder>",
         u"IMG_0043.JPG",
         kyoto(),
         {8, 1, 0},
         {Target, u"Kyoto_02.JPG"}},
        {u"\\1-:5",
         u"<folder>_<01:folder>",
         u"IMG_0001.JPG",
         inFolder(u"Osaka"),
         {9, 0, 0},
         {Target, u"Osaka_01.JPG"}},
        {u"\\1-:5",
         u"<taken:yyyy年MM月dd日>",
         u"IMG_0042.JPG",
         kyoto(),
         {},
         {Target, u"2024年05月06日.JPG"}},
        {u"\\",
         u"<modified:yyyy-MM-dd>_",
         u"IMG_0042.JPG",
         kyoto(),
         {},
         {Target, u"2026-12-16_IMG_0042.JPG"}},
        {u"/(.+)\\.(\\w+)$/", u"<ext>_$1", u"IMG_0042.JPG", kyoto(), {}, {Target, u"JPG_IMG_0042"}},
        {u"\\1-:5", u"<taken>", u"notes.txt", without(TimeFact::Taken), {}, {NoDateTaken, u""}},
        // The name and its extension.
        {u"\\",
         u"[<name>][<ext>]",
         u"report.2024.pdf",
         {},
         {},
         {Target, u"[report.2024][pdf]report.2024.pdf"}},
        {u"\\1-:1", u"<name>-<ext>", u"archive.tar.gz", {}, {}, {Target, u"archive.tar-gz"}},
        {u"\\1-:1", u"<name>-<ext>", u".profile", {}, {}, {Target, u".profile-"}},
        {u"\\1-:1", u"<name>-<ext>", u"notes.", {}, {}, {Target, u"notes.-"}},
        {u"\\1-:1", u"<name>-<ext>", u"a.b.", {}, {}, {Target, u"a.b.-"}},
        {u"\\1-:1", u"<upper>.<ext>", u"photo.jpeg", {}, {}, {Target, u"PHOTO.JPEG.jpeg"}},
        // Every time, in every format; letters that are no field stand for themselves.
        {u"\\", u"<taken>_", u"a", kyoto(), {}, {Target, u"2024-05-06_a"}},
        {u"\\",
         u"<created> <modified:HHmmss>_",
         u"a",
         kyoto(),
         {},
         {Target, u"2026-12-15 235958_a"}},
        {u"\\", u"<taken:yyMMdd Tah_HHmm$ss>", u"a", kyoto(), {}, {Target, u"240506 Tah_0708$09a"}},
        {u"\\", u"<taken:yyyy>", u"a", inFolder(u"x"), {}, {Target, u"2024a"}},
        // Each form of the language shows them; a regular expression's every match the same.
        {u"IMG", u"<taken:yyyy>", u"IMG_0042.JPG", kyoto(), {}, {Target, u"2024_0042.JPG"}},
        {u":", u"_<folder>", u"a.jpg", kyoto(), {}, {Target, u"a.jpg_Kyoto"}},
        {u":4-1", u"<lower>_<taken:MMdd>", u"IMG.JPG", kyoto(), {}, {Target, u"IMG.jpg_0506"}},
        {u"/\\d/g", u"<created:ss>", u"a1b2", kyoto(), {}, {Target, u"a02b02"}},
        // Counters of every order in one replacement, each with its own number.
        {u"\\", u"<1>-<001:folder>-<10:taken>_", u"a", kyoto(), {4, 2, 7}, {Target, u"5-003-17_a"}},
        {u"\\", u"<01:taken>_", u"a", kyoto(), {0, 0, 99}, {Target, u"100_a"}},
        // A missing fact fails only a target, and only a fact the replacement shows.
        {u"/x/", u"<taken>", u"abc", {}, {}, {NotTarget, u""}},
        {u"\\", u"<created>", u"a", without(TimeFact::Created), {}, {NoCreationTime, u""}},
        {u"\\", u"<modified>", u"a", without(TimeFact::Modified), {}, {NoModificationTime, u""}},
        {u"\\", u"<001:taken>", u"a", without(TimeFact::Taken), {}, {NoDateTaken, u""}},
        {u"\\", u"<modified>", u"a", without(TimeFact::Taken), {}, {Target, u"2026-12-16a"}},
        {u"/a/g", u"<taken>", u"bab", without(TimeFact::Taken), {}, {NoDateTaken, u""}},
        {u"\\", u"<folder><name>", u"a", {}, {}, {Target, u"aa"}},  // the root has no name
    };
    for (const Example& example : examples) {
        // Names the row in any failure below, since the loop reports the same source line for each
        // of them.
        SCOPED_TRACE(shown(example.search) + " / " + shown(example.replace) + " on " +
                     shown(example.name));
        const RenameRule parsed = rule(example.search, example.replace);
        const Transformed transformed =
            transformName(example.name, parsed, example.facts, example.numbers);
        EXPECT_EQ(transformed, example.expected) << shown(transformed.newName);
    }
}

// Fields are runs of exact length and case, padded with zeros: the year 987 gives "0987" for yyyy
// and its last two digits, "87", for yy. A lone T, h, D, Y or S is no field and is copied as it
// stands.
TEST(ThirdEdition, FormatsEveryPartWithItsDigits) {
    const struct {
        std::u16string format;
        LocalTime time;
        std::u16string expected;
    } cases[] = {
        {u"yyyy-MM-dd HH.mm.ss", {2024, 5, 6, 7, 8, 9}, u"2024-05-06 07.08.09"},
        {u"yyyy yy", {987, 1, 1, 0, 0, 0}, u"0987 87"},
        {u"yy", {2005, 12, 31, 23, 59, 59}, u"05"},
        {u"ddMMyyyy", {1999, 12, 31, 0, 0, 0}, u"31121999"},
        {u"HHmmss", {2000, 1, 1, 0, 0, 0}, u"000000"},
        {u"写真 T h D Y S", kTaken, u"写真 T h D Y S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.format));
        // Fatal, so that appendTime is only called with a format that the parser would accept.
        ASSERT_TRUE(isTimeFormat(c.format));
        // The text starts non-empty to prove that appendTime adds to it and does not overwrite it.
        std::u16string out = u">";
        appendTime(out, c.format, c.time);
        EXPECT_EQ(out, u">" + c.expected);
    }
    // The bare tokens rely on this default: "<taken>" without a format gives "2024-05-06" in the
    // examples above.
    EXPECT_EQ(kDefaultTimeFormat, u"yyyy-MM-dd");
}

// Only the last dot is considered. When it is the first or last character the whole name is the
// stem, dot included, so "notes." stays "notes."; ".a.b" splits into ".a" and "b", with the dot
// between them in neither part.
TEST(ThirdEdition, TheExtensionFollowsTheLastDotThatNeitherBeginsNorEndsTheName) {
    const struct {
        std::u16string name;
        std::u16string stem;
        std::u16string extension;
    } cases[] = {
        {u"report.2024.pdf", u"report.2024", u"pdf"},
        {u"archive.tar.gz", u"archive.tar", u"gz"},
        {u".profile", u".profile", u""},
        {u"notes.", u"notes.", u""},
        {u"README", u"README", u""},
        {u"..", u"..", u""},
        {u".a.b", u".a", u"b"},
        {u"", u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.name));
        EXPECT_EQ(withoutExtension(c.name), c.stem);
        EXPECT_EQ(extensionOf(c.name), c.extension);
    }
}

// A run of a field letter in a wrong length is refused whole, not read in pieces: "yyyyy" is not
// "yyyy" and a plain "y". A forbidden character takes precedence over a bad format, so
// "<taken:yyy*>" is reported for its "*".
TEST(ThirdEdition, RefusesFormatsThatAreNoneAndCharactersNoNameHolds) {
    using enum RuleProblem;
    const struct {
        std::u16string replace;
        RuleMessage message;
        RuleProblem problem;
        // Also filled for an unknown token; empty when a single character is at fault, which the
        // error carries in its own field.
        std::u16string written;  // the token, for the format message
    } refusals[] = {
        {u"<taken:yyy>", RuleMessage::Format, BadTimeFormat, u"<taken:yyy>"},
        {u"x<taken:M>", RuleMessage::Format, BadTimeFormat, u"<taken:M>"},
        {u"<modified:yyyyMMddHHmmsss>", RuleMessage::Format, BadTimeFormat,
         u"<modified:yyyyMMddHHmmsss>"},
        {u"<created:yyyyy>", RuleMessage::Format, BadTimeFormat, u"<created:yyyyy>"},
        {u"<taken:y>", RuleMessage::Format, BadTimeFormat, u"<taken:y>"},
        {u"<taken:ddd>", RuleMessage::Format, BadTimeFormat, u"<taken:ddd>"},
        {u"<taken:>", RuleMessage::Format, BadTimeFormat, u"<taken:>"},
        {u"<taken:HH:mm>", RuleMessage::NameCharacter, ForbiddenCharacter, u""},
        {u"<taken:yyy*>", RuleMessage::NameCharacter, ForbiddenCharacter, u""},
        {u"<modified:a\"b>", RuleMessage::NameCharacter, ForbiddenCharacter, u""},
        {u"<taken:a<b>", RuleMessage::NameCharacter, ForbiddenCharacter, u""},
        {u"<Taken>", RuleMessage::NameCharacter, UnknownToken, u"<Taken>"},
        {u"<001:Folder>", RuleMessage::NameCharacter, UnknownToken, u"<001:Folder>"},
        {u"<001:modified>", RuleMessage::NameCharacter, UnknownToken, u"<001:modified>"},
        {u"<001:>", RuleMessage::NameCharacter, UnknownToken, u"<001:>"},
        {u"<:folder>", RuleMessage::NameCharacter, UnknownToken, u"<:folder>"},
        {u"<0123456789:folder>", RuleMessage::NameCharacter, UnknownToken, u"<0123456789:folder>"},
        {u"<name:x>", RuleMessage::NameCharacter, UnknownToken, u"<name:x>"},
        {u"<folder:yyyy>", RuleMessage::NameCharacter, UnknownToken, u"<folder:yyyy>"},
        {u"<extension>", RuleMessage::NameCharacter, UnknownToken, u"<extension>"},
        {u"<taken", RuleMessage::NameCharacter, ForbiddenCharacter, u""},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(shown(refusal.replace));
        // The search is a valid range, so a refusal can only come from the replacement, as
        // inReplacement must confirm.
        const RuleResult parsed = parseRule(u"\\1-:5", refusal.replace);
        // Fatal, because std::get below would throw if the rule had been accepted.
        ASSERT_TRUE(std::holds_alternative<RuleError>(parsed));
        const RuleError& error = std::get<RuleError>(parsed);
        EXPECT_EQ(error.message, refusal.message);
        EXPECT_EQ(error.problem, refusal.problem);
        EXPECT_EQ(error.written, refusal.written);
        EXPECT_TRUE(error.inReplacement);
    }
    // The table has no column for the offending character, so it is checked once here: the second
    // ":" is refused, as the first one only separates the token's word from its format.
    EXPECT_EQ(std::get<RuleError>(parseRule(u"\\1-:5", u"<taken:HH:mm>")).character, u':');
}

TEST(ThirdEdition, TheRuleTellsWhichFactsAndOrdersItNeeds) {
    const struct {
        std::u16string replace;
        // In the order modified, created, taken, folder name. A counter by time taken needs that
        // time as well, while "<01:folder>" does not need the folder's name; the name, extension
        // and case tokens draw on the name alone.
        FactNeeds needs;
        bool paths, folder, taken;  // the orders of its counters
    } cases[] = {
        {u"x<1>", {}, true, false, false},
        {u"<name>.<ext><&><upper>", {}, false, false, false},
        {u"<taken>", {false, false, true, false}, false, false, false},
        {u"<1:taken>", {false, false, true, false}, false, false, true},
        {u"<modified:yy>_<created>", {true, true, false, false}, false, false, false},
        {u"<folder>", {false, false, false, true}, false, false, false},
        {u"<01:folder>-<1>", {}, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.replace));
        // An insertion, so the replacement is read for tokens and not as the target of a move.
        const RenameRule parsed = rule(u"\\", c.replace);
        EXPECT_EQ(parsed.replacement.needs(), c.needs);
        EXPECT_EQ(parsed.replacement.numbers(CounterKind::Paths), c.paths);
        EXPECT_EQ(parsed.replacement.numbers(CounterKind::Folder), c.folder);
        EXPECT_EQ(parsed.replacement.numbers(CounterKind::Taken), c.taken);
        // Without an argument, numbers() must agree with the three orders taken together.
        EXPECT_EQ(parsed.replacement.numbers(), c.paths || c.folder || c.taken);
    }
    // A move reads no tokens, so it needs nothing.
    EXPECT_EQ(rule(u"\\1-2", u":").replacement.needs(), FactNeeds{});
}

}  // namespace
}  // namespace yolt

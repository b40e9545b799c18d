#include "engine/rename_rule.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "testing/warning_capture.h"

namespace yolt {
namespace {

using enum RuleMode;
using enum MoveKind;

struct ParseCase {
    std::u16string search;
    std::u16string replace;
    RenameRule expected;
};

RenameRule rule(RuleMode mode, Position first, Position second = 0, std::u16string replace = u"X",
                MoveKind kind = Replace, Position target = 0) {
    return {mode, kind, first, second, target, u"", std::move(replace)};
}

TEST(ParseRule, ReadsEveryForm) {
    const ParseCase cases[] = {
        {u"", u"X", rule(InsertFromStart, 1)},
        {u"", u"", rule(InsertFromStart, 1, 0, u"")},
        {u"abc", u"X", {SearchReplace, Replace, 0, 0, 0, u"abc", u"X"}},
        {u"a\\b", u"X", {SearchReplace, Replace, 0, 0, 0, u"a\\b", u"X"}},
        {u"-", u"_", {SearchReplace, Replace, 0, 0, 0, u"-", u"_"}},
        {u"\\", u"X", rule(InsertFromStart, 1)},
        {u":", u"X", rule(InsertFromEnd, 1)},
        {u"\\3", u"X", rule(InsertFromStart, 3)},
        {u":3", u"X", rule(InsertFromEnd, 3)},
        {u"\\2-4", u"X", rule(RangeFromStart, 2, 4)},
        {u"\\4-2", u"X", rule(RangeFromStart, 2, 4)},
        {u"\\2-\\4", u"X", rule(RangeFromStart, 2, 4)},
        {u"\\2-:3", u"X", rule(RangeStartToEnd, 2, 3)},
        {u":3-\\2", u"X", rule(RangeStartToEnd, 2, 3)},
        {u"\\5-:1", u"X", rule(RangeStartToEnd, 5, 1)},  // not reordered
        {u":2-4", u"X", rule(RangeFromEnd, 2, 4)},
        {u":4-:2", u"X", rule(RangeFromEnd, 2, 4)},
        {u"\\2+3", u"X", rule(RangeFromStart, 2, 4)},
        {u":2+3", u"X", rule(RangeFromEnd, 2, 4)},
        {u"\\2+1", u"X", rule(RangeFromStart, 2, 2)},
        {u"\\2-4", u"", rule(RangeFromStart, 2, 4, u"")},
        {u"\\2-4", u"\\", rule(RangeFromStart, 2, 4, u"", MoveToFromStart, 1)},
        {u"\\2-4", u"\\7", rule(RangeFromStart, 2, 4, u"", MoveToFromStart, 7)},
        {u"\\2-4", u":3", rule(RangeFromStart, 2, 4, u"", MoveToFromEnd, 3)},
        {u"\\2-4", u":", rule(RangeFromStart, 2, 4, u"", MoveToFromEnd, 1)},
        {u"\\007", u"X", rule(InsertFromStart, 7)},
    };
    for (const ParseCase& c : cases) {
        WarningCapture capture;
        const auto parsed = parseRule(c.search, c.replace);
        ASSERT_TRUE(parsed.has_value()) << toUtf8(c.search);
        EXPECT_EQ(*parsed, c.expected) << toUtf8(c.search);
        EXPECT_TRUE(capture.warnings().empty());
    }
}

struct RefusalCase {
    std::u16string search;
    std::u16string replace;
    std::u16string_view message;
};

TEST(ParseRule, RefusesWithExactlyOneMessageOwnedByTheMainWindow) {
    const RefusalCase cases[] = {
        {u"\\0", u"X", kFormatMessage},
        {u"\\00", u"X", kFormatMessage},
        {u"\\x", u"X", kFormatMessage},
        {u"\\2-", u"X", kFormatMessage},
        {u"\\-2", u"X", kFormatMessage},
        {u"\\2-\\", u"X", kFormatMessage},
        {u"\\2+\\3", u"X", kFormatMessage},
        {u"\\2+3-1", u"X", kFormatMessage},  // the "-" is found first: «\2+3» is no number
        {u":2+", u"X", kFormatMessage},
        {u"\\1 ", u"X", kFormatMessage},
        {u"\\１", u"X", kFormatMessage},  // full-width digit
        {u"\\2-4", u"\\0", kFormatMessage},
        {u"\\2-4", u":x", kFormatMessage},
        {u"\\0", u"a/b", kFormatMessage},  // the number fails before the text is checked
        {u"\\2-4", u"a/b", kNameCharacterMessage},
        {u":3", u"\\", kNameCharacterMessage},
        {u"abc", u"\\x", kNameCharacterMessage},
        {u"", u"a:b", kNameCharacterMessage},
    };
    for (const char16_t c : std::u16string_view(u"\\/:*?\"<>|")) {
        WarningCapture capture;
        EXPECT_FALSE(parseRule(u"abc", std::u16string(u"x") + c).has_value());
        EXPECT_EQ(capture.texts(),
                  std::vector<std::u16string>{std::u16string(kNameCharacterMessage)});
    }
    int dialog = 0;
    setMainWindow(&dialog);
    for (const RefusalCase& c : cases) {
        WarningCapture capture;
        EXPECT_FALSE(parseRule(c.search, c.replace).has_value()) << toUtf8(c.search);
        ASSERT_EQ(capture.warnings().size(), 1u) << toUtf8(c.search);
        EXPECT_EQ(capture.warnings()[0].text, c.message) << toUtf8(c.search);
        EXPECT_EQ(capture.warnings()[0].owner, &dialog);
    }
    setMainWindow(nullptr);
}

TEST(ParseRule, TheSearchTextItselfIsNeverCharacterChecked) {
    WarningCapture capture;
    EXPECT_TRUE(parseRule(u"a*?b", u"c").has_value());
    EXPECT_TRUE(capture.warnings().empty());
}

TEST(ParsePositiveNumber, HugeNumbersLieBeyondEveryNameInsteadOfWrapping) {
    WarningCapture capture;
    EXPECT_EQ(parsePositiveNumber(u"4294967297"), kBeyondEveryName);
    EXPECT_EQ(parsePositiveNumber(u"99999999999999999999999999"), kBeyondEveryName);
    EXPECT_EQ(parsePositiveNumber(u"2147483646"), 2147483646);
    EXPECT_EQ(parseRule(u"\\4294967297", u"X")->first, kBeyondEveryName);
    EXPECT_EQ(parseRule(u"\\2+2147483647", u"X")->second, kBeyondEveryName);
    EXPECT_TRUE(capture.warnings().empty());
}

}  // namespace
}  // namespace yolt

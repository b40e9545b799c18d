/*
 * Checks parseRule and parsePositiveNumber against tables of accepted and refused texts. The
 * helpers build the expected rule or error by hand, with the same fields the parser would set.
 * Accepted rules are compared through RenameRule's own equality, while refusals go through
 * expectSame, which looks only at the fields that matter for the kind of message. The last tests
 * cover search texts with characters forbidden in names, and numbers too large for 32 bits.
 */
#include "engine/rename_rule.h"

#include <gtest/gtest.h>

#include "engine/test_text.h"

namespace yolt {
namespace {

using enum RuleMode;
using enum MoveKind;

struct ParseCase {
    std::u16string search;
    std::u16string replace;
    RenameRule expected;
};

// The defaults fit the most frequent row, one position with the replacement "X". The parsed
// replacement stays empty here, which does no harm because RenameRule's equality does not compare
// it.
RenameRule rule(RuleMode mode, Position first, Position second = 0, std::u16string replace = u"X",
                MoveKind kind = Replace, Position target = 0) {
    RenameRule made;
    made.mode = mode;
    made.moveKind = kind;
    made.first = first;
    made.second = second;
    made.target = target;
    made.replaceText = std::move(replace);
    return made;
}

// The positions are 0, as the parser leaves them when the search text is literal.
RenameRule searching(std::u16string search, std::u16string replace) {
    RenameRule made = rule(SearchReplace, 0, 0, std::move(replace));
    made.searchText = std::move(search);
    return made;
}

TEST(ParseRule, ReadsEveryForm) {
    const ParseCase cases[] = {
        {u"", u"X", rule(InsertFromStart, 1)},
        {u"", u"", rule(InsertFromStart, 1, 0, u"")},
        {u"abc", u"X", searching(u"abc", u"X")},
        {u"a\\b", u"X", searching(u"a\\b", u"X")},
        {u"-", u"_", searching(u"-", u"_")},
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
        const RuleResult parsed = parseRule(c.search, c.replace);
        // Stops the test at a wrong alternative, because std::get on the next line would throw.
        // The search text is printed to tell which row failed.
        ASSERT_TRUE(std::holds_alternative<RenameRule>(parsed)) << shown(c.search);
        EXPECT_EQ(std::get<RenameRule>(parsed), c.expected) << shown(c.search);
    }
}

struct RefusalCase {
    std::u16string search;
    std::u16string replace;
    RuleError expected;
};

// The expected written text is the part taken for the number, not the whole search text: for
// "\2+3-1" it is "2+3". The character stays 0 unless a particular one was refused.
RuleError numberError(RuleProblem problem, RuleNumber number, std::u16string written,
                      char16_t character = 0, bool inReplacement = false) {
    return {.message = RuleMessage::Format,
            .problem = problem,
            .number = number,
            .inReplacement = inReplacement,
            .written = std::move(written),
            .character = character};
}

// inReplacement is set because this error comes from reading the replacement; the search text is
// not checked for such characters.
RuleError characterError(char16_t character) {
    return {.message = RuleMessage::NameCharacter,
            .problem = RuleProblem::ForbiddenCharacter,
            .inReplacement = true,
            .character = character};
}

// number and written are compared only for Format errors, since characterError sets neither. The
// reason and offset of a pattern that does not compile are not compared, so a row for such an
// error would need more checks.
void expectSame(const RuleError& actual, const RuleError& expected) {
    EXPECT_EQ(actual.message, expected.message);
    EXPECT_EQ(actual.problem, expected.problem);
    EXPECT_EQ(actual.inReplacement, expected.inReplacement);
    EXPECT_EQ(actual.character, expected.character);
    if (expected.message == RuleMessage::Format) {
        EXPECT_EQ(actual.number, expected.number);
        EXPECT_EQ(actual.written, expected.written);
    }
}

// The enumerators are brought in for the rows, so in this test Position means the kind of number,
// not the integer type of that name.
TEST(ParseRule, RefusesWithOneOfItsTwoMessagesAndSaysWhatIsWrong) {
    using enum RuleProblem;
    using enum RuleNumber;
    const RefusalCase cases[] = {
        {u"\\0", u"X", numberError(Zero, Position, u"0")},
        {u"\\00", u"X", numberError(Zero, Position, u"00")},
        {u"\\x", u"X", numberError(NotADigit, Position, u"x", u'x')},
        {u"\\2-", u"X", numberError(EmptyNumber, RangeEnd, u"")},
        {u"\\-2", u"X", numberError(EmptyNumber, RangeStart, u"")},
        {u"\\2-\\", u"X", numberError(EmptyNumber, RangeEnd, u"")},
        {u"\\2+\\3", u"X", numberError(NotADigit, Length, u"\\3", u'\\')},
        // The "-" is found first: «\2+3» is no number.
        {u"\\2+3-1", u"X", numberError(NotADigit, RangeStart, u"2+3", u'+')},
        {u":2+", u"X", numberError(EmptyNumber, Length, u"")},
        {u"\\1 ", u"X", numberError(NotADigit, Position, u"1 ", u' ')},
        {u"\\１", u"X", numberError(NotADigit, Position, u"１", u'１')},  // full-width digit
        {u"\\2-4", u"\\0", numberError(Zero, Target, u"0", 0, true)},
        {u"\\2-4", u":x", numberError(NotADigit, Target, u"x", u'x', true)},
        {u"\\0", u"a/b", numberError(Zero, Position, u"0")},  // numbers fail before the text
        {u"\\2-4", u"a/b", characterError(u'/')},
        {u":3", u"\\", characterError(u'\\')},
        {u"abc", u"\\x", characterError(u'\\')},
        {u"", u"a:b?", characterError(u':')},
    };
    // Tries the forbidden characters one by one after a harmless "x". "<" takes another path than
    // the rest, as a token that is never closed, but must end in the same error.
    for (const char16_t c : std::u16string_view(u"\\/:*?\"<>|")) {
        const RuleResult parsed = parseRule(u"abc", std::u16string(u"x") + c);
        ASSERT_TRUE(std::holds_alternative<RuleError>(parsed));
        expectSame(std::get<RuleError>(parsed), characterError(c));
    }
    for (const RefusalCase& c : cases) {
        // Failures inside expectSame point at its own lines, so the trace adds the pair of texts
        // that was being read.
        SCOPED_TRACE(shown(c.search) + " / " + shown(c.replace));
        const RuleResult parsed = parseRule(c.search, c.replace);
        ASSERT_TRUE(std::holds_alternative<RuleError>(parsed));
        expectSame(std::get<RuleError>(parsed), c.expected);
    }
}

// The search text is only compared with names, so characters that no name may hold are accepted in
// it, while the same ones in the replacement would be refused.
TEST(ParseRule, TheSearchTextItselfIsNeverCharacterChecked) {
    EXPECT_TRUE(std::holds_alternative<RenameRule>(parseRule(u"a*?b", u"c")));
}

TEST(ParsePositiveNumber, HugeNumbersLieBeyondEveryNameInsteadOfWrapping) {
    // 4294967297 is 2^32 + 1, which would become position 1 if it were cut to 32 bits.
    EXPECT_EQ(parsePositiveNumber(u"4294967297"), kBeyondEveryName);
    EXPECT_EQ(parsePositiveNumber(u"99999999999999999999999999"), kBeyondEveryName);
    // One below the limit, so it must come back unchanged.
    EXPECT_EQ(parsePositiveNumber(u"2147483646"), 2147483646);
    EXPECT_EQ(std::get<RenameRule>(parseRule(u"\\4294967297", u"X")).first, kBeyondEveryName);
    // Here the two numbers fit but the end does not: 2 + 2147483647 - 1 is one past the limit and
    // is held at it.
    EXPECT_EQ(std::get<RenameRule>(parseRule(u"\\2+2147483647", u"X")).second, kBeyondEveryName);
    EXPECT_FALSE(parsePositiveNumber(u"0"));
    EXPECT_FALSE(parsePositiveNumber(u""));
}

}  // namespace
}  // namespace yolt

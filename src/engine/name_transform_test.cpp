/*
 * Checks new names from the rule's text to the result: each table row is parsed by parseRule,
 * applied by transformName and compared with the expected name, where nullopt stands for a name
 * that is no target. moveSegment is also called directly, with positions at and beyond its limits.
 */
#include "engine/name_transform.h"

#include <gtest/gtest.h>

#include "engine/test_text.h"

namespace yolt {
namespace {

struct TransformCase {
    std::u16string search;
    std::u16string replace;
    std::u16string name;
    std::optional<std::u16string> expected;  // nullopt: not a target
};

std::optional<std::u16string> apply(const TransformCase& c) {
    const RuleResult parsed = parseRule(c.search, c.replace);
    const RenameRule* rule = std::get_if<RenameRule>(&parsed);
    // A refused rule must fail the test here: the nullopt returned would otherwise pass for a row
    // that expects no target.
    if (rule == nullptr) {
        ADD_FAILURE() << "rule refused: " << shown(c.search) << " / " << shown(c.replace);
        return std::nullopt;
    }
    return targetName(transformName(c.name, *rule));
}

TEST(TransformName, EveryModeAndMoveKind) {
    const std::nullopt_t none = std::nullopt;
    // In these rows a backslash counts from the start and a colon from the end; "2-4" names both
    // ends of a range, and "2+2" a start and a length. So ":5+3" needs seven characters and leaves
    // "abcdef" alone. The rows with 4294967297, which is 2^32 + 1, would act as position 1 if a
    // position were cut to 32 bits, and would then give a name instead of none.
    const TransformCase cases[] = {
        {u"cd", u"X", u"abcdef", u"abXef"},
        {u"cd", u"", u"abcdef", u"abef"},
        {u"zz", u"X", u"abcdef", none},
        {u"abcdefg", u"X", u"abcdef", none},
        {u"abcdef", u"", u"abcdef", u""},  // an empty result is still passed on
        {u"", u"X", u"abcdef", u"Xabcdef"},
        {u"\\", u"X", u"abcdef", u"Xabcdef"},
        {u"\\7", u"X", u"abcdef", u"abcdefX"},
        {u"\\8", u"X", u"abcdef", none},
        {u":", u"X", u"abcdef", u"abcdefX"},
        {u":2", u"X", u"abcdef", u"abcdeXf"},
        {u":7", u"X", u"abcdef", u"Xabcdef"},
        {u":8", u"X", u"abcdef", none},
        {u"\\2-4", u"X", u"abcdef", u"aXef"},
        {u"\\2+2", u"X", u"abcdef", u"aXdef"},
        {u"\\6-6", u"X", u"abcdef", u"abcdeX"},
        {u"\\6-7", u"X", u"abcdef", none},
        {u":2-3", u"X", u"abcdef", u"abcXf"},
        {u":6-6", u"", u"abcdef", u"bcdef"},
        {u":5+3", u"X", u"abcdef", none},
        {u"\\2-:2", u"X", u"abcdef", u"aXf"},
        {u"\\3-:3", u"X", u"abcdef", u"abXef"},  // L = a + b: the smallest name that is a target
        {u"\\3-:4", u"X", u"abcdef", none},      // needs L >= 7
        {u"\\2-3", u"\\5", u"abcdef", u"adbcef"},
        {u"\\4-5", u"\\1", u"abcdef", u"deabcf"},
        {u"\\4-5", u"\\", u"abcdef", u"deabcf"},
        {u"\\2-3", u":", u"abcdef", u"adefbc"},
        {u"\\2-3", u":7", u"abcdef", u"bcadef"},
        {u":1-2", u"\\1", u"abcdef", u"efabcd"},
        {u"\\2-:2", u":", u"abcdef", u"afbcde"},
        {u"\\2-3", u"\\3", u"abcdef", none},  // target inside the range
        {u"\\2-3", u"\\2", u"abcdef", none},
        {u"\\2-3", u"\\4", u"abcdef", u"abcdef"},
        {u"\\2-3", u"\\7", u"abcdef", u"adefbc"},
        {u"\\2-3", u"\\8", u"abcdef", none},
        {u"\\2-3", u":8", u"abcdef", none},
        {u"-", u"_", u"a-b-c", u"a_b-c"},
        {u":4-1", u"", u"photo.jpeg", u"photo."},
        {u"\\4294967297", u"X", u"abcdef", none},
        {u"\\1+4294967297", u"X", u"abcdef", none},
        {u"\\2-4", u"\\4294967297", u"abcdef", none},
        {u"\\99999999999-:1", u"X", u"abcdef", none},
        // A character outside the BMP is two code units, counted separately.
        {u"\\2", u"X", u"\U0001F600b",
         u"\xD83DX\xDE00"
         u"b"},
        {u"\\1-2", u"", u"\U0001F600b", u"b"},
        {u":1", u"X", u"a\U0001F600", u"a\U0001F600X"},
        {u"\U0001F600", u"x", u"a\U0001F600b", u"axb"},
    };
    for (const TransformCase& c : cases) {
        EXPECT_EQ(apply(c), c.expected)
            << shown(c.search) << " / " << shown(c.replace) << " on " << shown(c.name);
    }
}

TEST(TransformName, ANameLongerThanAnyLimitIsGivenWholeNotCut) {
    // 200 and 60 make 260 characters, more than the 255 that common file systems allow; the
    // transform leaves that limit to its caller.
    const RenameRule rule = std::get<RenameRule>(parseRule(u"", std::u16string(200, u'x')));
    EXPECT_EQ(targetName(transformName(std::u16string(60, u'n'), rule)),
              std::u16string(200, u'x') + std::u16string(60, u'n'));
}

TEST(MoveSegment, RefusesTargetsInsideTheRangeAndPositionsOutsideTheName) {
    EXPECT_EQ(moveSegment(u"abcdef", 2, 3, 1), u"bcadef");
    EXPECT_EQ(moveSegment(u"abcdef", 2, 3, 7), u"adefbc");
    // Position 4 is the first after the range, so the segment lands where it was: the name is
    // unchanged, but the move is not refused.
    EXPECT_EQ(moveSegment(u"abcdef", 2, 3, 4), u"abcdef");
    // Both positions lie in the range 2-3 itself, including its first, which would change nothing
    // either.
    for (const Position t : {2, 3}) {
        EXPECT_EQ(moveSegment(u"abcdef", 2, 3, t), std::nullopt);
    }
    // For six characters, 7 is the last target, meaning the end. The lines below go past the other
    // limits: a target of 0, a range that begins at 0 and one that ends at 7.
    EXPECT_EQ(moveSegment(u"abcdef", 2, 3, 8), std::nullopt);
    EXPECT_EQ(moveSegment(u"abcdef", 2, 3, 0), std::nullopt);
    EXPECT_EQ(moveSegment(u"abcdef", 0, 3, 5), std::nullopt);
    EXPECT_EQ(moveSegment(u"abcdef", 5, 7, 1), std::nullopt);
}

}  // namespace
}  // namespace yolt

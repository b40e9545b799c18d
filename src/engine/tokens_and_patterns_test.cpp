// Tokens, regular expressions and letter case in the rule language. The same table runs on
// every system and must give the same names.
#include <gtest/gtest.h>

#include "engine/letter_case.h"
#include "engine/name_transform.h"
#include "engine/natural_order.h"
#include "engine/test_text.h"

namespace yolt {
namespace {

struct Example {
    std::u16string search;
    std::u16string replace;
    std::u16string name;
    std::optional<std::u16string> expected;  // nullopt: not a target
    std::uint64_t number = 0;                // the file's place among the numbered ones
};

TEST(TokensAndPatterns, NamesAsTheExamplesGiveThem) {
    const std::nullopt_t none = std::nullopt;
    const Example examples[] = {
        // The design's own examples, on IMG_0042.JPG unless stated.
        {u"/\\d+/", u"<01>", u"IMG_0042.JPG", u"IMG_01.JPG"},
        {u"/\\d+/", u"<01>", u"IMG_0043.JPG", u"IMG_02.JPG", 1},
        {u"/_/g", u" ", u"IMG_0042.JPG", u"IMG 0042.JPG"},
        {u"/(\\w+)_(\\d+)/", u"$2_$1", u"IMG_0042.JPG", u"0042_IMG.JPG"},
        {u"/jpe?g$/i", u"jpg", u"IMG_0042.JPG", u"IMG_0042.jpg"},
        {u"/^/", u"<001> ", u"IMG_0042.JPG", u"001 IMG_0042.JPG"},
        {u"\\", u"<001>_", u"IMG_0042.JPG", u"001_IMG_0042.JPG"},
        {u":4-1", u"<lower>", u"IMG_0042.JPG", u"IMG_0042.jpg"},
        {u"\\1-:5", u"<title>", u"my HOLIDAY photo.jpg", u"My Holiday Photo.jpg"},
        {u"/a/", u"x", u"bbb", none},
        {u"a$b", u"$", u"xa$by", u"x$y"},
        {u"\\1-:5", u"Trip_<001>", u"IMG_0042.JPG", u"Trip_001.JPG"},
        {u"\\1-:5", u"Trip_<001>", u"IMG_0043.JPG", u"Trip_002.JPG", 1},
        {u"IMG", u"<&>-<&>", u"IMG_0042.JPG", u"IMG-IMG_0042.JPG"},
        {u"\\1-3", u"<upper>", u"img_0042.jpg", u"IMG_0042.jpg"},
        {u"\\1-:5", u"<lower>", u"IMG_0042.JPG", u"img_0042.JPG"},
        // Counters: the start and the least width; past the width they grow.
        {u"\\", u"<1>_", u"a", u"10_a", 9},
        {u"\\", u"<0>_", u"a", u"0_a"},
        {u"\\", u"<001>_", u"a", u"1000_a", 999},
        {u"\\", u"<10>-<001>_", u"a", u"12-003_a", 2},
        {u"\\", u"<999999999>", u"a", u"1000000000a", 1},
        // <&> is empty for an insertion, the range for a range.
        {u":", u"[<&>]", u"ab", u"ab[]"},
        {u"\\2-3", u"(<upper>)", u"abcd", u"a(BC)d"},
        // Regular expressions: every match with g, empty ones as Perl has them.
        {u"/a*/g", u"X", u"baaac", u"XbXXcX"},
        {u"/x*/g", u"-", u"abc", u"-a-b-c-"},
        {u"/\\p{Han}+/g", u"X", u"写真_旅行.jpg", u"X_X.jpg"},
        {u"/(?<year>\\d{4})-(?<month>\\d\\d)/", u"${month}.${year}", u"r2026-12.pdf",
         u"r12.2026.pdf"},
        {u"/(a)|(b)/g", u"[$1$2]", u"ab", u"[a][b]"},  // a group not in the match is empty
        {u"/./g", u"$$", u"ab", u"$$"},
        {u"/b/", u"<&><upper>", u"abc", u"abBc"},
        {u"/\\d+/g", u"<1>", u"a1b22", u"a5b5", 4},  // one number for the whole name
        {u"/[a-z]+/gi", u"<title>", u"ONE two", u"One Two"},
        // A lone surrogate (on Linux, a byte that is not UTF-8) is one character of the name,
        // matched as U+FFFD and kept as it is: the anchors are the ends of the whole name.
        {u"/x/", u"y", u"a\xD800x", u"a\xD800y"},
        {u"/./g", u"x", u"a\xDC80", u"xx"},
        {u"/^/", u"N_", u"\xDCFFxyz", u"N_\xDCFFxyz"},
        {u"/\\A./", u"N", u"\xDCFFxyz", u"Nxyz"},
        {u"/\\z/", u"_N", u"abc\xDCFF", u"abc\xDCFF_N"},
        {u"/$/", u"_N", u"abc\xD800", u"abc\xD800_N"},
        {u"/c$/", u"N", u"abc\xDCFF", none},
        {u"/^(.*)$/", u"[$1]", u"\xDC80x\xDBFF", u"[\xDC80x\xDBFF]"},
        {u"/\\x{FFFD}/g", u"#", u"a\xDC80\xFFFD", u"a##"},
        {u"/(?<=a)./", u"N", u"a\xDFFFz", u"aNz"},
        {u"/./g", u"x", u"😀a", u"xx"},  // a surrogate pair is one character
        {u"/\\z/", u"N", u"\xD83D\xDE00\xDE00", u"\xD83D\xDE00\xDE00N"},
        // Case, one character to one character, the same everywhere.
        {u"\\1-:1", u"<upper>", u"straße ǆ ñ ω я ｆ", u"STRAßE Ǆ Ñ Ω Я Ｆ"},
        {u"\\1-:1", u"<lower>", u"ÀÉÎ ΑΒΓ ДЖ ＡＢ İ", u"àéî αβγ дж ａｂ i"},
        {u"\\1-:1", u"<title>", u"ǆemal 3rd-party ωμέγα 写真abc", u"ǅemal 3rd-Party Ωμέγα 写真abc"},
        // A "$" is plain in every other form.
        {u"\\", u"$1", u"a", u"$1a"},
    };
    for (const Example& example : examples) {
        SCOPED_TRACE(shown(example.search) + " / " + shown(example.replace) + " on " +
                     shown(example.name));
        const RuleResult parsed = parseRule(example.search, example.replace);
        ASSERT_TRUE(std::holds_alternative<RenameRule>(parsed));
        EXPECT_EQ(
            targetName(transformName(example.name, std::get<RenameRule>(parsed), example.number)),
            example.expected);
    }
}

std::u16string repeated(std::u16string_view text, int times) {
    std::u16string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// A pattern that would backtrack for seconds gives up on the name, which is then neither a target
// nor not one, whatever it matched before; patterns that work hard on long names do not.
TEST(TokensAndPatterns, ARegularExpressionThatWorksWithoutEndGivesUpOnTheName) {
    using enum Transformed::Kind;
    const std::u16string fiftyWords = repeated(u"word_", 49);
    const struct {
        std::u16string search;
        std::u16string name;
        Transformed::Kind kind;
    } cases[] = {
        {u"/a|(b+)+$/g", u"a" + repeated(u"b", 40) + u"!a", GaveUp},  // after a first match
        {u"/(b+)+$/", repeated(u"b", 40) + u"!", GaveUp},
        {u"/(a+)+$/", repeated(u"a", 200) + u"1", GaveUp},
        {u"/(a+)+$/", repeated(u"a", 200), Target},
        {u"/^(.*)_(.*)_(.*)\\.(\\w+)$/", fiftyWords + u"x.jpg", Target},
        {u"/^(.*)_(.*)_(.*)\\.(\\w+)$/", fiftyWords + u"x.jp~", NotTarget},
        {u"/^((((((((((a|.)))))))))*)$/", repeated(u"ab ", 85), Target},
        {u"/(\\w+)\\s+(\\w+)/g", repeated(u"ab ", 85), Target},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.search) + " on " + shown(c.name));
        const RuleResult parsed = parseRule(c.search, u"X");
        ASSERT_TRUE(std::holds_alternative<RenameRule>(parsed));
        const Transformed transformed = transformName(c.name, std::get<RenameRule>(parsed));
        EXPECT_EQ(transformed.kind, c.kind);
        if (c.kind == GaveUp) {
            EXPECT_EQ(transformed.newName, u"");
        }
    }
}

struct Refusal {
    std::u16string search;
    std::u16string replace;
    RuleMessage message;
    RuleProblem problem;
};

TEST(TokensAndPatterns, RefusesWhatIsNoTokenNoReferenceAndNoPattern) {
    using enum RuleProblem;
    const Refusal refusals[] = {
        {u"/abc", u"x", RuleMessage::Regex, PatternNotClosed},
        {u"//", u"x", RuleMessage::Regex, EmptyPattern},
        {u"/a/x", u"x", RuleMessage::Regex, UnknownFlag},
        {u"/a/gg", u"x", RuleMessage::Regex, UnknownFlag},
        {u"/(a/", u"x", RuleMessage::Regex, PatternError},
        {u"/a\xD800/", u"x", RuleMessage::Regex, PatternError},
        {u"abc", u"<foo>", RuleMessage::NameCharacter, UnknownToken},
        {u"abc", u"<>", RuleMessage::NameCharacter, UnknownToken},
        {u"abc", u"<0123456789>", RuleMessage::NameCharacter, UnknownToken},
        {u"abc", u"x<y", RuleMessage::NameCharacter, ForbiddenCharacter},
        {u"abc", u"x>y", RuleMessage::NameCharacter, ForbiddenCharacter},
        {u"abc", u"<1>:", RuleMessage::NameCharacter, ForbiddenCharacter},
        {u"/(a)/", u"$2", RuleMessage::Format, BadReference},
        {u"/(a)/", u"x$", RuleMessage::Format, BadReference},
        {u"/(a)/", u"$x", RuleMessage::Format, BadReference},
        {u"/(a)/", u"${name}", RuleMessage::Format, BadReference},
        {u"/(a)/", u"${1", RuleMessage::Format, BadReference},
        {u"/a/", u"a/b", RuleMessage::NameCharacter, ForbiddenCharacter},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(shown(refusal.search) + " / " + shown(refusal.replace));
        const RuleResult parsed = parseRule(refusal.search, refusal.replace);
        ASSERT_TRUE(std::holds_alternative<RuleError>(parsed));
        EXPECT_EQ(std::get<RuleError>(parsed).message, refusal.message);
        EXPECT_EQ(std::get<RuleError>(parsed).problem, refusal.problem);
    }
    const RuleError error = std::get<RuleError>(parseRule(u"/a(b/", u"x"));
    EXPECT_FALSE(error.reason.empty());
    EXPECT_EQ(error.offset, 3u);
}

TEST(TokensAndPatterns, MovesReadNoTokens) {
    // A replacement that names where a range moves to is a position, as before.
    EXPECT_TRUE(std::holds_alternative<RuleError>(parseRule(u"\\2-3", u"\\<1>")));
    EXPECT_EQ(targetName(transformName(u"abcdef", std::get<RenameRule>(parseRule(u"\\2-3", u":")))),
              u"adefbc");
}

TEST(NaturalOrder, DigitRunsByValueLettersWithoutCaseTiesByCodeUnits) {
    const std::vector<std::u16string> sorted = {u"a",     u"A1",    u"a01",  u"a1",   u"a2",
                                                u"a10",   u"a10b",  u"b",    u"img2", u"IMG10",
                                                u"img10", u"写真1", u"写真2"};
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        SCOPED_TRACE(shown(sorted[i]) + " < " + shown(sorted[i + 1]));
        EXPECT_TRUE(naturalLess(sorted[i], sorted[i + 1]));
        EXPECT_FALSE(naturalLess(sorted[i + 1], sorted[i]));
    }
    EXPECT_EQ(naturalCompare(u"x", u"x"), 0);
    // Keys for sorting many names say the same, but for the final tie of the code units.
    for (const std::u16string& a : sorted) {
        for (const std::u16string& b : sorted) {
            const int keys = naturalKey(a).compare(naturalKey(b));
            const int order = keys != 0 ? keys : a.compare(b);
            EXPECT_EQ((order > 0) - (order < 0), naturalCompare(a, b))
                << shown(a) << " " << shown(b);
        }
    }
}

TEST(LetterCase, NeverChangesALength) {
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        const std::u16string one(1, static_cast<char16_t>(code));
        ASSERT_EQ(upperCase(one).size(), 1u);
        ASSERT_EQ(lowerCase(one).size(), 1u);
    }
    EXPECT_EQ(upperCase(u"ｆｕｌｌ"), u"ＦＵＬＬ");
    EXPECT_EQ(lowerCase(u"ΣΊΣΥΦΟΣ"), u"σίσυφοσ");  // simple mappings: no final sigma
    EXPECT_EQ(upperCase(u"かな漢字"), u"かな漢字");
}

}  // namespace
}  // namespace yolt

/*
 * Checks the conversions in both directions, by fixed cases for valid and invalid input and by
 * random byte strings for the round trip.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <random>

namespace yolt {
namespace {

struct Case {
    std::string bytes;
    std::u16string text;
};

TEST(Text, DecodesValidUtf8AndEscapesEveryInvalidByte) {
    const Case cases[] = {
        {"", u""},
        {"abc.txt", u"abc.txt"},
        {"\xE6\x97\xA5\xE6\x9C\xAC", u"日本"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},  // one code point, two code units
        {"\xFF", u"\xDCFF"},
        {"a\x80z", u"a\xDC80z"},
        {"\xC0\xAF", u"\xDCC0\xDCAF"},                      // overlong slash
        {"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},            // encoded surrogate
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"},  // above U+10FFFF
        {"\xE6\x97", u"\xDCE6\xDC97"},                      // truncated sequence
        {"\xE6\x97\xA5\xE6", u"日\xDCE6"},
    };
    // Both directions are checked, so each invalid sequence must also return to its exact bytes.
    for (const Case& c : cases) {
        EXPECT_EQ(toUtf16(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(toUtf8(c.text), c.bytes) << c.bytes;
    }
}

TEST(Text, EveryByteStringRoundTripsExactly) {
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes(length(random), '\0');
        for (char& b : bytes) {
            // Bias towards bytes that start or continue multi-byte sequences.
            const int value = byte(random);
            // Odd rounds use the whole byte range; even rounds set the top bit, so they hold no
            // ASCII.
            b = static_cast<char>(round % 2 ? value : 0x80 | (value & 0x7F));
        }
        ASSERT_EQ(toUtf8(toUtf16(bytes)), bytes);
        // Ties the separate counting in utf8Size to what toUtf8 writes.
        ASSERT_EQ(utf8Size(toUtf16(bytes)), bytes.size());
    }
}

TEST(Text, LoneSurrogatesOutsideTheEscapeRangeAreKept) {
    // Neither unit is in U+DC80 to U+DCFF, so toUtf8 gives both three bytes instead of one.
    const std::u16string text = u"\xD800x\xDFFF";
    EXPECT_EQ(toUtf8(text), "\xED\xA0\x80x\xED\xBF\xBF");
}

TEST(Text, EveryUtf16TextSurvivesTheWayThroughWtf8) {
    // Includes an escape, and a low surrogate before a high one, which must not be taken for a
    // pair.
    const std::u16string cases[] = {
        u"plain",
        u"日本 ",
        u"\U0001F600",
        std::u16string(1, 0xD800) + u"x",
        std::u16string(1, 0xDC80),
        std::u16string{0xDFFF, 0xD800},
        u"a\\b\"c",
    };
    for (const std::u16string& text : cases) {
        EXPECT_EQ(fromWtf8(toWtf8(text)), text);
    }
    EXPECT_EQ(toWtf8(u"\xDC80"), "\xED\xB2\x80");
}

TEST(Text, WellFormedMeansEverySurrogateIsPaired) {
    EXPECT_TRUE(isWellFormed(u"a\U0001F600"));
    EXPECT_FALSE(isWellFormed(u"a\xD83D"));
    // Built from units because in a literal the a would be read as another digit of the
    // hexadecimal escape.
    EXPECT_FALSE(isWellFormed(std::u16string{0xDE00, u'a'}));
    EXPECT_EQ(fromUtf16Le(toUtf16Le(u"日\xD800")), u"日\xD800");
    EXPECT_EQ(hexDigits(0x1B, 4), u"001B");
}

}  // namespace
}  // namespace yolt

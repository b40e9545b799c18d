/*
 * Checks the wildcard rules with tables of cases: each row goes through matchesWildcard or
 * splitPatterns, and the result is compared with the one written beside it. The last test builds
 * filters from lists of patterns and asks them about single names. The tests share no state, so a
 * new rule for matching or splitting needs just a new row.
 */
#include "batch/wildcard.h"

#include <gtest/gtest.h>

namespace yolt {
namespace {

// A `*` first takes nothing and grows by one character at each mismatch after it: in `a*b*c`
// against `aXXbYYc` the first ends up with `XX`, the second with `YY`. The long run of a's has no
// `b` to find and must fail without every split between the stars being tried.
TEST(Wildcard, MatchesTheWholeNameLetterCaseAside) {
    const struct {
        std::u16string_view pattern;
        std::u16string_view name;
        bool matches;
    } cases[] = {
        {u"*.jpg", u"a.jpg", true},
        {u"*.jpg", u"A.JPG", true},
        {u"*.JPG", u"photo.jpg", true},
        {u"*.jpg", u"a.jpg.txt", false},
        {u"*.jpg", u".jpg", true},
        {u"*.jpg", u"jpg", false},
        {u"img?.png", u"img1.png", true},
        {u"img?.png", u"img.png", false},
        {u"img?.png", u"img12.png", false},
        {u"?", u"\U0001F600", true},  // one character, two UTF-16 units
        {u"??", u"\U0001F600", false},
        {u"*", u"", true},
        {u"*", u"anything.at.all", true},
        {u"a*b*c", u"aXXbYYc", true},
        {u"a*b*c", u"abcabc", true},
        {u"a*b*c", u"acb", false},
        {u"*a*a*a*b", u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
        {u".git", u".GIT", true},
        {u".git", u".gitignore", false},
        {u"node_modules", u"node_modules", true},
        {u"ÄRGER*", u"ärger.txt", true},
        {u"写真*", u"写真1.jpg", true},
        {u"[ab].txt", u"a.txt", false},  // brackets are themselves
        {u"[ab].txt", u"[AB].TXT", true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(matchesWildcard(test.pattern, test.name), test.matches)
            << std::string(test.pattern.begin(), test.pattern.end());
    }
}

// The text after a final `;` is one more, empty piece: ` *.jpg ; *.png ;` splits into three, and
// the last is dropped. Blanks inside a pattern stay, as in `my photo*.jpg`.
TEST(Wildcard, SplitsAListAtSemicolonsWithoutTheSpacesAround) {
    const struct {
        std::u16string_view text;
        std::vector<std::u16string> patterns;
    } cases[] = {
        {u"", {}},
        {u"*.jpg", {u"*.jpg"}},
        {u"*.jpg;*.png", {u"*.jpg", u"*.png"}},
        {u" *.jpg ; *.png ;", {u"*.jpg", u"*.png"}},
        {u";;.git;;node_modules;", {u".git", u"node_modules"}},
        {u"my photo*.jpg", {u"my photo*.jpg"}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(splitPatterns(test.text), test.patterns);
    }
}

TEST(Wildcard, AFilterMatchesAnyOfItsPatternsAndAnEmptyOneNothing) {
    const NameFilter pictures({u"*.jpg", u"*.PNG"});
    EXPECT_TRUE(pictures.matches(u"a.JPG"));
    EXPECT_TRUE(pictures.matches(u"b.png"));
    EXPECT_FALSE(pictures.matches(u"c.gif"));
    // Without patterns not even the empty name fits, though `*` would match it. For a list where
    // empty means "no filter", the caller must therefore ask empty() first.
    const NameFilter none({});
    EXPECT_TRUE(none.empty());
    EXPECT_FALSE(none.matches(u"a.jpg"));
    EXPECT_FALSE(none.matches(u""));
}

}  // namespace
}  // namespace yolt

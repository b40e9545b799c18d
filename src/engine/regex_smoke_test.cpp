// PCRE2 as this build links it: 16-bit code units, Unicode properties, and names that are not
// well-formed UTF-16 matched rather than refused.
#include <pcre2.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace yolt {
namespace {

// Checks the linked PCRE2 library directly, without going through Pattern or Matcher. compile
// builds the code with the Unicode options, and the tests hand it to pcre2_substitute and
// pcre2_match. The deleters let unique_ptr return library objects through PCRE2's own free
// functions, even when an ASSERT leaves a test early.
struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
using Code = std::unique_ptr<pcre2_code, CodeDeleter>;

struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

PCRE2_SPTR units(const std::u16string& text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data());
}

Code compile(const std::u16string& pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    // PCRE2_MATCH_INVALID_UTF is what lets a subject with a lone surrogate be searched; with
    // PCRE2_UTF alone the match call would return a UTF error.
    Code code(pcre2_compile(units(pattern), pattern.size(),
                            PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error, &offset,
                            nullptr));
    EXPECT_NE(code, nullptr) << "error " << error << " at " << offset;
    return code;
}

TEST(Regex, ReplacesEveryRunOfHan) {
    const Code code = compile(u"\\p{Han}+");
    ASSERT_NE(code, nullptr);
    const std::u16string subject = u"写真_旅行.jpg";
    const std::u16string replacement = u"X";
    std::u16string result(64, u'\0');
    // Goes in as the room in the buffer and comes back as the length written, which the resize
    // below relies on.
    PCRE2_SIZE length = result.size();
    const int replaced =
        pcre2_substitute(code.get(), units(subject), subject.size(), 0, PCRE2_SUBSTITUTE_GLOBAL,
                         nullptr, nullptr, units(replacement), replacement.size(),
                         reinterpret_cast<PCRE2_UCHAR*>(result.data()), &length);
    EXPECT_EQ(replaced, 2);
    result.resize(length);
    EXPECT_EQ(result, u"X_X.jpg");
}

TEST(Regex, MatchesBesideALoneSurrogate) {
    const Code code = compile(u"b");
    ASSERT_NE(code, nullptr);
    const std::u16string subject{u'a', char16_t{0xD800}, u'b'};
    const std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(code.get(), nullptr));
    // The pattern has no groups, so a match returns 1: the pair for the whole match.
    ASSERT_EQ(pcre2_match(code.get(), units(subject), subject.size(), 0, 0, data.get(), nullptr),
              1);
    EXPECT_EQ(pcre2_get_ovector_pointer(data.get())[0], 2u);
}

}  // namespace
}  // namespace yolt

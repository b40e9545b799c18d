/*
 * Sends UTF-16 texts to bytes and back and expects them unchanged, among them a surrogate pair,
 * lone halves, and two halves in the wrong order, which must not be joined.
 */
#include <gtest/gtest.h>

#include "cli/arguments.h"

namespace yolt::cli {
namespace {

TEST(ArgumentsWin32, EveryUtf16ArgumentSurvivesTheWayThroughBytes) {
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
        const std::wstring argument(text.begin(), text.end());
        EXPECT_EQ(argumentText(argumentBytes(argument.c_str())), text);
    }
}

}  // namespace
}  // namespace yolt::cli

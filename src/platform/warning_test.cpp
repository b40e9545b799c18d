/*
 * Checks that a warning reaches its observer unchanged.
 */
#include "platform/warning.h"

#include <gtest/gtest.h>

#include "testing/warning_capture.h"

namespace yolt {
namespace {

TEST(Warning, CarriesTheCaptionTheOwnerAndTheTextExactly) {
    setWarningCaption(u"D:\\tools\\x");
    WarningCapture capture;
    // Serves as a distinct address to compare, not as a window.
    int owner = 0;
    showWarning(&owner, u"エラーがありました　");
    ASSERT_EQ(capture.warnings().size(), 1u);
    EXPECT_EQ(capture.warnings()[0].owner, &owner);
    EXPECT_EQ(capture.warnings()[0].caption, u"D:\\tools\\x");
    EXPECT_EQ(capture.warnings()[0].text, u"エラーがありました　");
    // The caption would otherwise carry over into later tests.
    setWarningCaption(u"");
}

}  // namespace
}  // namespace yolt

// Linux keeps what would have been a message box or a shell window, for whoever asks.
#include <gtest/gtest.h>

#include "platform/shell.h"
#include "platform/warning.h"

namespace yolt {
namespace {

TEST(RecordsPosix, WarningsAndOpensWithoutASinkAreKeptUntilTaken) {
    const WarningSink warningSink = setWarningSink({});
    const ShellOpenSink openSink = setShellOpenSink({});
    showWarning(nullptr, u"エラーがありました　");
    openForUser(nullptr, u"/tmp/yolt.log.ini");
    setWarningSink(warningSink);
    setShellOpenSink(openSink);

    const std::vector<Warning> warnings = takeRecordedWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text, u"エラーがありました　");
    const std::vector<ShellOpen> opens = takeRecordedShellOpens();
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].path, u"/tmp/yolt.log.ini");
    EXPECT_TRUE(takeRecordedWarnings().empty());
    EXPECT_TRUE(takeRecordedShellOpens().empty());
}

}  // namespace
}  // namespace yolt

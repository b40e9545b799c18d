// The main of the dialog's tests. A message box or a shell window would wait for a person, so
// any warning or open that a test did not capture fails that test instead.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "ui/message_box.h"
#include "ui/shell_open.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    yolt::setWarningSink([](const yolt::Warning& warning) {
        ADD_FAILURE() << "unexpected warning: " << yolt::toUtf8(warning.text);
    });
    yolt::setShellOpenSink([](const yolt::ShellOpen& open) {
        ADD_FAILURE() << "unexpected shell open: " << yolt::toUtf8(open.path);
    });
    return RUN_ALL_TESTS();
}

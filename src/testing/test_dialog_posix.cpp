/*
 * Backs the test dialog with a StandInDialog in memory, reading items, selection and text straight
 * from its controls, and going through the platform's dialog functions to set text and ask whether
 * a control is enabled.
 */
#include "platform/dialog.h"
#include "platform/dialog_standin.h"
#include "testing/test_dialog.h"

namespace yolt {

// make_shared remembers the real type, so the shared_ptr<void> still destroys a StandInDialog.
TestDialog::TestDialog() : handle_(std::make_shared<StandInDialog>()) {}

bool TestDialog::enabled(int id) const {
    return isControlEnabled(handle(), id);
}

namespace {
const StandInControl& control(WindowHandle dialog, int id) {
    return static_cast<StandInDialog*>(dialog)->controls[id];
}
}  // namespace

std::vector<std::u16string> TestDialog::lines(int id) const {
    return control(handle(), id).items;
}

int TestDialog::selection(int id) const {
    return control(handle(), id).selection;
}

std::u16string TestDialog::text(int id) const {
    return control(handle(), id).text;
}

void TestDialog::setText(int id, std::u16string_view text) {
    setControlText(handle(), id, text);
}

}  // namespace yolt

/*
 * Joins the shared caption to the owner and text, then hands the warning to the sink or, without
 * one, to the platform. Caption and sink are process-wide and last until replaced.
 */
#include "platform/warning.h"

#include "platform/warning_presentation.h"

#include <utility>

namespace yolt {
namespace {
std::u16string theCaption;
WarningSink theSink;
}  // namespace

void setWarningCaption(std::u16string_view caption) {
    theCaption = caption;
}

void showWarning(WindowHandle owner, std::u16string_view text) {
    Warning warning{owner, theCaption, std::u16string(text)};
    if (theSink) {
        theSink(warning);
    } else {
        presentWarning(warning);
    }
}

WarningSink setWarningSink(WarningSink sink) {
    return std::exchange(theSink, std::move(sink));
}

}  // namespace yolt

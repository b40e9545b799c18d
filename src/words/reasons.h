// Why a file failed and what exactly is wrong with a rule, in words: the same for the command line
// and the dialog's preview. (The error log keeps the machine's word, failureName.)
#pragma once

#include <string>
#include <string_view>

#include "batch/failure.h"
#include "engine/rule_error.h"
#include "platform/system_error.h"
#include "words/words.h"

namespace yolt {

// The reason a file failed, with the system's own words after it where it gave them; "" for None.
std::string failureReason(Language language, Failure failure, SystemError system = {});

// The message a rule error shows.
Word ruleMessageWord(RuleMessage message);

// Which text is wrong and why, quoting it (`search` or `replace`, as the rule was given) and the
// part at fault as they read on one line.
std::string ruleProblem(Language language, const RuleError& error, std::u16string_view search,
                        std::u16string_view replace);

}  // namespace yolt

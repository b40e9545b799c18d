/*
 * Checks judged without touching a disk: results are built by hand and the reports compared with
 * what is expected. The first test walks a table of cases covering message, ending, closing and
 * the kinds of notice; the second looks inside single notices for path, system reason and count.
 * Three small builders make the refused results, so that a case states only what matters to it.
 * Members a case leaves out keep their RunResult defaults, and several expectations lean on those.
 */
#include "operations/report.h"

#include <gtest/gtest.h>

namespace yolt::operations {
namespace {

using Command = RunResult::Command;
using Refusal = RunResult::Refusal;

// For refusals that bring neither a file nor a rule error with them.
RunResult refused(Command command, Refusal refusal) {
    return {.command = command, .refusal = refusal};
}

// For refusals that blame one of the program's files. NoticesNameWhatTheyAreAbout expects the
// error value 2 set here to come back in the notice.
RunResult withProblem(Command command, Refusal refusal, std::u16string path) {
    return {.command = command, .refusal = refusal, .problem = FileProblem{std::move(path), {2}}};
}

// Fills in ruleError along with the refusal because judged reads it for every Refusal::Rule. The
// command keeps its default, as the ending and message of a bad rule don't depend on it.
RunResult refusedRule(RuleMessage message) {
    return {.refusal = Refusal::Rule, .ruleError = RuleError{.message = message}};
}

// Every result is judged here once: the message, how it ended, whether the dialog closes, and the
// particulars the command line prints.
TEST(Report, EachResultHasOneVerdict) {
    // The paths only have to be comparable; judged copies them into notices and opens nothing.
    const ProgramFiles files = programFilesAt(u"/state/yolt");
    struct Case {
        const char* name;
        RunResult result;
        std::optional<Word> message;
        Ending ending;
        // Defaults to false because a single case, the plain run that renamed 2, expects the
        // dialog to close. Cases that list notices must still spell it out, since the members are
        // filled in by position.
        bool closes = false;
        // Left empty, it is an expectation too: the case then fails if judged adds any notice.
        std::vector<Word> notices = {};
    };
    // Cases without a command rely on its default being Run: "renamed" expects closes to be true,
    // which judged grants to a run alone. The same counters under Preview or Undo show what the
    // command changes: 2 renamed is a Success for all three, but only the run closes the dialog,
    // and 0 renamed gives NothingFoundMessage for a preview and no message for an undo.
    const Case cases[] = {
        {"renamed", {.renamed = 2}, std::nullopt, Ending::Success, true},
        {"some failed", {.renamed = 1, .failed = 1}, Word::ErrorsMessage, Ending::Failure},
        {"no target", {.notTarget = 3}, Word::NothingFoundMessage, Ending::Nothing},
        {"preview renames",
         {.command = Command::Preview, .renamed = 2},
         std::nullopt,
         Ending::Success},
        {"preview finds nothing",
         {.command = Command::Preview},
         Word::NothingFoundMessage,
         Ending::Nothing},
        {"preview would fail",
         {.command = Command::Preview, .renamed = 1, .failed = 1},
         Word::ErrorsMessage,
         Ending::Failure},
        // The undo has no word for having found nothing.
        {"undo reverts", {.command = Command::Undo, .renamed = 2}, std::nullopt, Ending::Success},
        {"undo reverts nothing", {.command = Command::Undo}, std::nullopt, Ending::Nothing},
        {"nothing to undo",
         refused(Command::Undo, Refusal::NothingToUndo),
         std::nullopt,
         Ending::Nothing,
         false,
         {Word::NothingToUndo}},
        // Stopping is the user's own doing.
        {"stopped at once", {.interrupted = true}, std::nullopt, Ending::Interrupted},
        {"stopped after one",
         {.renamed = 1, .interrupted = true},
         std::nullopt,
         Ending::Interrupted},
        {"stopped with a failure",
         {.failed = 1, .interrupted = true},
         Word::ErrorsMessage,
         Ending::Interrupted},
        {"format", refusedRule(RuleMessage::Format), Word::FormatMessage, Ending::BadRule},
        {"character", refusedRule(RuleMessage::NameCharacter), Word::NameCharacterMessage,
         Ending::BadRule},
        {"regex", refusedRule(RuleMessage::Regex), Word::RegexMessage, Ending::BadRule},
        {"busy", refused(Command::Run, Refusal::Busy), Word::BusyMessage, Ending::Failure},
        {"busy undo", refused(Command::Undo, Refusal::Busy), Word::BusyMessage, Ending::Failure},
        {"too many", refused(Command::Run, Refusal::TooManyFiles), Word::TooManyFilesMessage,
         Ending::Failure},
        {"no lock",
         withProblem(Command::Run, Refusal::NoLock, files.lock),
         Word::ErrorsMessage,
         Ending::Failure,
         false,
         {Word::NoLock}},
        {"log unreadable",
         withProblem(Command::Run, Refusal::LogUnreadable, files.renameLog),
         Word::ErrorsMessage,
         Ending::Failure,
         false,
         {Word::LogUnreadable}},
        {"log damaged",
         withProblem(Command::Undo, Refusal::LogDamaged, files.renameLog),
         Word::ErrorsMessage,
         Ending::Failure,
         false,
         {Word::LogDamaged}},
        {"no scratch",
         withProblem(Command::Undo, Refusal::NoScratch, files.undoScratch),
         Word::ErrorsMessage,
         Ending::Failure,
         false,
         {Word::NoScratch}},
        {"count not written",
         {.renamed = 2, .trouble = LogTrouble::CountNotWritten},
         Word::ErrorsMessage,
         Ending::Failure,
         false,
         {Word::CountNotWritten}},
        {"log not in place",
         {.renamed = 1, .trouble = LogTrouble::LogNotInPlace},
         Word::ErrorsMessage,
         Ending::Failure,
         false,
         {Word::LogNotInPlace}},
        {"redo not written",
         {.command = Command::Undo, .renamed = 2, .trouble = LogTrouble::RedoNotWritten},
         Word::ErrorsMessage,
         Ending::Failure,
         false,
         {Word::RedoNotWritten}},
        {"records missing",
         {.command = Command::Undo, .renamed = 1, .missingRecords = 2},
         Word::ErrorsMessage,
         Ending::Failure,
         false,
         {Word::MissingRecords}},
    };
    for (const Case& test : cases) {
        // Puts the case's name into each failure below, which would otherwise show the same line
        // for every case.
        SCOPED_TRACE(test.name);
        const Report report = judged(test.result, files);
        // Both sides are optional, so an expected nullopt fails on any message at all.
        EXPECT_EQ(report.message, test.message);
        EXPECT_EQ(report.ending, test.ending);
        EXPECT_EQ(report.closesDialog, test.closes);
        // Reduced to their words, so the table needn't repeat paths and counts; the next test
        // covers those.
        std::vector<Word> notices;
        for (const Notice& notice : report.notices) {
            notices.push_back(notice.word);
        }
        // Compares order and number as well, so a doubled or additional notice fails the case.
        EXPECT_EQ(notices, test.notices);
        EXPECT_EQ(report.buttons, std::nullopt);  // only an operation that worked on files says
    }
}

// A notice names the program's file at fault and the system's reason, or how many.
TEST(Report, NoticesNameWhatTheyAreAbout) {
    const ProgramFiles files = programFilesAt(u"/state/yolt");
    const Report refused = judged(withProblem(Command::Run, Refusal::NoLock, files.lock), files);
    // An assertion, not an expectation: the lines below index the vector and must not run if it is
    // empty.
    ASSERT_EQ(refused.notices.size(), 1u);
    EXPECT_EQ(refused.notices[0].path, files.lock);
    EXPECT_EQ(refused.notices[0].system, SystemError{2});

    // Two troubles at once, to show that neither hides the other and that each fills its own part
    // of a notice.
    const Report undone = judged({.command = Command::Undo,
                                  .renamed = 1,
                                  .missingRecords = 2,
                                  .trouble = LogTrouble::RedoNotWritten},
                                 files);
    ASSERT_EQ(undone.notices.size(), 2u);
    // The trouble with the log comes first and names a file; the missing records follow and carry
    // the number 2 instead of a path.
    EXPECT_EQ(undone.notices[0].path, files.undoScratch);
    EXPECT_EQ(undone.notices[1].count, 2);
}

}  // namespace
}  // namespace yolt::operations

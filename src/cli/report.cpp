/*
 * Prints a command's results, either as coloured text or as JSON lines. reportFiles walks the
 * outcomes in their stored order and reportSummary adds the counts; both choose the format by the
 * Output they are given. The text line of a file is built apart from the printing, so that
 * fileLine can be used without writing anything. Nothing is kept between calls, so the caller
 * decides the order of files and summary.
 */
#include "cli/report.h"

#include <nlohmann/json.hpp>

#include "cli/console.h"
#include "cli/json_text.h"
#include "cli/messages.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "words/display_text.h"
#include "words/reasons.h"

namespace yolt::cli {
namespace {

constexpr std::string_view kGreen = "\x1b[32m";
constexpr std::string_view kRed = "\x1b[31m";
constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kPlain = "\x1b[0m";

// The closing sequence resets all attributes, not just this colour, so painted texts cannot be
// nested: an inner one would end the outer one's colour.
std::string painted(const Output& output, std::string_view colour, const std::string& text) {
    if (!output.colour) {
        return text;
    }
    return std::string(colour) + text + std::string(kPlain);
}

std::string_view commandName(RunResult::Command command) {
    switch (command) {
        case RunResult::Command::Run:
            return "run";
        case RunResult::Command::Preview:
            return "preview";
        case RunResult::Command::Undo:
            return "undo";
    }
    // Reached only by a value outside the enumerators.
    return "run";
}

void printJsonFile(RunResult::Command command, const FileOutcome& file) {
    const bool preview = command == RunResult::Command::Preview;
    // ordered_json keeps the keys in the order they are added, so "type" comes first in the line.
    nlohmann::ordered_json line;
    line["type"] = "file";
    putText(line, "path", file.path);
    putText(line, "new_path", file.newPath);
    if (file.renamed()) {
        line["outcome"] = preview ? "would_rename" : "renamed";
    } else {
        line["outcome"] = preview ? "would_fail" : "failed";
        line["reason"] = failureName(file.failure);
        // "detail" is left out when there is no system error to tell, so readers must not expect
        // it with every failure.
        if (file.system) {
            line["detail"] = systemReason(file.system);
        }
    }
    // dump() without an indent writes no line breaks and escapes those inside strings, which keeps
    // one object to one line.
    print(Stream::Output, line.dump() + "\n");
}

void printJsonSummary(const RunResult& result) {
    nlohmann::ordered_json line;
    line["type"] = "summary";
    line["command"] = commandName(result.command);
    line["renamed"] = result.renamed;
    line["failed"] = result.failed;
    // An undo has neither targets nor a file limit, so it leaves these two keys out; it gives its
    // direction instead, and only if that is known.
    if (result.command != RunResult::Command::Undo) {
        line["not_target"] = result.notTarget;
        line["too_many_files"] = result.refusal == RunResult::Refusal::TooManyFiles;
    } else if (result.direction != UndoDirection::Unknown) {
        line["direction"] = result.direction == UndoDirection::Redo ? "redo" : "undo";
    }
    // Both keys are missing from the summary of a run that went to its end, so a missing
    // "interrupted" means false.
    if (result.interrupted) {
        line["interrupted"] = true;
        line["not_reached"] = result.notReached;
    }
    print(Stream::Output, line.dump() + "\n");
}

Word undoSummary(UndoDirection direction) {
    switch (direction) {
        case UndoDirection::Undo:
            return Word::UndidSummary;
        case UndoDirection::Redo:
            return Word::RedidSummary;
        case UndoDirection::Unknown:
            break;
    }
    return Word::UndoSummary;
}

std::string textSummary(const Output& output, const RunResult& result) {
    const Language language = output.language;
    const std::string renamed = std::to_string(result.renamed);
    const std::string failed = std::to_string(result.failed);
    const std::string notTarget = std::to_string(result.notTarget);
    const bool tooMany = result.refusal == RunResult::Refusal::TooManyFiles;
    // Empty unless interrupted, so it can be appended without a test. Nothing is put between it
    // and the summary, so any space has to come from the words themselves.
    const std::string interrupted =
        result.interrupted
            ? yolt::say(language, Word::Interrupted, {std::to_string(result.notReached)})
            : "";
    switch (result.command) {
        case RunResult::Command::Run:
            // A refused run has no useful counts, so the refusal replaces the summary.
            if (tooMany) {
                return yolt::say(language, Word::RunRefused);
            }
            return yolt::say(language, Word::RunSummary, {renamed, failed, notTarget}) +
                   interrupted;
        case RunResult::Command::Preview:
            if (tooMany) {
                return yolt::say(language, Word::PreviewRefused);
            }
            return yolt::say(language, Word::PreviewSummary, {renamed, failed, notTarget});
        case RunResult::Command::Undo:
            return yolt::say(language, undoSummary(result.direction), {renamed, failed}) +
                   interrupted;
    }
    return {};
}

}  // namespace

std::string fileLine(const Output& output, RunResult::Command command, const FileOutcome& file) {
    std::string line;
    // A guess that spares most reallocations; a longer line simply grows the string.
    line.reserve(file.path.size() + 64);
    appendDisplayName(line, file.path);
    // A folder that could not be read, and a name the rule gave up on, have no new name to show.
    const bool withNewName =
        file.failure != Failure::UnreadableFolder && file.failure != Failure::RegexGaveUp;
    if (withNewName) {
        line += " → ";
    }
    // Only the name is shown, since a rename stays in its folder: a new path d/X1 appears as X1.
    std::string newName;
    appendDisplayName(newName, namePart(file.newPath));
    if (file.renamed()) {
        line += painted(output, kGreen, newName);
    } else {
        // On a failure the new name stays uncoloured and only the reason is red; green is kept for
        // names that were, or would be, given.
        const Word failed = command == RunResult::Command::Preview ? Word::WouldFail : Word::Failed;
        if (withNewName) {
            line += newName;
        }
        line += "  " + painted(output, kRed,
                               yolt::say(output.language, failed) +
                                   failureReason(output.language, file.failure, file.system));
    }
    return line;
}

void reportFiles(const Output& output, const RunResult& result) {
    for (const FileOutcome& file : result.outcomes) {
        if (output.json) {
            printJsonFile(result.command, file);
        } else {
            print(Stream::Output, fileLine(output, result.command, file) + "\n");
        }
    }
}

void reportSummary(const Output& output, const RunResult& result) {
    if (output.json) {
        printJsonSummary(result);
    } else {
        // The line break is added after painting, so the bold is reset before the line ends.
        print(Stream::Output, painted(output, kBold, textSummary(output, result)) + "\n");
    }
}

}  // namespace yolt::cli

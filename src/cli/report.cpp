#include "cli/report.h"

#include <nlohmann/json.hpp>

#include "cli/console.h"
#include "cli/display.h"
#include "cli/json_text.h"
#include "cli/messages.h"
#include "platform/path_parts.h"
#include "platform/text.h"

namespace yolt::cli {
namespace {

constexpr std::string_view kGreen = "\x1b[32m";
constexpr std::string_view kRed = "\x1b[31m";
constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kPlain = "\x1b[0m";

std::string painted(const Report& report, std::string_view colour, const std::string& text) {
    if (!report.colour) {
        return text;
    }
    return std::string(colour) + text + std::string(kPlain);
}

std::string_view commandName(ReportKind kind) {
    switch (kind) {
        case ReportKind::Run:
            return "run";
        case ReportKind::Preview:
            return "preview";
        case ReportKind::Undo:
            return "undo";
    }
    return "run";
}

void printJsonFile(const Report& report, const FileOutcome& file) {
    const bool preview = report.kind == ReportKind::Preview;
    nlohmann::ordered_json line;
    line["type"] = "file";
    putText(line, "path", file.path);
    putText(line, "new_path", file.newPath);
    if (file.renamed()) {
        line["outcome"] = preview ? "would_rename" : "renamed";
    } else {
        line["outcome"] = preview ? "would_fail" : "failed";
        line["reason"] = failureName(file.failure);
        if (file.system) {
            line["detail"] = systemReason(file.system);
        }
    }
    print(Stream::Output, line.dump() + "\n");
}

void printTextFile(const Report& report, const FileOutcome& file) {
    std::string line;
    line.reserve(file.path.size() + 64);
    appendDisplayName(line, file.path);
    // A folder that could not be read, and a name the rule gave up on, have no new name to show.
    const bool withNewName =
        file.failure != Failure::UnreadableFolder && file.failure != Failure::RegexGaveUp;
    if (withNewName) {
        line += " → ";
    }
    std::string newName;
    appendDisplayName(newName, namePart(file.newPath));
    if (file.renamed()) {
        line += painted(report, kGreen, newName);
    } else {
        const std::string failed =
            say(report.kind == ReportKind::Preview ? Phrase::WouldFail : Phrase::Failed);
        if (withNewName) {
            line += newName;
        }
        line += "  " + painted(report, kRed, failed + failureReason(file.failure, file.system));
    }
    line += '\n';
    print(Stream::Output, line);
}

void printJsonSummary(const Report& report, const RunResult& result) {
    nlohmann::ordered_json line;
    line["type"] = "summary";
    line["command"] = commandName(report.kind);
    line["renamed"] = result.renamed;
    line["failed"] = result.failed;
    if (report.kind != ReportKind::Undo) {
        line["not_target"] = result.notTarget;
        line["too_many_files"] = result.refusal == RunResult::Refusal::TooManyFiles;
    } else if (result.direction != UndoDirection::Unknown) {
        line["direction"] = result.direction == UndoDirection::Redo ? "redo" : "undo";
    }
    if (result.interrupted) {
        line["interrupted"] = true;
        line["not_reached"] = result.notReached;
    }
    print(Stream::Output, line.dump() + "\n");
}

Phrase undoSummary(UndoDirection direction) {
    switch (direction) {
        case UndoDirection::Undo:
            return Phrase::UndidSummary;
        case UndoDirection::Redo:
            return Phrase::RedidSummary;
        case UndoDirection::Unknown:
            break;
    }
    return Phrase::UndoSummary;
}

std::string textSummary(const Report& report, const RunResult& result) {
    const std::string renamed = std::to_string(result.renamed);
    const std::string failed = std::to_string(result.failed);
    const std::string notTarget = std::to_string(result.notTarget);
    const bool tooMany = result.refusal == RunResult::Refusal::TooManyFiles;
    const std::string interrupted =
        result.interrupted ? say(Phrase::Interrupted, {std::to_string(result.notReached)}) : "";
    switch (report.kind) {
        case ReportKind::Run:
            if (tooMany) {
                return say(Phrase::RunRefused);
            }
            return say(Phrase::RunSummary, {renamed, failed, notTarget}) + interrupted;
        case ReportKind::Preview:
            if (tooMany) {
                return say(Phrase::PreviewRefused);
            }
            return say(Phrase::PreviewSummary, {renamed, failed, notTarget});
        case ReportKind::Undo:
            return say(undoSummary(result.direction), {renamed, failed}) + interrupted;
    }
    return {};
}

}  // namespace

void reportFiles(const Report& report, const RunResult& result) {
    for (const FileOutcome& file : result.outcomes) {
        if (report.json) {
            printJsonFile(report, file);
        } else {
            printTextFile(report, file);
        }
    }
}

void reportSummary(const Report& report, const RunResult& result) {
    if (report.json) {
        printJsonSummary(report, result);
    } else {
        print(Stream::Output, painted(report, kBold, textSummary(report, result)) + "\n");
    }
}

}  // namespace yolt::cli

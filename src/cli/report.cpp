#include "cli/report.h"

#include <nlohmann/json.hpp>

#include "cli/console.h"
#include "cli/display.h"
#include "cli/json_text.h"
#include "engine/name_transform.h"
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

std::u16string nameOf(const std::u16string& path) {
    const auto split = splitPath(path);
    return split ? std::u16string(split->name) : path;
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

void printJsonFile(const FileReport& file) {
    nlohmann::ordered_json line;
    line["type"] = "file";
    putText(line, "path", file.path);
    putText(line, "new_path", file.newPath);
    if (file.verdict == FileVerdict::Renamed) {
        line["outcome"] = "renamed";
    } else {
        line["outcome"] = "failed";
        line["reason"] = verdictName(file.verdict);
    }
    writeText(Stream::Output, line.dump() + "\n");
}

void printTextFile(const Report& report, const FileReport& file) {
    std::string line = toUtf8(displayName(file.path)) + " → ";
    const std::string newName = toUtf8(displayName(nameOf(file.newPath)));
    if (file.verdict == FileVerdict::Renamed) {
        line += painted(report, kGreen, newName);
    } else {
        const char* failed = report.kind == ReportKind::Preview ? "would fail: " : "failed: ";
        line += newName + "  " + painted(report, kRed, failed + verdictReason(file.verdict));
    }
    writeText(Stream::Output, line + "\n");
}

void printJsonSummary(const Report& report) {
    const Tally& tally = report.tally;
    nlohmann::ordered_json line;
    line["type"] = "summary";
    line["command"] = commandName(report.kind);
    line["renamed"] = tally.renamed;
    line["failed"] = tally.failed;
    if (report.kind != ReportKind::Undo) {
        line["not_target"] = tally.notTarget;
        line["too_many_files"] = tally.tooManyFiles;
    }
    writeText(Stream::Output, line.dump() + "\n");
}

std::string textSummary(const Report& report) {
    const Tally& tally = report.tally;
    const std::string renamed = std::to_string(tally.renamed);
    const std::string failed = std::to_string(tally.failed);
    const std::string notTarget = std::to_string(tally.notTarget);
    switch (report.kind) {
        case ReportKind::Run:
            if (tally.tooManyFiles) {
                return "refused: too many files; nothing was renamed";
            }
            return "renamed " + renamed + ", failed " + failed + ", not a target " + notTarget;
        case ReportKind::Preview:
            if (tally.tooManyFiles) {
                return "would be refused: too many files (preview: nothing was changed)";
            }
            return "would rename " + renamed + ", would fail " + failed + ", not a target " +
                   notTarget + " (preview: nothing was changed)";
        case ReportKind::Undo:
            return "renamed back " + renamed + ", failed " + failed;
    }
    return {};
}

}  // namespace

void reportFile(Report& report, const FileReport& file) {
    if (file.verdict == FileVerdict::Renamed) {
        ++report.tally.renamed;
    } else {
        ++report.tally.failed;
    }
    if (report.json) {
        printJsonFile(file);
    } else {
        printTextFile(report, file);
    }
}

void reportSummary(const Report& report) {
    if (report.json) {
        printJsonSummary(report);
    } else {
        writeText(Stream::Output, painted(report, kBold, textSummary(report)) + "\n");
    }
}

}  // namespace yolt::cli

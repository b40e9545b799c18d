// What a run killed in the middle of a rename leaves, as real files and the log it wrote: the
// undo puts every file back, and the next run first settles the file the kill fell on.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "batch/rename_log.h"
#include "batch/rename_run.h"
#include "batch/undo.h"
#include "platform/path_parts.h"
#include "platform/text.h"
#include "store/ini_encoding.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

namespace fs = std::filesystem;

struct Kill {
    const char* what;
    std::vector<std::pair<std::u16string, std::u16string>> files;  // in d, and its original name
    // A second name (hard link) of a file: the new name, then the file's name.
    std::vector<std::pair<std::u16string, std::u16string>> links;
    // The log as the run wrote it ahead, without a count: old and new names in d ("" for a key
    // the kill cut short).
    std::vector<std::pair<std::u16string, std::u16string>> records;
    int undone;                           // files the undo renames back
    std::vector<std::u16string> settled;  // the names in d once the next run has settled them
    std::vector<std::u16string> original;
};

const Kill kKills[] = {
    {"a rename by link and removal cut between the two",
     {{u"X1", u"a1"}, {u"a2", u"a2"}, {u"a3", u"a3"}},
     {{u"X2", u"a2"}},
     {{u"a1", u"X1"}, {u"a2", u"X2"}, {u"a3", u"X3"}},
     2,
     {u"X1", u"X2", u"a3"},
     {u"a1", u"a2", u"a3"}},
    {"a case change cut between its steps",
     {{u"abc.~1", u"abc"}, {u"def", u"def"}},
     {},
     {{u"abc", u"abc.~1"}, {u"abc.~1", u"ABC"}, {u"def", u"def.~1"}, {u"def.~1", u"DEF"}},
     1,
     {u"ABC", u"def"},
     {u"abc", u"def"}},
    {"a case change's first step cut between link and removal",
     {{u"abc", u"abc"}, {u"def", u"def"}},
     {{u"abc.~1", u"abc"}},
     {{u"abc", u"abc.~1"}, {u"abc.~1", u"ABC"}, {u"def", u"def.~1"}, {u"def.~1", u"DEF"}},
     1,
     {u"ABC", u"def"},
     {u"abc", u"def"}},
    {"the first step of a case change whose second record was cut short",
     {{u"abc.~1", u"abc"}},
     {},
     {{u"abc", u"abc.~1"}, {u"abc.~1", u""}},
     1,
     {u"abc"},
     {u"abc"}},
    {"case changes written ahead and never made",
     {{u"abc", u"abc"}, {u"def", u"def"}},
     {},
     {{u"abc", u"abc.~1"}, {u"abc.~1", u"ABC"}, {u"def", u"def.~1"}, {u"def.~1", u"DEF"}},
     0,
     {u"abc", u"def"},
     {u"abc", u"def"}},
};

void PrintTo(const Kill& kill, std::ostream* out) {
    *out << kill.what;
}

class KilledRun : public ::testing::TestWithParam<Kill> {
  protected:
    void SetUp() override {
        const Kill& kill = GetParam();
        for (const auto& [name, original] : kill.files) {
            folder.write(u"d/" + name, toUtf8(original));
        }
        for (const auto& [name, file] : kill.links) {
            fs::create_hard_link(nativePath(folder.path(u"d/" + file)),
                                 nativePath(folder.path(u"d/" + name)));
        }
        // A name of a file elsewhere, which nothing may touch.
        fs::create_hard_link(nativePath(folder.path(u"d/" + kill.files.back().first)),
                             nativePath(folder.path(u"elsewhere")));
        std::u16string log;
        for (std::size_t i = 0; i < kill.records.size(); ++i) {
            const auto& [from, to] = kill.records[i];
            log += u"[" + toUtf16(std::to_string(i)) + u"]\r\nold=" + folder.path(u"d/" + from) +
                   u"\r\n";
            if (!to.empty()) {
                log += u"new=" + folder.path(u"d/" + to) + u"\r\n";
            }
        }
        state.write(u"yolt.log.ini", std::string(byteOrderMark(newIniEncoding())) +
                                         encodeIni(newIniEncoding(), log));
    }

    std::vector<std::u16string> names() const {
        std::vector<std::u16string> found;
        for (const std::u16string& path : folder.files()) {
            if (path.starts_with(u"d/")) {
                found.push_back(path.substr(2));
            }
        }
        return found;
    }

    // Every file under its original name, holding what it held, and the name elsewhere kept.
    void expectOriginals() const {
        EXPECT_EQ(names(), GetParam().original);
        for (const std::u16string& name : GetParam().original) {
            EXPECT_EQ(folder.read(u"d/" + name), toUtf8(name));
        }
        EXPECT_TRUE(folder.exists(u"elsewhere"));
    }

    TempFolder folder;
    TempFolder state;
    const ProgramFiles files = deriveProgramFiles(state.path(u"yolt.exe"));
};

TEST_P(KilledRun, TheUndoPutsEveryFileBack) {
    const RunResult undo = undoLast({files, {}});
    EXPECT_EQ(undo.renamed, GetParam().undone);
    EXPECT_EQ(undo.failed, 0);
    EXPECT_EQ(undo.outcomes.size(), static_cast<std::size_t>(GetParam().undone));
    EXPECT_EQ(undo.refusal, GetParam().undone == 0 ? RunResult::Refusal::NothingToUndo
                                                   : RunResult::Refusal::None);
    expectOriginals();
}

TEST_P(KilledRun, TheNextRunSettlesItFirstAndItsUndoStillPutsEveryFileBack) {
    // A run that finds nothing to rename leaves the settled log as the one to undo.
    const RunResult run = runRename(
        {.search = u"zzz", .replace = u"y", .paths = {folder.path(u"d")}, .files = files});
    EXPECT_EQ(run.renamed, 0);
    EXPECT_EQ(names(), GetParam().settled);
    EXPECT_TRUE(folder.exists(u"elsewhere"));
    const RunResult undo = undoLast({files, {}});
    EXPECT_EQ(undo.failed, 0);
    expectOriginals();
}

INSTANTIATE_TEST_SUITE_P(Kills, KilledRun, ::testing::ValuesIn(kKills),
                         [](const ::testing::TestParamInfo<Kill>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

}  // namespace
}  // namespace yolt

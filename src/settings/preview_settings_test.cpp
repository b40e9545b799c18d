/*
 * Checks the preview switch in a settings file in a temporary folder: its default, how stored
 * values are read, and that it shares the file with the candidates and the history without
 * disturbing them.
 */
#include "settings/preview_settings.h"

#include <gtest/gtest.h>

#include "settings/candidates.h"
#include "settings/history.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

class PreviewSettings : public ::testing::Test {
  protected:
    TempFolder folder;
    const std::u16string settings = folder.path(u"yolt.ini");
};

TEST_F(PreviewSettings, ShownUntilTurnedOff) {
    EXPECT_TRUE(loadPreviewShown(settings));
    // The file exists now but has no preview section, the second way for the value to be missing.
    folder.write(u"yolt.ini", "[0]\r\nfnd=\"a\"\r\nrep=\"b\"\r\n");
    EXPECT_TRUE(loadPreviewShown(settings));
}

TEST_F(PreviewSettings, ReadsWhatIsStored) {
    // An empty value counts as missing and gives true, while "no" gives false because it reads as
    // 0. The blank in " 0" makes no difference, and 2 counts as on like 1.
    const struct {
        const char* stored;
        bool shown;
    } cases[] = {{"0", false}, {"1", true}, {"", true}, {" 0", false}, {"2", true}, {"no", false}};
    for (const auto& test : cases) {
        folder.write(u"yolt.ini", std::string("[preview]\r\nshown=") + test.stored + "\r\n");
        EXPECT_EQ(loadPreviewShown(settings), test.shown) << '"' << test.stored << '"';
    }
}

// The section sits beside the candidates and the history, which read as before.
TEST_F(PreviewSettings, IsKeptInASectionOfItsOwnBesideTheOthers) {
    folder.write(u"yolt.ini",
                 "[3]\r\nfnd=\"a\"\r\nrep=\"b\"\r\n[fnd]\r\nn=1\r\n00=\"x\"\r\n[rep]\r\nn=1\r\n00="
                 "\"y\"\r\n");
    // Hidden is saved first because it differs from the default, so a save that stored nothing
    // would show.
    ASSERT_TRUE(savePreviewShown(settings, false));
    EXPECT_FALSE(loadPreviewShown(settings));
    EXPECT_EQ(loadCandidates(settings).slots[3], (Candidate{u"a", u"b"}));
    EXPECT_EQ(shownSearches(loadHistory(settings)), (std::vector<std::u16string>{u"x"}));
    ASSERT_TRUE(savePreviewShown(settings, true));
    EXPECT_TRUE(loadPreviewShown(settings));

    HistoryTable history = loadHistory(settings);
    ASSERT_TRUE(updateHistory(history, u"new", u"z", settings));
    EXPECT_TRUE(loadPreviewShown(settings));
}

}  // namespace
}  // namespace yolt

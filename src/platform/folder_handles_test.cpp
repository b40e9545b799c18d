#include "platform/folder_handles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

// Files moved from one folder into many others, more than are held open at once: the folder they
// leave stays open however many are opened after it.
TEST(FolderHandles, MovesFromOneFolderIntoMoreFoldersThanAreHeldOpen) {
    TempFolder folder;
    constexpr int kFolders = 100;
    std::vector<std::u16string> moved;
    for (int i = 0; i < kFolders; ++i) {
        const std::u16string number = toUtf16(std::to_string(i));
        folder.write(u"from/f" + number, std::to_string(i));
        folder.makeFolder(u"to" + number);
        moved.push_back(u"to" + number + u"/f" + number);
    }
    FolderHandles handles;
    for (int i = 0; i < kFolders; ++i) {
        const std::u16string number = toUtf16(std::to_string(i));
        EXPECT_EQ(handles
                      .rename(folder.path(u"from/f" + number),
                              folder.path(u"to" + number + u"/f" + number))
                      .error,
                  RenameError::None)
            << i;
    }
    std::sort(moved.begin(), moved.end());
    EXPECT_EQ(folder.files(), moved);
    EXPECT_EQ(folder.read(u"to99/f99"), "99");
}

// A folder the walk listed, and the folders in it, are let go before it is renamed itself (on
// Windows a folder held open cannot be), and its old path reaches nothing stale afterwards.
TEST(FolderHandles, RenamesAFolderItHoldsOpenAndTheFoldersInIt) {
    TempFolder folder;
    folder.write(u"a/b/f", "f");
    FolderHandles handles;
    for (const std::u16string& listed : {folder.path(u"a"), folder.path(u"a/b")}) {
        ASSERT_TRUE(handles.identity(listed));
        EXPECT_FALSE(handles.list(listed, [](const FolderEntry&) {}).error);
    }
    EXPECT_EQ(handles.rename(folder.path(u"a/b/f"), folder.path(u"a/b/g")).error,
              RenameError::None);
    EXPECT_EQ(handles.rename(folder.path(u"a/b"), folder.path(u"a/c")).error, RenameError::None);
    EXPECT_EQ(handles.rename(folder.path(u"a"), folder.path(u"d")).error, RenameError::None);
    EXPECT_EQ(folder.files(), std::vector<std::u16string>{u"d/c/g"});
    // A new folder where the listed one was is not the folder the run listed.
    folder.write(u"a/b/h");
    EXPECT_EQ(handles.rename(folder.path(u"a/b/h"), folder.path(u"a/b/i")).error,
              RenameError::FolderReplaced);
    EXPECT_TRUE(folder.exists(u"a/b/h"));
}

}  // namespace
}  // namespace yolt

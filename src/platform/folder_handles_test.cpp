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

}  // namespace
}  // namespace yolt

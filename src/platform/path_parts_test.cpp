/*
 * Checks the splitting rules with tables of paths and expected parts. path() fits most cases to
 * the platform's separator, and those with drives or shares are compiled on Windows only. A
 * failure inside a loop reports the path it was about.
 */
#include "platform/path_parts.h"

#include <gtest/gtest.h>

#include "platform/text.h"

namespace yolt {
namespace {

// "|" stands for the platform's separator.
std::u16string path(std::u16string_view text) {
    std::u16string result(text);
    for (char16_t& c : result) {
        if (c == u'|') {
            c = kPathSeparator;
        }
    }
    return result;
}

TEST(PathParts, SplitAtTheLastSeparatorWithRootsKeepingTheirs) {
    struct Case {
        std::u16string path;
        std::u16string folder;
        std::u16string name;
    };
    // Only one separator is dropped at the cut, so "|dir||file.txt" keeps "|dir|" as its folder. A
    // path that ends in a separator has an empty name.
    const Case cases[] = {
        {path(u"|dir|file.txt"), path(u"|dir"), u"file.txt"},
        {path(u"|dir||file.txt"), path(u"|dir|"), u"file.txt"},  // doubled separators stay
        {path(u"a|b|"), path(u"a|b"), u""},
        {path(u"|a"), path(u"|"), u"a"},
        {path(u"file.txt"), u"", u"file.txt"},
#ifdef _WIN32
        {u"C:\\a", u"C:\\", u"a"},
        {u"C:/dir/a", u"C:/dir", u"a"},
        {u"C:a.txt", u"C:", u"a.txt"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.path));
        EXPECT_EQ(folderPart(c.path), c.folder);
        EXPECT_EQ(namePart(c.path), c.name);
        // The expected text is built with nameStart itself, so this shows only that withName keeps
        // everything before the cut. The fixed text after the loop checks the result
        // independently.
        EXPECT_EQ(withName(c.path, u"new"), c.path.substr(0, nameStart(c.path)) + u"new");
    }
    EXPECT_EQ(withName(path(u"|dir||old.txt"), u"new.txt"), path(u"|dir||new.txt"));
    EXPECT_EQ(childPath(path(u"|dir|"), u"a"), path(u"|dir||a"));
}

// The cases "|" and "||" hold the boundary: the first stays although it ends in a separator, and
// the second shrinks to it, not to an empty path.
TEST(PathParts, AFoldersPathWithoutTrailingSeparatorsKeepsARootsOwn) {
    const struct {
        std::u16string path;
        std::u16string trimmed;
    } cases[] = {
        {path(u"|dir|photos"), path(u"|dir|photos")},
        {path(u"|dir|photos|"), path(u"|dir|photos")},
        {path(u"|dir|photos|||"), path(u"|dir|photos")},
        {path(u"photos|"), u"photos"},
        {path(u"|"), path(u"|")},
        {path(u"||"), path(u"|")},
#ifdef _WIN32
        {u"C:\\", u"C:\\"},
        {u"C:\\Photos\\", u"C:\\Photos"},
        {u"C:/Photos/", u"C:/Photos"},
#endif
    };
    for (const auto& test : cases) {
        EXPECT_EQ(withoutTrailingSeparators(test.path), test.trimmed) << toUtf8(test.path);
    }
}

// Covers a doubled separator, which must not hide the folder's name, and the cases that have no
// name to give: a root, a drive alone and a bare file name. A share gets no special treatment, so
// its last part counts as the folder's name.
TEST(PathParts, TheFolderNameIsTheLastNameOfTheFolder) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {path(u"|Trip|Kyoto|IMG_1.JPG"), u"Kyoto"},
        {path(u"|Trip|Kyoto||IMG_1.JPG"), u"Kyoto"},
        {path(u"Kyoto|a"), u"Kyoto"},
        {path(u"|a"), u""},
        {u"a", u""},
#ifdef _WIN32
        {u"C:\\a", u""},
        {u"C:a", u""},
        {u"C:/Trip/a", u"Trip"},
        {u"\\\\server\\share\\a", u"share"},
#endif
    };
    for (const auto& [whole, folder] : cases) {
        SCOPED_TRACE(toUtf8(whole));
        EXPECT_EQ(folderName(whole), folder);
    }
}

}  // namespace
}  // namespace yolt

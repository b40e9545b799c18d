#include "store/profile_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "platform/legacy_text.h"
#include "platform/text.h"
#include "testing/temp_folder.h"

namespace yolt {
namespace {

namespace fs = std::filesystem;

std::string utf16le(std::u16string_view text) {
    std::string bytes;
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string withUtf16Mark(std::u16string_view text) {
    return "\xFF\xFE" + utf16le(text);
}

// How a file this program creates holds `text`.
std::string inNewFile(std::u16string_view text) {
#ifdef _WIN32
    return withUtf16Mark(text);
#else
    return toUtf8(text);
#endif
}

// The same file under another spelling of its path: a reader that has seen none of our writes and
// takes everything from the disk.
std::u16string freshReader(const TempFolder& folder, std::u16string_view name) {
    return folder.path(u"./" + std::u16string(name));
}

// Another program's write. Its time moves on as it would between two writes a while apart, however
// fast the test runs, so that a rewrite of the same size is told apart on every file system.
void writeBehindOurBack(const TempFolder& folder, std::u16string_view name,
                        std::string_view bytes) {
    const fs::path native = nativePath(folder.path(name));
    const auto before = fs::last_write_time(native);
    folder.write(name, bytes);
    fs::last_write_time(native, before + std::chrono::seconds(10));
}

struct ReadCase {
    std::string file;
    std::u16string section;
    std::u16string key;
    std::u16string text;
    int number;
};

TEST(ProfileStore, ReadsValuesAsThePlatformDoes) {
    const std::u16string cut(kMaxTextLength, u'v');
    const ReadCase cases[] = {
        {"[s]\r\nk=v\r\n", u"s", u"k", u"v", 0},
        {"[Sec]\r\nKey=Value\r\n", u"sEC", u"kEY", u"Value", 0},
        {"[s]\r\n \t k \t=  v w \t\r\n", u"s", u"k", u"v w", 0},
        {"[s]\r\nk=a=b;c\r\n", u"s", u"k", u"a=b;c", 0},
        {"[s]\r\nk=\r\n", u"s", u"k", u"", 0},
        // One pair of enclosing quotes goes, of either kind; what they enclose stays as it is.
        {"[s]\r\nk=\"  x \"\r\n", u"s", u"k", u"  x ", 0},
        {"[s]\r\nk= 'x'  \r\n", u"s", u"k", u"x", 0},
        {"[s]\r\nk=''x''\r\n", u"s", u"k", u"'x'", 0},
        {"[s]\r\nk=\"a\"b\"\r\n", u"s", u"k", u"a\"b", 0},
        {"[s]\r\nk=\"\"\r\n", u"s", u"k", u"", 0},
        {"[s]\r\nk=\"x'\r\n", u"s", u"k", u"\"x'", 0},
        {"[s]\r\nk=\"\r\n", u"s", u"k", u"\"", 0},
        {"[s]\r\nk=x\"\r\n", u"s", u"k", u"x\"", 0},
        // The first matching section, and the first matching key in it, win.
        {"[s]\r\nk=1\r\nK=2\r\n[S]\r\nk=3\r\nj=4\r\n", u"s", u"k", u"1", 1},
        {"[s]\r\nk=1\r\n[S]\r\nj=4\r\n", u"s", u"j", u"", 0},
        {"[s]\r\nk\r\nk=1\r\n", u"s", u"k", u"", 0},
        // Comments, headers, and lines outside any section.
        {"[s]\r\n;k=1\r\n  ; k=2\r\nk=3\r\n", u"s", u"k", u"3", 3},
        {"[s]\r\n#k=1\r\n", u"s", u"#k", u"1", 1},
        {"[s]\r\n#k=1\r\n", u"s", u"k", u"", 0},
        {"  [s] ] more\r\nk=1\r\n", u"s", u"k", u"1", 1},
        {"[s]x]\r\nk=1\r\n", u"s", u"k", u"1", 1},
        {"[s]\r\n[t\r\nk=1\r\n", u"s", u"k", u"1", 1},
        {"[ s ]\r\nk=1\r\n", u"s", u"k", u"", 0},
        {"k=1\r\n[s]\r\n", u"s", u"k", u"", 0},
        // Every kind of line break, mixed, and none at the end.
        {"[s]\nj=1\nk=2", u"s", u"k", u"2", 2},
        {"[s]\rj=1\rk=2\r", u"s", u"k", u"2", 2},
        {"[a]\r\nj=1\r[s]\nk=2\r\n", u"s", u"k", u"2", 2},
        // Missing parts.
        {"[s]\r\nk=1\r\n", u"t", u"k", u"", 0},
        {"[s]\r\nk=1\r\n", u"s", u"j", u"", 0},
        {"", u"s", u"k", u"", 0},
        // The platform's 260-unit buffer.
        {"[s]\r\nk=\"" + std::string(300, 'v') + "\"\r\n", u"s", u"k", cut, 0},
        // Numbers.
        {"[s]\r\nk=42abc\r\n", u"s", u"k", u"42abc", 42},
        {"[s]\r\nk=abc\r\n", u"s", u"k", u"abc", 0},
        {"[s]\r\nk=\"  -7 \"\r\n", u"s", u"k", u"  -7 ", -7},
        {"[s]\r\nk=+5\r\n", u"s", u"k", u"+5", 5},
        {"[s]\r\nk=- 5\r\n", u"s", u"k", u"- 5", 0},
        {"[s]\r\nk=0x10\r\n", u"s", u"k", u"0x10", 0},
        {"[s]\r\nk=2147483647\r\n", u"s", u"k", u"2147483647", INT_MAX},
        {"[s]\r\nk=-2147483648\r\n", u"s", u"k", u"-2147483648", INT_MIN},
        {"[s]\r\nk=99999999999999999999\r\n", u"s", u"k", u"99999999999999999999", INT_MAX},
        {"[s]\r\nk=-99999999999999999999\r\n", u"s", u"k", u"-99999999999999999999", INT_MIN},
    };
    TempFolder folder;
    int number = 0;
    for (const ReadCase& c : cases) {
        const std::u16string file = folder.write(decimalName(number++) + u".ini", c.file);
        EXPECT_EQ(readText(file, c.section, c.key), c.text) << c.file;
        EXPECT_EQ(readInt(file, c.section, c.key), c.number) << c.file;
    }
    EXPECT_EQ(readText(folder.path(u"missing.ini"), u"s", u"k"), u"");
    EXPECT_EQ(readInt(folder.path(u"missing.ini"), u"s", u"k"), 0);
}

using Edit = std::function<bool(const std::u16string& file)>;

Edit write(std::u16string section, std::u16string key, std::u16string value,
           ValueForm form = ValueForm::Bare) {
    return [=](const std::u16string& file) { return writeText(file, section, key, value, form); };
}

Edit removeKey(std::u16string section, std::u16string key) {
    return [=](const std::u16string& file) { return deleteKey(file, section, key); };
}

Edit removeSection(std::u16string section) {
    return [=](const std::u16string& file) { return deleteSection(file, section); };
}

struct EditCase {
    std::string before;
    Edit edit;
    std::string after;
};

TEST(ProfileStore, EditsTouchOnlyTheirOwnLines) {
    const std::string two = "[a]\r\nx=1\r\ny=2\r\n[b]\r\nx=3\r\n";
    const EditCase cases[] = {
        // A new key goes after the last key of its section, a new section at the end.
        {two, write(u"a", u"z", u"9"), "[a]\r\nx=1\r\ny=2\r\nz=9\r\n[b]\r\nx=3\r\n"},
        {two, write(u"b", u"z", u"9"), two + "z=9\r\n"},
        {two, write(u"c", u"z", u"9"), two + "[c]\r\nz=9\r\n"},
        {"[a]\r\nx=1\r\n; note\r\n\r\n[b]\r\n", write(u"a", u"z", u"9"),
         "[a]\r\nx=1\r\nz=9\r\n; note\r\n\r\n[b]\r\n"},
        {"[a]\r\n; note\r\n[b]\r\n", write(u"a", u"z", u"9"), "[a]\r\nz=9\r\n; note\r\n[b]\r\n"},
        {"[a]", write(u"a", u"z", u"9"), "[a]\r\nz=9\r\n"},
        {"[a]\nx=1", write(u"a", u"z", u"9"), "[a]\nx=1\r\nz=9\r\n"},
        {"[a]\nx=1", write(u"c", u"z", u"9"), "[a]\nx=1\r\n[c]\r\nz=9\r\n"},
        {"", write(u"c", u"z", u"9"), inNewFile(u"[c]\r\nz=9\r\n")},
        // A changed value rewrites its line only; the key keeps its spelling, the line its break.
        {"; top\n[A]\n  X = old \nother = keep \n", write(u"a", u"x", u"new"),
         "; top\n[A]\nX=new\nother = keep \n"},
        {"[a]\rx=1\ry=2", write(u"a", u"y", u"3"), "[a]\rx=1\ry=3"},
        {"[a]\r\nx\r\n", write(u"a", u"x", u"1"), "[a]\r\nx=1\r\n"},
        {"[a]\r\nx=1\r\nx=2\r\n[A]\r\nx=3\r\n", write(u"A", u"X", u"9"),
         "[a]\r\nx=9\r\nx=2\r\n[A]\r\nx=3\r\n"},
        {"[a]\r\nx=1\r\nx=2\r\n[A]\r\nx=3\r\n", write(u"A", u"y", u"9"),
         "[a]\r\nx=1\r\nx=2\r\ny=9\r\n[A]\r\nx=3\r\n"},
        // Writing the value a key already holds leaves the file alone.
        {"[a]\r\n x = \"1\" \r\n", write(u"a", u"x", u"1"), "[a]\r\n x = \"1\" \r\n"},
        // Deleting a key removes its line; deleting a section, everything up to the next header.
        {two, removeKey(u"a", u"x"), "[a]\r\ny=2\r\n[b]\r\nx=3\r\n"},
        {"[a]\r\nx=1\r\n[b]\r\n", removeKey(u"A", u"X"), "[a]\r\n[b]\r\n"},
        {"[a]\r\nx=1\r\ny=2", removeKey(u"a", u"y"), "[a]\r\nx=1\r\n"},
        {"; top\r\n[a]\r\nx=1\r\n; c\r\n\r\n[b]\r\ny=2\r\n", removeSection(u"a"),
         "; top\r\n[b]\r\ny=2\r\n"},
        {"[a]\r\nx=1\r\n[b]\r\ny=2\r\n; c\r\n", removeSection(u"B"), "[a]\r\nx=1\r\n"},
        {"[a]\r\nx=1\r\n[a]\r\nx=2\r\n", removeSection(u"a"), "[a]\r\nx=2\r\n"},
        // Deleting what is not there changes nothing.
        {two, removeKey(u"a", u"q"), two},
        {two, removeKey(u"q", u"x"), two},
        {two, removeSection(u"q"), two},
        // Values are stored so that they read back identical.
        {"[a]\r\n", write(u"a", u"k", u"v", ValueForm::Quoted), "[a]\r\nk=\"v\"\r\n"},
        {"[a]\r\n", write(u"a", u"k", u"", ValueForm::Quoted), "[a]\r\nk=\"\"\r\n"},
        {"[a]\r\n", write(u"a", u"k", u" v\t"), "[a]\r\nk=\" v\t\"\r\n"},
        {"[a]\r\n", write(u"a", u"k", u"\"v\""), "[a]\r\nk=\"\"v\"\"\r\n"},
        {"[a]\r\n", write(u"a", u"k", u"'v'"), "[a]\r\nk=\"'v'\"\r\n"},
        {"[a]\r\n", write(u"a", u"k", u"'v\""), "[a]\r\nk='v\"\r\n"},
        {"[a]\r\n", write(u"a", u"k", u"\""), "[a]\r\nk=\"\r\n"},
        {"[a]\r\n", write(u"a", u"k", u"a \"b\" c"), "[a]\r\nk=a \"b\" c\r\n"},
        {"[a]\r\n", write(u"a", u"k", u""), "[a]\r\nk=\r\n"},
        {"[a]\r\n", [](const std::u16string& file) { return writeInt(file, u"a", u"n", -5); },
         "[a]\r\nn=-5\r\n"},
    };
    TempFolder folder;
    int number = 0;
    for (const EditCase& c : cases) {
        const std::u16string file = folder.write(decimalName(number++) + u".ini", c.before);
        EXPECT_TRUE(c.edit(file)) << c.before;
        EXPECT_EQ(folder.read(decimalName(number - 1) + u".ini"), c.after) << c.before;
    }
}

TEST(ProfileStore, CreatesAMissingFileAndNeverForADelete) {
    TempFolder folder;
    const std::u16string file = folder.path(u"new.ini");
    EXPECT_TRUE(deleteKey(file, u"a", u"x"));
    EXPECT_TRUE(deleteSection(file, u"a"));
    EXPECT_FALSE(folder.exists(u"new.ini"));

    EXPECT_TRUE(writeText(file, u"a", u"x", u"日本", ValueForm::Quoted));
    EXPECT_TRUE(writeInt(file, u"b", u"n", 12));
    EXPECT_TRUE(writeText(file, u"a", u"y", u"z", ValueForm::Bare));
    EXPECT_EQ(folder.read(u"new.ini"), inNewFile(u"[a]\r\nx=\"日本\"\r\ny=z\r\n[b]\r\nn=12\r\n"));
    EXPECT_EQ(readText(freshReader(folder, u"new.ini"), u"a", u"x"), u"日本");

    EXPECT_TRUE(deleteSection(file, u"a"));
    EXPECT_TRUE(deleteKey(file, u"b", u"n"));
    EXPECT_EQ(folder.read(u"new.ini"), inNewFile(u"[b]\r\n"));
}

TEST(ProfileStore, RefusesLineBreaksInValuesAndNamesThatCannotBeFoundAgain) {
    TempFolder folder;
    const std::u16string missing = folder.path(u"missing.ini");
    const std::u16string existing = folder.write(u"existing.ini", "[a]\r\nx=1\r\n");
    for (const std::u16string& file : {missing, existing}) {
        EXPECT_FALSE(writeText(file, u"a", u"x", u"two\r\nlines", ValueForm::Quoted));
        EXPECT_FALSE(writeText(file, u"a", u"x", u"cr\r", ValueForm::Bare));
        EXPECT_FALSE(writeText(file, u"a", u"y", u"\nlf", ValueForm::Bare));
        EXPECT_FALSE(writeText(file, u"a", u"k=v", u"1", ValueForm::Bare));
        EXPECT_FALSE(writeText(file, u"a", u"", u"1", ValueForm::Bare));
        EXPECT_FALSE(writeText(file, u"a", u" k", u"1", ValueForm::Bare));
        EXPECT_FALSE(writeText(file, u"a", u";k", u"1", ValueForm::Bare));
        EXPECT_FALSE(writeText(file, u"a]", u"k", u"1", ValueForm::Bare));
        EXPECT_FALSE(writeText(file, u"", u"k", u"1", ValueForm::Bare));
    }
    EXPECT_FALSE(folder.exists(u"missing.ini"));
    EXPECT_EQ(folder.read(u"existing.ini"), "[a]\r\nx=1\r\n");
    EXPECT_EQ(readText(existing, u"a", u"x"), u"1");
}

struct EncodingCase {
    std::string before;
    std::string after;  // once key "x" of section "a" is 2 and a new key "y" holds 語
};

TEST(ProfileStore, UnicodeFilesKeepTheirEncoding) {
    const EncodingCase cases[] = {
        {withUtf16Mark(u"[a]\r\nx=日本\r\n"), withUtf16Mark(u"[a]\r\nx=2\r\ny=語\r\n")},
        {"\xEF\xBB\xBF[a]\r\nx=日本\r\n", "\xEF\xBB\xBF[a]\r\nx=2\r\ny=語\r\n"},
        {"[a]\r\nx=日本\r\n", "[a]\r\nx=2\r\ny=語\r\n"},
        // A file cut in the middle of a UTF-16 unit is rewritten in whole units.
        {withUtf16Mark(u"[a]\r\nx=日本\r\n") + "\x01", withUtf16Mark(u"[a]\r\nx=2\r\ny=語\r\n")},
    };
    TempFolder folder;
    int number = 0;
    for (const EncodingCase& c : cases) {
        const std::u16string name = decimalName(number++) + u".ini";
        const std::u16string file = folder.write(name, c.before);
        EXPECT_EQ(readText(file, u"a", u"x"), u"日本");
        EXPECT_TRUE(writeText(file, u"a", u"y", u"語", ValueForm::Bare));
        EXPECT_TRUE(writeText(file, u"a", u"x", u"2", ValueForm::Bare));
        EXPECT_EQ(folder.read(name), c.after);
        EXPECT_EQ(readText(freshReader(folder, name), u"a", u"y"), u"語");
    }
}

TEST(ProfileStore, AValueItsUtf8FileCannotHoldTurnsTheFileIntoUtf16) {
    std::vector<std::u16string> values = {u"a\xD800z", u"\xDFFF"};
#ifdef _WIN32
    // A Windows name may hold any lone surrogate, also those that stand for bytes on Linux.
    values.push_back(u"\xDCFF");
#endif
    TempFolder folder;
    int number = 0;
    for (const std::u16string& value : values) {
        for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
            const std::u16string name = decimalName(number++) + u".ini";
            const std::u16string file = folder.write(name, mark + "[a]\r\nx=日本\r\n");
            EXPECT_TRUE(writeText(file, u"b", u"y", value, ValueForm::Bare));
            EXPECT_EQ(folder.read(name),
                      withUtf16Mark(u"[a]\r\nx=日本\r\n[b]\r\ny=" + value + u"\r\n"));
            EXPECT_EQ(readText(freshReader(folder, name), u"a", u"x"), u"日本");
            EXPECT_EQ(readText(freshReader(folder, name), u"b", u"y"), value);
        }
    }
}

TEST(ProfileStore, LegacyFilesAreReadInTheSystemsLegacyEncoding) {
    const std::string legacy = "[a]\r\nx=caf\xE9\r\ny=\xC3\r\n";
    TempFolder folder;
    const std::u16string file = folder.write(u"legacy.ini", legacy);
    const std::u16string cafe = decodeLegacyText("caf\xE9");
    EXPECT_EQ(readText(file, u"a", u"x"), cafe);
    EXPECT_EQ(readText(file, u"a", u"y"), decodeLegacyText("\xC3"));

    const std::u16string bytesAsText = toUtf16("\xFF\x80\xED\xA0\x80");
    EXPECT_TRUE(writeText(file, u"a", u"z", bytesAsText, ValueForm::Bare));
    EXPECT_TRUE(writeText(file, u"a", u"y", u"日本", ValueForm::Bare));
    EXPECT_EQ(readText(freshReader(folder, u"legacy.ini"), u"a", u"x"), cafe);
    EXPECT_EQ(readText(freshReader(folder, u"legacy.ini"), u"a", u"y"), u"日本");
    EXPECT_EQ(readText(freshReader(folder, u"legacy.ini"), u"a", u"z"), bytesAsText);
#ifdef _WIN32
    // The ANSI code page cannot hold every character: the file becomes Unicode as a whole.
    EXPECT_EQ(folder.read(u"legacy.ini"),
              withUtf16Mark(u"[a]\r\nx=" + cafe + u"\r\ny=日本\r\nz=" + bytesAsText + u"\r\n"));
#else
    // Linux text is bytes: every byte of the old lines stays, and the new ones are bytes too.
    EXPECT_EQ(folder.read(u"legacy.ini"),
              "[a]\r\nx=caf\xE9\r\ny=日本\r\nz=\xFF\x80\xED\xA0\x80\r\n");
#endif
}

// A UTF-8 file with one bad byte in it is not a file in a code page: it is read as UTF-8 and kept
// byte for byte, so nothing of it is lost to a rewrite.
TEST(ProfileStore, AUtf8FileWithAStrayByteKeepsEveryByte) {
    const std::string bytes = "[0]\r\nfnd=\"写真\xFF\"\r\nrep=\"旅行\"\r\n";
    TempFolder folder;
    const std::u16string file = folder.write(u"yolt.ini", bytes);
    EXPECT_EQ(readText(file, u"0", u"rep"), u"旅行");
    EXPECT_TRUE(readText(file, u"0", u"fnd").starts_with(u"写真"));
    EXPECT_TRUE(writeText(file, u"1", u"fnd", u"new", ValueForm::Quoted));
    EXPECT_EQ(folder.read(u"yolt.ini"), bytes + "[1]\r\nfnd=\"new\"\r\n");
    EXPECT_TRUE(writeText(file, u"0", u"rep", u"日本", ValueForm::Quoted));
    EXPECT_EQ(folder.read(u"yolt.ini"),
              "[0]\r\nfnd=\"写真\xFF\"\r\nrep=\"日本\"\r\n[1]\r\nfnd=\"new\"\r\n");
}

TEST(ProfileStore, SeesWhatOthersDidToTheFile) {
    TempFolder folder;
    const std::u16string file = folder.path(u"a.ini");
    ASSERT_TRUE(writeText(file, u"s", u"k", u"1", ValueForm::Bare));
    EXPECT_EQ(readText(file, u"s", u"k"), u"1");

    writeBehindOurBack(folder, u"a.ini", "[s]\r\nk=2\r\n");
    EXPECT_EQ(readText(file, u"s", u"k"), u"2");
    writeBehindOurBack(folder, u"a.ini", "[s]\r\nk=345\r\n");
    EXPECT_EQ(readInt(file, u"s", u"k"), 345);

    // Replaced by another file of the same size.
    const std::u16string other = folder.write(u"other.ini", "[s]\r\nk=678\r\n");
    fs::rename(nativePath(other), nativePath(file));
    EXPECT_EQ(readText(file, u"s", u"k"), u"678");

    // Deleted, as the run deletes its old log, then written again.
    ASSERT_TRUE(writeText(file, u"t", u"j", u"x", ValueForm::Bare));
    fs::remove(nativePath(file));
    EXPECT_EQ(readText(file, u"s", u"k"), u"");
    ASSERT_TRUE(writeText(file, u"0", u"old", u"p", ValueForm::Bare));
    EXPECT_EQ(folder.read(u"a.ini"), inNewFile(u"[0]\r\nold=p\r\n"));
    fs::remove(nativePath(file));
    ASSERT_TRUE(writeText(file, u"0", u"new", u"q", ValueForm::Bare));
    EXPECT_EQ(folder.read(u"a.ini"), inNewFile(u"[0]\r\nnew=q\r\n"));
}

std::u16string recordPath(int number) {
    std::u16string path = u"C:\\フォルダ\\file " + decimalName(number) + u".txt";
    if (number % 3 == 0) {
        path += u' ';  // names may end in a blank
    }
    return path;
}

TEST(ProfileStore, ChangesToASectionAreMadeAsOne) {
    TempFolder folder;
    const std::u16string file =
        folder.write(u"s.ini", "[a]\r\nn=2\r\n00=\"x\"\r\n01=\"y\"\r\n[b]\r\nk=v\r\n");
    const ProfileChange changes[] = {
        {u"n", u"1", ValueForm::Bare},
        {u"00", u" z ", ValueForm::Quoted},
        {u"01", std::nullopt},
        {u"02", std::nullopt},
    };
    ASSERT_TRUE(changeSection(file, u"a", changes));
    EXPECT_EQ(folder.read(u"s.ini"), "[a]\r\nn=1\r\n00=\" z \"\r\n[b]\r\nk=v\r\n");

    // A change that cannot be made stops them all.
    const ProfileChange broken[] = {{u"n", u"5", ValueForm::Bare},
                                    {u"00", u"a\nb", ValueForm::Bare}};
    EXPECT_FALSE(changeSection(file, u"a", broken));
    EXPECT_EQ(readInt(file, u"a", u"n"), 1);

    // A new section at the end is appended, the rest of the file untouched.
    const ProfileChange fresh[] = {{u"n", u"1", ValueForm::Bare}, {u"00", u"q", ValueForm::Quoted}};
    ASSERT_TRUE(changeSection(file, u"c", fresh));
    EXPECT_EQ(folder.read(u"s.ini"),
              "[a]\r\nn=1\r\n00=\" z \"\r\n[b]\r\nk=v\r\n[c]\r\nn=1\r\n00=\"q\"\r\n");
}

TEST(ProfileStore, ChangesToSeveralSectionsAreMadeAsOne) {
    TempFolder folder;
    const std::u16string file = folder.write(u"s.ini", "[a]\r\nn=1\r\n");
    const ProfileChange first[] = {{u"n", u"2", ValueForm::Bare}};
    const ProfileChange second[] = {{u"n", u"3", ValueForm::Bare}};
    const SectionChange both[] = {{u"a", first}, {u"b", second}};
    ASSERT_TRUE(changeSections(file, both));
    EXPECT_EQ(folder.read(u"s.ini"), "[a]\r\nn=2\r\n[b]\r\nn=3\r\n");

    // A change that cannot be made in the second section keeps the first one out too.
    const ProfileChange broken[] = {{u"n", u"a\nb", ValueForm::Bare}};
    const SectionChange halfBroken[] = {{u"a", second}, {u"b", broken}};
    EXPECT_FALSE(changeSections(file, halfBroken));
    EXPECT_EQ(folder.read(u"s.ini"), "[a]\r\nn=2\r\n[b]\r\nn=3\r\n");
}

TEST(ProfileStore, NewKeysAreAppendedWithoutRewritingTheFile) {
    TempFolder folder;
    const std::u16string file = folder.path(u"x.ini");
    const int count = 200;
    ASSERT_TRUE(writeText(file, u"0", u"old", recordPath(0), ValueForm::Bare));
    // A second name for the file sees every later write only while the file is never replaced.
    const std::u16string link = folder.path(u"link.ini");
    fs::create_hard_link(nativePath(file), nativePath(link));

    const auto entry = [](std::u16string_view key, const std::u16string& path) {
        const bool quoted = path.back() == u' ';
        return std::u16string(key) + u"=" + (quoted ? u"\"" + path + u"\"" : path) + u"\r\n";
    };
    std::u16string expected = u"[0]\r\n" + entry(u"old", recordPath(0));
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            ASSERT_TRUE(writeText(file, decimalName(i), u"old", recordPath(i), ValueForm::Bare));
            expected += u"[" + decimalName(i) + u"]\r\n" + entry(u"old", recordPath(i));
        }
        ASSERT_TRUE(writeText(file, decimalName(i), u"new", recordPath(i + 1), ValueForm::Bare));
        expected += entry(u"new", recordPath(i + 1));
    }
    EXPECT_TRUE(folder.read(u"link.ini") == inNewFile(expected));
    EXPECT_TRUE(fs::equivalent(nativePath(file), nativePath(link)));
    const ProfileFile read(link);
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(read.text(decimalName(i), u"old"), recordPath(i));
        ASSERT_EQ(read.text(decimalName(i), u"new"), recordPath(i + 1));
    }

    // A changed value is a rewrite: the file is swapped for a new one.
    ASSERT_TRUE(writeText(file, u"0", u"old", u"changed", ValueForm::Bare));
    EXPECT_FALSE(fs::equivalent(nativePath(file), nativePath(link)));
    EXPECT_EQ(readText(file, u"0", u"old"), u"changed");
    EXPECT_EQ(readText(link, u"0", u"old"), recordPath(0));
    EXPECT_EQ(readText(file, decimalName(count - 1), u"new"), recordPath(count));
}

TEST(ProfileStore, AFileThatCannotBeReadIsNeverTakenForAMissingOne) {
    TempFolder folder;
    const std::u16string notAFile = folder.makeFolder(u"settings.ini");
    EXPECT_FALSE(writeText(notAFile, u"a", u"x", u"1", ValueForm::Bare));
    EXPECT_FALSE(deleteSection(notAFile, u"a"));
    EXPECT_EQ(readText(notAFile, u"a", u"x"), u"");
    EXPECT_TRUE(folder.files().empty());
}

// Texts that test the reading rules: blanks and quotes of both kinds at either end, the INI
// format's own characters, characters beyond ASCII, and what this system's names may hold that is
// not valid Unicode.
std::u16string arbitraryText(std::mt19937& random) {
    static const std::u16string pieces[] = {
        u" ",      u"\t",     u"\"",     u"'",      u"''",         u"=",
        u";",      u"[",      u"]",      u"#",      u"x",          u"Ab",
        u"\\",     u"日本",   u"\x3000", u"\xFEFF", u"\U0001F600",
#ifdef _WIN32
        u"\xD800", u"\xDBFF", u"\xDC00", u"\xDCFF", u"\xDFFF",
#endif
    };
#ifndef _WIN32
    static const std::string bytes[] = {"\xFF", "\xC3", "\x80", "\xED\xA0\x80", "\xF0\x9F"};
#endif
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    const std::size_t limit = random() % 8 == 0 ? kMaxTextLength : 12;
    std::string raw;
    std::u16string text;
    for (;;) {
#ifndef _WIN32
        // Linux names are bytes: build the text from bytes, some of them not UTF-8.
        if (random() % 4 == 0) {
            const std::string next = raw + bytes[random() % std::size(bytes)];
            if (toUtf16(next).size() > limit) {
                return text;
            }
            raw = next;
            text = toUtf16(raw);
            continue;
        }
#endif
        const std::u16string next = text + pieces[pick(random)];
        if (next.size() > limit || random() % 16 == 0) {
            return text;
        }
        raw = toUtf8(next);
        text = next;
    }
}

TEST(ProfileStore, EveryTextWrittenReadsBackIdentical) {
    const std::string seeds[] = {"", "[seed]\r\n", "\xEF\xBB\xBF[seed]\r\n",
                                 withUtf16Mark(u"[seed]\r\n")};
    std::mt19937 random(20240611);
    TempFolder folder;
    int number = 0;
    for (const std::string& seed : seeds) {
        const std::u16string name = decimalName(number++) + u".ini";
        const std::u16string file = seed.empty() ? folder.path(name) : folder.write(name, seed);
        std::vector<std::u16string> texts;
        for (int i = 0; i < 300; ++i) {
            texts.push_back(arbitraryText(random));
            ASSERT_TRUE(writeText(file, u"p", u"q" + decimalName(i), texts[i], ValueForm::Quoted));
            ASSERT_TRUE(writeText(file, u"p", u"b" + decimalName(i), texts[i], ValueForm::Bare));
        }
        // Change some, which rewrites the file.
        for (int i = 0; i < 300; i += 15) {
            texts[i] = arbitraryText(random);
            ASSERT_TRUE(writeText(file, u"p", u"q" + decimalName(i), texts[i], ValueForm::Quoted));
            ASSERT_TRUE(writeText(file, u"p", u"b" + decimalName(i), texts[i], ValueForm::Bare));
        }
        const ProfileFile read(file);
        for (int i = 0; i < 300; ++i) {
            ASSERT_EQ(read.text(u"p", u"q" + decimalName(i)), texts[i]) << toUtf8(texts[i]);
            ASSERT_EQ(read.text(u"p", u"b" + decimalName(i)), texts[i]) << toUtf8(texts[i]);
        }
    }
}

TEST(ProfileStore, LongValuesAreStoredWholeAndReadCutToTheBuffer) {
    TempFolder folder;
    const std::u16string file = folder.path(u"long.ini");
    const std::u16string value = std::u16string(kMaxTextLength, u'a') + u"bcd";
    ASSERT_TRUE(writeText(file, u"s", u"k", value, ValueForm::Quoted));
    EXPECT_EQ(readText(file, u"s", u"k"), value.substr(0, kMaxTextLength));
    EXPECT_EQ(folder.read(u"long.ini"), inNewFile(u"[s]\r\nk=\"" + value + u"\"\r\n"));
}

TEST(ProfileStore, NumbersAsNamesAndValues) {
    EXPECT_EQ(decimalName(0), u"0");
    EXPECT_EQ(decimalName(12), u"12");
    EXPECT_EQ(decimalName(-3), u"-3");
    EXPECT_EQ(decimalName(INT_MIN), u"-2147483648");
    EXPECT_EQ(twoDigitName(0), u"00");
    EXPECT_EQ(twoDigitName(7), u"07");
    EXPECT_EQ(twoDigitName(19), u"19");
    EXPECT_EQ(twoDigitName(100), u"100");
    EXPECT_EQ(twoDigitName(-5), u"-05");

    TempFolder folder;
    const std::u16string file = folder.path(u"n.ini");
    for (const int value : {0, -1, 5000, INT_MAX, INT_MIN}) {
        ASSERT_TRUE(writeInt(file, u"s", u"n", value));
        EXPECT_EQ(readInt(file, u"s", u"n"), value);
        EXPECT_EQ(readInt(freshReader(folder, u"n.ini"), u"s", u"n"), value);
    }
}

}  // namespace
}  // namespace yolt

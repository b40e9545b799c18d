// Paths as folder and name: the one rule for splitting a path, for every part of the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace yolt {

#ifdef _WIN32
inline constexpr char16_t kPathSeparator = u'\\';
inline constexpr std::u16string_view kPathSeparators = u"\\/";
#else
inline constexpr char16_t kPathSeparator = u'/';
inline constexpr std::u16string_view kPathSeparators = u"/";
#endif

// A path is split at its last separator ("\" or "/" on Windows, "/" on Linux; on Windows a drive
// prefix "C:" counts as one too). The name is what follows it, the whole path when there is none.
// The folder is what precedes it; a root keeps its separator ("/", "C:\") so that it still names
// that folder; a bare name has no folder: "". Separators are never tidied up: "a//b" has the
// folder "a/" and the name "b", so a path rebuilt from its parts is the path as it was given.

// Where the name begins.
std::size_t nameStart(std::u16string_view path);
std::u16string_view namePart(std::u16string_view path);
std::u16string_view folderPart(std::u16string_view path);

// The name of the folder that holds the path's file ("Kyoto" for "D:\Trip\Kyoto\IMG_1.JPG"); ""
// for a file in a root, or for a bare name.
std::u16string_view folderName(std::u16string_view path);

// The path with its name replaced: everything up to the name, then `name`.
std::u16string withName(std::u16string_view path, std::u16string_view name);

// The path of a folder without the separators it may end in ("a//" is "a"), so that it has a name;
// a root keeps its own ("/", "C:\").
std::u16string withoutTrailingSeparators(std::u16string_view path);

// `folder`, a separator and `name`: a path inside a folder of the walk.
std::u16string childPath(std::u16string_view folder, std::u16string_view name);

}  // namespace yolt

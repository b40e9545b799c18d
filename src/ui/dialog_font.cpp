/*
 * Picks a face that can show Japanese and puts a dialog's controls in it. DialogFont::apply()
 * reads the dialog's current font, has dialogFace() choose among the faces japaneseFaces() lists,
 * and makes a new font only when the choice differs from the current face. DialogFont owns that
 * font, while lend() and shown() merely hand it out, so it must outlive the controls that use it.
 * As long as font_ is null, lend() does nothing and shown() gives the dialog's own font.
 */
#include "ui/dialog_font.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/wide.h"

namespace yolt {
namespace {

// Proportional faces first: the fixed-width ones lose underscores and descenders at the dialog's
// line height.
constexpr std::array<std::u16string_view, 13> kPreferredFaces = {
    u"MS UI Gothic", u"Meiryo UI",  u"Yu Gothic UI", u"Meiryo",           u"Yu Gothic",
    u"MS PGothic",   u"IPAPGothic", u"IPAexGothic",  u"Noto Sans CJK JP", u"Source Han Sans JP",
    u"VL PGothic",   u"IPAGothic",  u"MS Gothic"};

// The last parameter is the address of the vector in japaneseFaces(). A face may be reported more
// than once, so repeats are dropped; returning 1 keeps the listing going.
int CALLBACK collectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
    std::u16string face = fromWide(font->lfFaceName);
    auto& collected = *reinterpret_cast<std::vector<std::u16string>*>(faces);
    if (!face.empty() && face.front() != u'@' &&
        std::find(collected.begin(), collected.end(), face) == collected.end()) {
        collected.push_back(std::move(face));
    }
    return 1;
}

// EnumChildWindows also visits the children of children, so the edit field inside a combo box is
// reached too. Returning TRUE goes on to the next window.
BOOL CALLBACK setFont(HWND control, LPARAM font) {
    SendMessageW(control, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
    return TRUE;
}

}  // namespace

std::vector<std::u16string> japaneseFaces() {
    std::vector<std::u16string> faces;
    const HDC dc = GetDC(nullptr);
    // The face name stays empty, which asks for all faces with the character set given below.
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    EnumFontFamiliesExW(dc, &wanted, collectFace, reinterpret_cast<LPARAM>(&faces), 0);
    ReleaseDC(nullptr, dc);
    return faces;
}

std::optional<std::u16string> dialogFace(std::u16string_view templateFace,
                                         const std::vector<std::u16string>& available) {
    const auto there = [&](std::u16string_view face) {
        return std::find(available.begin(), available.end(), face) != available.end();
    };
    if (there(templateFace)) {
        return std::u16string(templateFace);
    }
    for (const std::u16string_view face : kPreferredFaces) {
        if (there(face)) {
            return std::u16string(face);
        }
    }
    if (available.empty()) {
        return std::nullopt;
    }
    return available.front();
}

DialogFont::~DialogFont() {
    if (font_ != nullptr) {
        DeleteObject(font_);
    }
}

void DialogFont::apply(HWND dialog) {
    LOGFONTW font{};
    const auto current = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    if (current == nullptr || GetObjectW(current, sizeof font, &font) == 0) {
        return;
    }
    const std::u16string templateFace = fromWide(font.lfFaceName);
    const std::optional<std::u16string> face = dialogFace(templateFace, japaneseFaces());
    // The name field holds LF_FACESIZE (32) units with its terminator, so a face of 31 units is
    // the longest that fits.
    if (!face || *face == templateFace || face->size() >= LF_FACESIZE) {
        return;
    }
    std::copy(face->begin(), face->end(), reinterpret_cast<char16_t*>(font.lfFaceName));
    font.lfFaceName[face->size()] = L'\0';
    font.lfCharSet = SHIFTJIS_CHARSET;
    // A pixel taller than the template's: a Japanese face draws Latin letters smaller than Tahoma
    // in the same height, and at 12 pixels Wine draws IPAPGothic's "J" over the period before it
    // ("IMG_0001JPG" for "IMG_0001.JPG"). The ten candidate lines still fit their list.
    font.lfHeight += font.lfHeight < 0 ? -1 : 1;
    const HFONT chosen = CreateFontIndirectW(&font);
    // The controls and font_ are still untouched here, so a failure leaves the dialog in the font
    // it had.
    if (chosen == nullptr) {
        return;
    }
    // Controls keep the handle they are given and not a copy of the font, so the old one is
    // deleted only after they have all been given the new one.
    const HFONT previous = std::exchange(font_, chosen);
    EnumChildWindows(dialog, setFont, reinterpret_cast<LPARAM>(font_));
    if (previous != nullptr) {
        DeleteObject(previous);
    }
}

void DialogFont::lend(HWND other) const {
    if (font_ != nullptr) {
        EnumChildWindows(other, setFont, reinterpret_cast<LPARAM>(font_));
    }
}

HFONT DialogFont::shown(HWND dialog) const {
    return font_ != nullptr ? font_
                            : reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
}

}  // namespace yolt

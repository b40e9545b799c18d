// The face the dialog and its preview show their text in. The template names Tahoma, which many
// systems (and Wine prefixes) hold no Japanese glyphs in, and the labels would show as boxes; so
// at start-up the dialog takes, at the template's size, a face that holds Japanese.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yolt {

// The faces the system lists for the Japanese character set, vertical ("@") ones left out.
std::vector<std::u16string> japaneseFaces();

// Of `available` (faces that hold Japanese): `templateFace` when it is one of them; else the first
// there is of the faces Japanese systems carry, in order of preference; else the first there is.
// nullopt when none holds Japanese.
std::optional<std::u16string> dialogFace(std::u16string_view templateFace,
                                         const std::vector<std::u16string>& available);

// The font it gives the dialog, for as long as the dialog lives.
class DialogFont {
  public:
    DialogFont() = default;
    ~DialogFont();
    DialogFont(const DialogFont&) = delete;
    DialogFont& operator=(const DialogFont&) = delete;

    // Puts every control of the dialog in the chosen face, about the template font's size (the
    // layout stays in the template's dialog units). Nothing changes when the template's face is
    // chosen, or none is.
    void apply(HWND dialog);
    // Puts the controls of another of the program's dialogs (a template in the same font) in the
    // face apply() chose; nothing changes when it kept the template's.
    void lend(HWND other) const;
    // The font the dialog's controls are in, for the windows it makes later: the dialog keeps
    // reporting the template's.
    HFONT shown(HWND dialog) const;

  private:
    HFONT font_ = nullptr;
};

}  // namespace yolt

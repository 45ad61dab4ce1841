// The about box: the maker's logo, the maker line, the version and licence, the project's
// address and an OK button. It is not modal; every surface of it but the OK button's hot
// area drags it.
#include "shell/about_box.h"

#include <string>

#include "shell/command_line.h"
#include "shell/layout_helpers.h"
#include "shell/picture_button.h"
#include "shell/pictures.h"
#include "shell/window_drag.h"

namespace brixol {

namespace {

constexpr uint32_t kGreen = plat::Rgb(0, 128, 0);
constexpr const char* kLicence = "MIT licence";  // LICENSE
constexpr const char* kAddress = "https://brixol.org/";

using layout::Picture;

void GreenText(plat::Label& label, int left, int top, int width, int height, const std::string& caption,
               plat::Align align, const plat::Font& font) {
  layout::Text(label, left, top, width, height, caption, align);
  label.SetForeColor(kGreen);
  label.SetFont(font);
}

}  // namespace

AboutBox::AboutBox(plat::FormHost& rt, plat::Form& owner, DragState& drag)
    : plat::Form(rt, "Form2", 237, 217), owner_(owner) {
  caption = "About Brixol";
  showInTaskbar = false;
  Layout();  // placed when it opens
  Wire(drag);
}

// One about box: showing it while it is open brings up the same box where it stands; a
// box opened afresh starts at its own place.
void AboutBox::Open() {
  if (!IsShown()) Move(kLeft, kTop);
  Show();
}

void AboutBox::Layout() {
  SetBackColor(plat::kBlack);
  SetPicture(nullptr);

  Picture(logo, 72, 0, 100, 100, "logo.bmp");
  GreenText(makerLine, 56, 104, 129, 33, "This game is a Kavelo production", plat::Align::Center,
            plat::Font{"MS Sans Serif", 9.75, false});
  GreenText(versionLine, 8, 140, 221, 17, std::string("Version ") + GameVersion() + ", " + kLicence,
            plat::Align::Center, plat::Font{});
  GreenText(address, 8, 157, 221, 17, kAddress, plat::Align::Center, plat::Font{});

  // The OK button: its face, the hot area lying over it, and the two holders below the box.
  Picture(okButton[0], 176, 176, 60, 40, "okabout_rest.bmp");
  Picture(okHotArea, 190, 188, 41, 21, nullptr);
  Picture(okButton[1], 112, 232, 60, 40, "okabout_rest.bmp", false);
  Picture(okButton[2], 56, 226, 60, 40, "okabout_pressed.bmp", false);
}

void AboutBox::Wire(DragState& drag) {
  MakePictureButton({&okButton, &okHotArea, false, [this] {
                       Unload();
                       owner_.ZOrder();
                     }});
  // Everything but the OK button's hot area drags the box, its face included.
  MakeDragSurface(*this, drag);
  MakeDragSurface(logo, *this, drag);
  MakeDragSurface(makerLine, *this, drag);
  MakeDragSurface(versionLine, *this, drag);
  MakeDragSurface(address, *this, drag);
  MakeDragSurface(okButton[0], *this, drag);
}

}  // namespace brixol

// The key dialog: six rows, each with its action, a define button and the key code bound
// to it. A define button waits for one key, which becomes the row's binding unless
// another row holds it already. The main window reads the same six key texts, so a new
// binding plays at once; the key file keeps it only when the game is left through the
// close button.
#include <string>

#include "records/key_bindings.h"
#include "shell/app.h"
#include "shell/layout_helpers.h"
#include "shell/picture_button.h"
#include "shell/pictures.h"
#include "shell/window_drag.h"

namespace brixol {

namespace {

using plat::Align;

constexpr uint32_t kDialogGrey = plat::Rgb(218, 217, 217);
constexpr int kRowStep = 29;  // rows are 29 pixels apart

struct Row {
  const char* action;
  int labelWidth;
  const char* layoutKey;  // the key label's caption before the dialog loads
};
constexpr Row kRows[7] = {{"", 0, ""},
                          {"Move left", 49, "37"},
                          {"Move right", 65, "39"},
                          {"Turn left", 49, "89"},
                          {"Turn right", 49, "88"},
                          {"Speed down", 65, "40"},
                          {"Very speed down", 89, "32"}};

using layout::Picture;
using layout::Place;
using layout::Text;

// A key label holds a key when its caption reads as that key's code.
bool Holds(const plat::Label& label, int keyCode) { return records::KeyCodeOf(label.Caption()) == keyCode; }

}  // namespace

Form4::Form4(plat::Runtime& rt) : plat::Form(rt, "Form4", 246, 266) {
  caption = "KEY";
  showInTaskbar = false;
  keyPreview = true;
  Layout();
}

void Form4::Layout() {
  SetBackColor(kDialogGrey);
  SetPicture(nullptr);

  Place(Shape1, 0, 0, 246, 266);
  Picture(keys, 8, 8, 62, 31, "keys_title.bmp");

  for (int i = 1; i <= 6; ++i) {
    const int top = 40 + kRowStep * (i - 1);
    Text(Label[i], 8, top + 8, kRows[i].labelWidth, 17, kRows[i].action, Align::Left);
    Picture(define[i], 128, top, 56, 29, "define_rest.bmp");
    Text(nombre[i], 200, top + 8, 25, 17, kRows[i].layoutKey, Align::Right);
  }

  Picture(default_[0], 48, 224, 82, 32, "default_rest.bmp");
  Picture(ok[0], 144, 224, 81, 29, "ok_rest.bmp");

  // The holders lie below the visible area.
  Picture(define[7], 48, 304, 56, 29, "define_rest.bmp", false);
  Picture(define[8], 48, 336, 52, 28, "define_wait.bmp", false);
  Picture(default_[1], 112, 304, 82, 32, "default_rest.bmp", false);
  Picture(default_[2], 112, 336, 82, 32, "default_pressed.bmp", false);
  Picture(ok[1], 200, 304, 81, 29, "ok_rest.bmp", false);
  Picture(ok[2], 200, 336, 81, 29, "ok_pressed.bmp", false);
}

void App::WireKeyDialog() {
  // The key labels show the bindings as they stand now.
  auto showKeys = [this] {
    auto texts = game.keys.InFileOrder();
    for (int i = 1; i <= 6; ++i) form4.nombre[i].SetCaption(*texts[static_cast<size_t>(i - 1)]);
  };

  form4.OnLoad = [this, showKeys] {
    game.DefiningKey = 0;
    showKeys();
  };

  // Any mouse button on a define button starts the wait for that row's key. Every other
  // button of the dialog is off until a key is taken.
  form4.define.MouseDown = [this](int index, int, int, int, int) {
    if (index < 1 || index > 6) return;  // the hidden holders
    for (int i = 1; i <= 6; ++i) form4.define[i].SetEnabled(false);
    form4.define[index].SetPicture(form4.define[8].GetPicture());
    form4.ok[0].SetEnabled(false);
    form4.default_[0].SetEnabled(false);
    game.DefiningKey = static_cast<int16_t>(index);
  };

  form4.KeyDown = [this, showKeys](int keyCode, int) {
    const int row = game.DefiningKey;
    if (row == 0) return;
    // A key another row holds is refused, and the row goes on waiting. The row's own key
    // is always taken, even when another row holds the same code.
    const bool ownKey = Holds(form4.nombre[row], keyCode);
    for (int j = 1; j <= 6; ++j) {
      if (Holds(form4.nombre[j], keyCode) && !ownKey) {
        rt.MsgBox("Key is already define", "Warning");
        return;
      }
    }
    *game.keys.InFileOrder()[static_cast<size_t>(row - 1)] = std::to_string(keyCode);
    for (int i = 1; i <= 6; ++i) form4.define[i].SetEnabled(true);
    form4.define[row].SetPicture(form4.define[7].GetPicture());
    form4.ok[0].SetEnabled(true);
    form4.default_[0].SetEnabled(true);
    showKeys();
    game.DefiningKey = 0;
  };

  MakePictureButton({&form4.default_, &form4.default_[0], false, [this, showKeys] {
                       records::SetDefaultKeys(game.keys);
                       showKeys();
                     }});
  // Closing the dialog gives the main window back; a paused game stays paused.
  MakePictureButton({&form4.ok, &form4.ok[0], false, [this] {
                       form4.Unload();
                       form1.SetEnabled(true);
                       form1.ZOrder();
                     }});

  // The dialog is dragged by its background (the frame included), its title and the
  // texts of its rows.
  MakeDragSurface(form4, game);
  MakeDragSurface(form4.keys, form4, game);
  for (int i = 1; i <= 6; ++i) {
    MakeDragSurface(form4.Label[i], form4, game);
    MakeDragSurface(form4.nombre[i], form4, game);
  }
}

}  // namespace brixol

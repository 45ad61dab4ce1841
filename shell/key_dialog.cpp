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

KeyDialog::KeyDialog(plat::Runtime& rt) : plat::Form(rt, "Form4", 246, 266) {
  caption = "KEY";
  showInTaskbar = false;
  keyPreview = true;
  Layout();
}

void KeyDialog::Layout() {
  SetBackColor(kDialogGrey);
  SetPicture(nullptr);

  Place(frame, 0, 0, 246, 266);
  Picture(title, 8, 8, 62, 31, "keys_title.bmp");

  for (int i = 1; i <= 6; ++i) {
    const int top = 40 + kRowStep * (i - 1);
    Text(actionLabels[i], 8, top + 8, kRows[i].labelWidth, 17, kRows[i].action, Align::Left);
    Picture(defineButtons[i], 128, top, 56, 29, "define_rest.bmp");
    Text(keyLabels[i], 200, top + 8, 25, 17, kRows[i].layoutKey, Align::Right);
  }

  Picture(defaultButton[0], 48, 224, 82, 32, "default_rest.bmp");
  Picture(okButton[0], 144, 224, 81, 29, "ok_rest.bmp");

  // The holders lie below the visible area.
  Picture(defineButtons[7], 48, 304, 56, 29, "define_rest.bmp", false);
  Picture(defineButtons[8], 48, 336, 52, 28, "define_wait.bmp", false);
  Picture(defaultButton[1], 112, 304, 82, 32, "default_rest.bmp", false);
  Picture(defaultButton[2], 112, 336, 82, 32, "default_pressed.bmp", false);
  Picture(okButton[1], 200, 304, 81, 29, "ok_rest.bmp", false);
  Picture(okButton[2], 200, 336, 81, 29, "ok_pressed.bmp", false);
}

void App::WireKeyDialog() {
  // The key labels show the bindings as they stand now.
  auto showKeys = [this] {
    auto texts = game.keys.InFileOrder();
    for (int i = 1; i <= 6; ++i) keyDialog.keyLabels[i].SetCaption(*texts[static_cast<size_t>(i - 1)]);
  };

  keyDialog.OnLoad = [this, showKeys] {
    game.DefiningKey = 0;
    showKeys();
  };

  // Any mouse button on a define button starts the wait for that row's key. Every other
  // button of the dialog is off until a key is taken.
  keyDialog.defineButtons.MouseDown = [this](int index, int, int, int, int) {
    if (index < 1 || index > 6) return;  // the hidden holders
    for (int i = 1; i <= 6; ++i) keyDialog.defineButtons[i].SetEnabled(false);
    keyDialog.defineButtons[index].SetPicture(keyDialog.defineButtons[8].GetPicture());
    keyDialog.okButton[0].SetEnabled(false);
    keyDialog.defaultButton[0].SetEnabled(false);
    game.DefiningKey = static_cast<int16_t>(index);
  };

  keyDialog.KeyDown = [this, showKeys](int keyCode, int) {
    const int row = game.DefiningKey;
    if (row == 0) return;
    // A key another row holds is refused, and the row goes on waiting. The row's own key
    // is always taken, even when another row holds the same code.
    const bool ownKey = Holds(keyDialog.keyLabels[row], keyCode);
    for (int j = 1; j <= 6; ++j) {
      if (Holds(keyDialog.keyLabels[j], keyCode) && !ownKey) {
        rt.MsgBox("Key is already define", "Warning");
        return;
      }
    }
    *game.keys.InFileOrder()[static_cast<size_t>(row - 1)] = std::to_string(keyCode);
    for (int i = 1; i <= 6; ++i) keyDialog.defineButtons[i].SetEnabled(true);
    keyDialog.defineButtons[row].SetPicture(keyDialog.defineButtons[7].GetPicture());
    keyDialog.okButton[0].SetEnabled(true);
    keyDialog.defaultButton[0].SetEnabled(true);
    showKeys();
    game.DefiningKey = 0;
  };

  MakePictureButton({&keyDialog.defaultButton, &keyDialog.defaultButton[0], false, [this, showKeys] {
                       records::SetDefaultKeys(game.keys);
                       showKeys();
                     }});
  // Closing the dialog gives the main window back; a paused game stays paused.
  MakePictureButton({&keyDialog.okButton, &keyDialog.okButton[0], false, [this] {
                       keyDialog.Unload();
                       mainWindow.SetEnabled(true);
                       mainWindow.ZOrder();
                     }});

  // The dialog is dragged by its background (the frame included), its title and the
  // texts of its rows.
  MakeDragSurface(keyDialog, drag);
  MakeDragSurface(keyDialog.title, keyDialog, drag);
  for (int i = 1; i <= 6; ++i) {
    MakeDragSurface(keyDialog.actionLabels[i], keyDialog, drag);
    MakeDragSurface(keyDialog.keyLabels[i], keyDialog, drag);
  }
}

}  // namespace brixol

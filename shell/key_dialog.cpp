// The key dialog: six rows, each with its action, a define button and the key bound to it,
// named as the player's keyboard names it. A define button waits for one key, which becomes
// the row's binding unless another row holds it already; Escape gives the wait up. The OK
// button gives the new bindings to the game, which plays them at once, and to the key file.
#include "shell/key_dialog.h"

#include <optional>
#include <string>

#include "platform/runtime.h"
#include "records/actions.h"
#include "shell/key_caption.h"
#include "shell/layout_helpers.h"
#include "shell/picture_button.h"
#include "shell/pictures.h"
#include "shell/window_drag.h"

namespace brixol {

namespace {

using plat::Align;

constexpr uint32_t kDialogGrey = plat::Rgb(218, 217, 217);
constexpr int kRowStep = 29;  // rows are 29 pixels apart
// The key labels, right of the define buttons, to the frame: wide enough for most keys'
// names ("Page Down"); a longer one ends with an ellipsis, and shows whole in the tool tip.
constexpr int kKeyLabelLeft = 186, kKeyLabelWidth = 58;
constexpr int kEscape = 27;

// The width of each row's action label, rows 1..6 in the order of the action table.
constexpr int kLabelWidths[7] = {0, 49, 65, 49, 49, 65, 89};

// Row `row` (1..6) is the action table's row `row - 1`.
const records::ActionRow& RowAction(int row) { return records::kActions[static_cast<size_t>(row - 1)]; }

using layout::Picture;
using layout::Place;
using layout::Text;

// A binding holds a key when its text reads as that key's code.
bool Holds(const std::string& binding, int keyCode) { return records::KeyCodeOf(binding) == keyCode; }

}  // namespace

KeyDialog::KeyDialog(plat::FormHost& rt, plat::Form& owner, DragState& drag)
    : plat::Form(rt, "Form4", 246, 266), owner_(owner) {
  caption = "Brixol: keys";
  showInTaskbar = false;
  keyPreview = true;
  Layout();
  Wire(drag);
}

void KeyDialog::Open(records::KeyBindings& keys) {
  keys_ = &keys;
  keysAtOpen_ = keys;
  Load();
  Move(owner_.Left(), owner_.Top());
  // The window manager keeps the dialog above its owner and gives it back the focus.
  SetModalFor(&owner_);
  Show();
  owner_.SetEnabled(false);
}

void KeyDialog::Layout() {
  SetBackColor(kDialogGrey);
  SetPicture(nullptr);

  Place(frame, 0, 0, 246, 266);
  Picture(title, 8, 8, 62, 31, "keys_title.bmp");

  for (int i = 1; i <= 6; ++i) {
    const int top = 40 + kRowStep * (i - 1);
    Text(actionLabels[i], 8, top + 8, kLabelWidths[i], 17, RowAction(i).label, Align::Left);
    Picture(defineButtons[i], 128, top, 56, 29, "define_rest.bmp");
    // Before the dialog loads, the key labels show the default keys.
    Text(keyLabels[i], kKeyLabelLeft, top + 8, kKeyLabelWidth, 17, "", Align::Right);
    keyLabels[i].SetOneLine(true);
    ShowKey(i, std::to_string(RowAction(i).defaultKey));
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

// The row's key as the player's keyboard names it, with its code in the label's tool tip.
void KeyDialog::ShowKey(int row, const std::string& binding) {
  const std::string caption = BindingCaption(RT().GetBackend(), binding);
  keyLabels[row].SetCaption(caption);
  const std::optional<int> code = records::KeyCodeOf(binding);
  keyLabels[row].ToolTipText = code ? caption + ": key code " + std::to_string(*code) : "";
}

void KeyDialog::Wire(DragState& drag) {
  // The key labels show the bindings as they stand now.
  auto showKeys = [this] {
    if (!keys_) return;
    for (int i = 1; i <= 6; ++i) ShowKey(i, (*keys_)[RowAction(i).action]);
  };
  // The wait ends: every button works again and the row shows its resting face.
  auto endWait = [this, showKeys] {
    for (int i = 1; i <= 6; ++i) defineButtons[i].SetEnabled(true);
    defineButtons[waitingRow].SetPicture(defineButtons[7].GetPicture());
    okButton[0].SetEnabled(true);
    defaultButton[0].SetEnabled(true);
    showKeys();
    waitingRow = 0;
  };

  OnLoad = [this, showKeys] {
    waitingRow = 0;
    showKeys();
  };

  // Any mouse button on a define button starts the wait for that row's key. Every other
  // button of the dialog is off until a key is taken.
  defineButtons.MouseDown = [this](int index, int, int, int, int) {
    if (index < 1 || index > 6) return;  // the hidden holders
    for (int i = 1; i <= 6; ++i) defineButtons[i].SetEnabled(false);
    defineButtons[index].SetPicture(defineButtons[8].GetPicture());
    okButton[0].SetEnabled(false);
    defaultButton[0].SetEnabled(false);
    waitingRow = index;
  };

  KeyDown = [this, endWait](int keyCode, int) {
    const int row = waitingRow;
    if (row == 0) return;
    // Escape gives the wait up: the row keeps its key, and Escape is never bound (it pauses).
    if (keyCode == kEscape) {
      endWait();
      return;
    }
    // A key another row holds is refused, and the row goes on waiting. The row's own key
    // is always taken, even when another row holds the same code.
    const records::KeyBindings& keys = *keys_;
    const bool ownKey = Holds(keys[RowAction(row).action], keyCode);
    for (int j = 1; j <= 6; ++j) {
      if (Holds(keys[RowAction(j).action], keyCode) && !ownKey) {
        RT().MsgBox("Key is already define", "Warning");  // Kept on purpose: the game's own wording
        return;
      }
    }
    (*keys_)[RowAction(row).action] = std::to_string(keyCode);
    endWait();
  };

  MakePictureButton({&defaultButton, &defaultButton[0], false, [this, showKeys] {
                       records::SetDefaultKeys(*keys_);
                       showKeys();
                     }});
  // Closing the dialog gives the main window back; a paused game stays paused.
  MakePictureButton({&okButton, &okButton[0], false, [this] {
                       Unload();
                       owner_.SetEnabled(true);
                       owner_.ZOrder();
                       // New bindings are kept at once, not only when the game is left.
                       if (*keys_ != keysAtOpen_ && BindingsChanged) BindingsChanged();
                     }});

  // The dialog is dragged by its background (the frame included), its title and the
  // texts of its rows.
  MakeDragSurface(*this, drag);
  MakeDragSurface(title, *this, drag);
  for (int i = 1; i <= 6; ++i) {
    MakeDragSurface(actionLabels[i], *this, drag);
    MakeDragSurface(keyLabels[i], *this, drag);
  }
}

}  // namespace brixol

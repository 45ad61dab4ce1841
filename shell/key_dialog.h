// The key dialog: each of the six game actions can be bound to another key, shown as the
// player's keyboard names it. It edits the player's bindings; closing it with OK hands them
// on, so a new binding plays at once.
#pragma once
#include <functional>
#include <string>

#include "platform/control_array.h"
#include "platform/form.h"
#include "records/key_bindings.h"
#include "shell/window_drag.h"

namespace brixol {

class KeyDialog : public plat::Form {
 public:
  // `owner`: the main window, which takes no input while the dialog is open.
  KeyDialog(plat::FormHost& rt, plat::Form& owner, DragState& drag);

  // Opens on the owner's top-left corner, wherever the owner stands, to edit `keys`: each
  // key taken goes into them at once.
  void Open(records::KeyBindings& keys);

  plat::Shape frame{*this, "Shape1"};
  plat::Image title{*this, "keys"};
  // Rows 1..6, in the order of the action table (and of the key file): the action, its
  // define button and the key.
  plat::ControlArray<plat::Label> actionLabels{*this, "Label", {1, 2, 3, 4, 5, 6}};
  // Define buttons 1..6, then the hidden holders of the resting (7) and waiting (8) faces.
  plat::ControlArray<plat::Image> defineButtons{*this, "define", {1, 2, 3, 4, 5, 6, 7, 8}};
  plat::ControlArray<plat::Label> keyLabels{*this, "nombre", {1, 2, 3, 4, 5, 6}};  // the keys' names
  // Picture buttons: 0 the face, 1 resting, 2 pressed.
  plat::ControlArray<plat::Image> defaultButton{*this, "default", {0, 1, 2}};
  plat::ControlArray<plat::Image> okButton{*this, "ok", {0, 1, 2}};

  // The row whose define button waits for a key (0: none). Escape gives the wait up.
  int waitingRow = 0;  // DefiningKey

  // Called as the OK button closes the dialog with bindings other than those it opened with.
  // (Until then the game plays with the bindings it had: its window takes no key meanwhile.)
  std::function<void()> BindingsChanged;

 protected:
  void Layout() override;

 private:
  void Wire(DragState& drag);
  void ShowKey(int row, const std::string& binding);

  records::KeyBindings* keys_ = nullptr;  // what the dialog edits while it is open
  records::KeyBindings keysAtOpen_;
  plat::Form& owner_;
};

}  // namespace brixol

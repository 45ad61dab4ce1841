// The help window: every control of the game on one page, the keys as the player's
// keyboard names them and as they are bound now, the controller's buttons and what the
// mouse does. It is not modal: the player may keep it open beside the game.
#pragma once
#include "platform/control_array.h"
#include "platform/form.h"
#include "records/key_bindings.h"
#include "shell/window_drag.h"

namespace brixol {

class HelpWindow : public plat::Form {
 public:
  // Lines of keys and controller buttons, then lines of the mouse.
  static constexpr int kKeyLines = 11, kMouseLines = 7;

  // `owner`: the main window, brought to the front when the window closes.
  HelpWindow(plat::FormHost& rt, plat::Form& owner, DragState& drag);

  // Shows the controls as `keys` bind them, and whether the sound is on; a window already
  // open comes to the front with them, where it stands. It opens beside the owner.
  void Open(const records::KeyBindings& keys, bool soundOn);
  // While the window is open, it shows the bindings and the sound as they are now.
  void Update(const records::KeyBindings& keys, bool soundOn);
  // The OK button, Escape or Enter.
  void Close();

  plat::Shape frame{*this, "Shape1"};
  plat::Image title{*this, "help"};
  plat::Label keysHeading{*this, "Label1"};
  plat::Label padHeading{*this, "Label2"};
  plat::Label mouseHeading{*this, "Label3"};
  // Lines 1..kKeyLines: what it does, its keys, its controller button.
  plat::ControlArray<plat::Label> whatLabels{*this, "what", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  plat::ControlArray<plat::Label> keyLabels{*this, "keys", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  plat::ControlArray<plat::Label> padLabels{*this, "pad", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  // Lines 1..kMouseLines: where the mouse acts, and what it does there.
  plat::ControlArray<plat::Label> mouseLabels{*this, "mouse", {1, 2, 3, 4, 5, 6, 7}};
  plat::ControlArray<plat::Label> mouseDoesLabels{*this, "does", {1, 2, 3, 4, 5, 6, 7}};
  // The OK button: 0 the face, 1 resting, 2 pressed.
  plat::ControlArray<plat::Image> okButton{*this, "ok", {0, 1, 2}};

 protected:
  void Layout() override;

 private:
  void Wire(DragState& drag);

  plat::Form& owner_;
};

}  // namespace brixol

// The about box: the maker's logo and name, the game's version, licence and address, and an
// OK button.
#pragma once
#include "platform/control_array.h"
#include "platform/form.h"
#include "shell/window_drag.h"

namespace brixol {

class AboutBox : public plat::Form {
 public:
  // `owner`: the main window, brought to the front when the box closes.
  AboutBox(plat::FormHost& rt, plat::Form& owner, DragState& drag);

  // Shows the box beside the main window, which goes on working: it is not modal.
  void Open();

  // Where the box stands each time it opens afresh.
  static constexpr int kLeft = 319, kTop = 150;

  plat::Image logo{*this, "Image1"};
  plat::Label makerLine{*this, "Label1"};
  plat::Label versionLine{*this, "version"};  // the version and the licence
  plat::Label address{*this, "email"};        // the project's address, where the contact address stood
  // The OK button: faces (0 shown, 1 resting, 2 pressed) and the hot area lying over them.
  plat::ControlArray<plat::Image> okButton{*this, "OK1", {0, 1, 2}};
  plat::Image okHotArea{*this, "OK"};

 protected:
  void Layout() override;

 private:
  void Wire(DragState& drag);

  plat::Form& owner_;
};

}  // namespace brixol

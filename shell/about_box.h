// The about box: the maker's logo, name and contact address, and an OK button.
#pragma once
#include "platform/control_array.h"
#include "platform/form.h"

namespace brixol {

class Form2 : public plat::Form {
 public:
  explicit Form2(plat::Runtime& rt);

  // Where the box stands each time it opens.
  static constexpr int kLeft = 319, kTop = 150;

  plat::Image Image1{*this, "Image1"};
  plat::Label Label1{*this, "Label1"};
  plat::Label email{*this, "email"};
  plat::ControlArray<plat::Image> OK1{*this, "OK1", {0, 1, 2}};
  plat::Image OK{*this, "OK"};

 protected:
  void Layout() override;
};

}  // namespace brixol

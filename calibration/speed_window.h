// The small window shown while the game measures the machine at start-up.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace brixol {

class Form3 : public plat::Form {
 public:
  explicit Form3(plat::Runtime& rt);

  plat::Label Label1{*this, "Label1"};
  plat::ProgressBar bar{*this, "bar"};
  plat::Shape Shape1{*this, "Shape1"};

 protected:
  void Layout() override;
};

}  // namespace brixol

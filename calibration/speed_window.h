// The small window shown while the game measures the machine at start-up.
#pragma once
#include "platform/controls.h"
#include "platform/form.h"

namespace brixol {

class SpeedWindow : public plat::Form {
 public:
  explicit SpeedWindow(plat::FormHost& rt);

  plat::Label message{*this, "Label1"};
  plat::ProgressBar progressBar{*this, "bar"};
  plat::Shape frame{*this, "Shape1"};

 protected:
  void Layout() override;
};

}  // namespace brixol

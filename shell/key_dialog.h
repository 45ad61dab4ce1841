// The key dialog: each of the six game actions can be bound to another key.
#pragma once
#include "platform/control_array.h"
#include "platform/form.h"

namespace brixol {

class Form4 : public plat::Form {
 public:
  explicit Form4(plat::Runtime& rt);

  plat::Shape Shape1{*this, "Shape1"};
  plat::Image keys{*this, "keys"};
  plat::ControlArray<plat::Label> Label{*this, "Label", {1, 2, 3, 4, 5, 6}};
  plat::ControlArray<plat::Image> define{*this, "define", {1, 2, 3, 4, 5, 6, 7, 8}};
  plat::ControlArray<plat::Label> nombre{*this, "nombre", {1, 2, 3, 4, 5, 6}};
  plat::ControlArray<plat::Image> default_{*this, "default", {0, 1, 2}};
  plat::ControlArray<plat::Image> ok{*this, "ok", {0, 1, 2}};

 protected:
  void Layout() override;
};

}  // namespace brixol

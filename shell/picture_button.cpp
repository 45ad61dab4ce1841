#include "shell/picture_button.h"

#include "platform/backend.h"

namespace brixol {

void MakePictureButton(PictureButtonSpec button) {
  auto show = [faces = button.faces](int holder) { (*faces)[0].SetPicture((*faces)[holder].GetPicture()); };
  plat::Control& hot = *button.hotArea;
  const bool leftOnly = button.leftButtonOnly;
  hot.MouseDown = [show, leftOnly](int button, int, int, int) {
    if (!leftOnly || button == plat::kLeftButton) show(2);
  };
  hot.MouseMove = [show, leftOnly, &hot](int buttons, int, int x, int y) {
    if (leftOnly ? buttons != plat::kLeftButton : buttons == 0) return;
    // Strictly inside: the first pixel column and row show the resting face.
    const bool inside = x > 0 && x < hot.Width() && y > 0 && y < hot.Height();
    show(inside ? 2 : 1);
  };
  hot.MouseUp = [show, &hot, action = button.action](int, int, int x, int y) {
    show(1);
    // Kept on purpose: edges included, so a release one pixel past the right or bottom
    // edge still acts.
    if (x >= 0 && x <= hot.Width() && y >= 0 && y <= hot.Height()) action();
  };
}

}  // namespace brixol

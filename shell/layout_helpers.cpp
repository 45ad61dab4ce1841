/*
 * Sets the properties a layout gives picture elements and labels beyond Place's position, size and
 * visibility, so rebuilding a window puts each one back.
 */
#include "shell/layout_helpers.h"

#include "shell/pictures.h"

namespace brixol::layout {

void Picture(plat::Image& image, int left, int top, int width, int height, const char* file, bool visible) {
  Place(image, left, top, width, height, visible);
  // A null file clears the picture, leaving a bare surface.
  image.SetPicture(file ? GamePicture(file) : nullptr);
  image.SetBorderStyle(0);
}

void Text(plat::Label& label, int left, int top, int width, int height, const std::string& caption, plat::Align align,
          bool visible) {
  Place(label, left, top, width, height, visible);
  label.SetCaption(caption);
  label.SetAlignment(align);
  label.SetTransparent(true);
  label.SetForeColor(plat::kBlack);
}

}  // namespace brixol::layout

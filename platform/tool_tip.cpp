#include "platform/tool_tip.h"

#include "platform/backend.h"
#include "platform/cp1252.h"

namespace plat {

ToolTipWindow::ToolTipWindow(FormHost& rt) : Form(rt, "ToolTip", 40, 18) {
  showInTaskbar = false;
  toolTipWindow = true;
  SetBackColor(Rgb(255, 255, 225));
  text.SetTransparent(true);
}

void ToolTipWindow::ShowText(const std::string& caption, int x, int y) {
  TextRenderer* tr = RT().Text();
  const int width = (tr ? tr->Measure(text.GetFont(), Cp1252ToUtf8(caption)) : 6 * static_cast<int>(caption.size())) + 8;
  Unload();  // the window takes its new size when it is made again
  SetInsideSize(width, 18);
  text.Move(4, 2);
  text.SetSize(width - 8, 14);
  text.SetCaption(caption);
  frame.Move(0, 0);
  frame.SetSize(width, 18);
  Move(x, y);
  Show();
}

}  // namespace plat

// A message box: a window of the layer with a title strip, the text broken into lines as
// WrapLines breaks it, and one OK button, drawn in the layer's own font at the scale of
// every other window. The button, Enter, Space and Escape close it. The run time opens it
// modal for the window it belongs to (Runtime::MsgBox).
//
// Its layout is the layer's, and fixed: a test may find the button from the window's
// place and size alone. The button is kButtonWidth x kButtonHeight, centred, its lower
// edge kMargin above the window's lower edge.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/form.h"

namespace plat {

class MessageBoxWindow : public Form {
 public:
  static constexpr int kMargin = 12;
  static constexpr int kTitleHeight = 18;
  static constexpr int kButtonWidth = 75, kButtonHeight = 23;

  // Title and text in Windows-1252, as the program gives them.
  MessageBoxWindow(FormHost& rt, std::string title, std::string text);

  const std::string& Title() const { return title_; }
  const std::string& Text() const { return text_; }
  // The text as the box shows it, one line each.
  std::vector<std::string> Lines() const;
  bool Open() const { return IsShown(); }
  void Close() { Hide(); }

  Shape frame{*this, "frame"};
  Label titleStrip{*this, "titleStrip"};
  Label titleText{*this, "title"};
  Button okButton{*this, "ok"};

 private:
  std::string title_, text_;
  std::vector<std::unique_ptr<Label>> lines_;
};

}  // namespace plat

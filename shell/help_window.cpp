// The help window: a title, the lines of keys and controller buttons under their headings,
// the lines of the mouse, and an OK button. Every surface but the button drags it.
#include "shell/help_window.h"

#include <string>
#include <vector>

#include "shell/controls.h"
#include "shell/key_caption.h"
#include "shell/layout_helpers.h"
#include "shell/picture_button.h"
#include "shell/window_drag.h"

namespace brixol {

namespace {

using layout::Picture;
using layout::Place;
using layout::Text;

constexpr uint32_t kDialogGrey = plat::Rgb(218, 217, 217);
constexpr int kWidth = 400, kHeight = 424;
constexpr int kLineStep = 16;
// The three columns: what, its keys, its controller button (the mouse's lines take the
// last two as one).
constexpr int kWhatLeft = 12, kKeysLeft = 110, kPadLeft = 244, kRight = kWidth - 8;
constexpr int kKeyLinesTop = 62, kMouseLinesTop = 264;
const plat::Font kHeadingFont{"MS Sans Serif", 8.25, true};

constexpr int kEscape = 27, kEnter = 13;

}  // namespace

HelpWindow::HelpWindow(plat::FormHost& rt, plat::Form& owner, DragState& drag)
    : plat::Form(rt, "Help", kWidth, kHeight), owner_(owner) {
  caption = "Brixol: help";
  showInTaskbar = false;
  keyPreview = true;
  Layout();
  Wire(drag);
}

void HelpWindow::Open(const records::KeyBindings& keys, bool soundOn) {
  if (!IsShown()) {
    Load();
    Move(owner_.Left() + owner_.Width() + 8, owner_.Top());  // beside the main window
  }
  Update(keys, soundOn);
  Show();
  ZOrder();  // in front, with the keys: Escape and Enter close it
}

void HelpWindow::Update(const records::KeyBindings& keys, bool soundOn) {
  if (!Loaded()) return;
  const std::vector<ControlLine> lines =
      KeyControls(keys, [this](int code) { return KeyCaption(RT().GetBackend(), code); }, soundOn);
  for (int i = 1; i <= kKeyLines && static_cast<std::size_t>(i) <= lines.size(); ++i) {
    const ControlLine& line = lines[static_cast<std::size_t>(i - 1)];
    whatLabels[i].SetCaption(line.what);
    keyLabels[i].SetCaption(line.keys.empty() ? "-" : KeysText(line));
    padLabels[i].SetCaption(line.pad);
  }
}

void HelpWindow::Close() {
  Unload();
  owner_.ZOrder();
}

void HelpWindow::Layout() {
  SetBackColor(kDialogGrey);
  SetPicture(nullptr);

  Place(frame, 0, 0, kWidth, kHeight);
  Picture(title, 8, 8, 62, 31, "help_title.bmp");

  Text(keysHeading, kKeysLeft, kKeyLinesTop - 18, kPadLeft - kKeysLeft - 4, 17, "Keys");
  Text(padHeading, kPadLeft, kKeyLinesTop - 18, kRight - kPadLeft, 17, "Controller");
  Text(mouseHeading, kWhatLeft, kMouseLinesTop - 18, kKeysLeft - kWhatLeft - 4, 17, "Mouse");
  for (plat::Label* heading : {&keysHeading, &padHeading, &mouseHeading}) heading->SetFont(kHeadingFont);

  // The key lines are filled as the window opens, from the bindings of the moment.
  for (int i = 1; i <= kKeyLines; ++i) {
    const int top = kKeyLinesTop + kLineStep * (i - 1);
    Text(whatLabels[i], kWhatLeft, top, kKeysLeft - kWhatLeft - 4, 17, "");
    Text(keyLabels[i], kKeysLeft, top, kPadLeft - kKeysLeft - 4, 17, "");
    Text(padLabels[i], kPadLeft, top, kRight - kPadLeft, 17, "");
  }
  const std::vector<MouseLine>& mouse = MouseControls();
  for (int i = 1; i <= kMouseLines; ++i) {
    const int top = kMouseLinesTop + kLineStep * (i - 1);
    const MouseLine& line = mouse.at(static_cast<std::size_t>(i - 1));
    Text(mouseLabels[i], kWhatLeft, top, kKeysLeft - kWhatLeft - 4, 17, line.what);
    Text(mouseDoesLabels[i], kKeysLeft, top, kRight - kKeysLeft, 17, line.does);
  }

  Picture(okButton[0], kWidth - 81 - 12, kHeight - 29 - 9, 81, 29, "ok_rest.bmp");
  // The holders lie below the visible area.
  Picture(okButton[1], 8, kHeight + 8, 81, 29, "ok_rest.bmp", false);
  Picture(okButton[2], 96, kHeight + 8, 81, 29, "ok_pressed.bmp", false);
}

void HelpWindow::Wire(DragState& drag) {
  MakePictureButton({&okButton, &okButton[0], false, [this] { Close(); }});
  KeyDown = [this](int keyCode, int) {
    if (keyCode == kEscape || keyCode == kEnter) Close();
  };
  MakeDragSurface(*this, drag);
  MakeDragSurface(title, *this, drag);
  for (plat::Label* heading : {&keysHeading, &padHeading, &mouseHeading}) MakeDragSurface(*heading, *this, drag);
  for (int i = 1; i <= kKeyLines; ++i) {
    MakeDragSurface(whatLabels[i], *this, drag);
    MakeDragSurface(keyLabels[i], *this, drag);
    MakeDragSurface(padLabels[i], *this, drag);
  }
  for (int i = 1; i <= kMouseLines; ++i) {
    MakeDragSurface(mouseLabels[i], *this, drag);
    MakeDragSurface(mouseDoesLabels[i], *this, drag);
  }
}

}  // namespace brixol

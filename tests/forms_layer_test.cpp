// The forms layer on its own: stacking, the mouse, control arrays, windows, the text box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/control_array.h"
#include "platform/errors.h"
#include "platform/headless_backend.h"
#include "platform/runtime.h"

namespace {

using plat::RawEvent;

// A small window: two overlapping pictures, a labelled picture box with a border holding a
// picture, a shape over everything, and a text box.
class TestForm : public plat::Form {
 public:
  explicit TestForm(plat::Runtime& rt) : plat::Form(rt, "TestForm", 200, 150) {
    lower.Move(10, 10);
    lower.SetSize(40, 40);
    upper.Move(30, 30);
    upper.SetSize(40, 40);
    box.Move(100, 10);
    box.SetSize(52, 52);
    box.SetBorder(true);
    inner.Move(5, 5);
    inner.SetSize(10, 10);
    frame.Move(0, 0);
    frame.SetSize(200, 150);
    text.Move(10, 100);
    text.SetSize(80, 20);
    text.SetMaxLength(7);
  }
  plat::Image lower{*this, "lower"};
  plat::Image upper{*this, "upper"};
  plat::PictureBox box{*this, "box"};
  plat::Image inner{box, "inner"};
  plat::ControlArray<plat::Image> cells{box, "cells", {0}};
  plat::Shape frame{*this, "frame"};
  plat::TextBox text{*this, "text"};
};

struct Seen {
  std::string who, what;
  int button, x, y;
};

class FormsLayer : public ::testing::Test {
 protected:
  FormsLayer() : h(plat::MakeHeadlessRuntime()), form(*h.rt) {
    form.Show();
    Watch(form.lower, "lower");
    Watch(form.upper, "upper");
    Watch(form.box, "box");
    Watch(form.inner, "inner");
    form.MouseDown = [this](int b, int, int x, int y) { seen.push_back({"form", "down", b, x, y}); };
  }
  void Watch(plat::Control& c, std::string name) {
    c.MouseDown = [this, name](int b, int, int x, int y) { seen.push_back({name, "down", b, x, y}); };
    c.MouseMove = [this, name](int b, int, int x, int y) { seen.push_back({name, "move", b, x, y}); };
    c.MouseUp = [this, name](int b, int, int x, int y) { seen.push_back({name, "up", b, x, y}); };
  }
  void Send(RawEvent::Kind kind, int x, int y, int button = plat::kLeftButton) {
    RawEvent e;
    e.kind = kind;
    e.window = form.WindowId();
    e.x = x;
    e.y = y;
    e.button = button;
    h.backend->Push(e);
    h.rt->HandlePendingEvents();
  }
  void Key(RawEvent::Kind kind, int key, const std::string& text = "") {
    RawEvent e;
    e.kind = kind;
    e.window = form.WindowId();
    e.key = key;
    e.text = text;
    h.backend->Push(e);
    h.rt->HandlePendingEvents();
  }

  plat::HeadlessRuntime h;
  TestForm form;
  std::vector<Seen> seen;
};

TEST_F(FormsLayer, APressGoesToTheTopmostControlUnderIt) {
  struct Case {
    int x, y;
    const char* who;
  } cases[] = {
      {15, 15, "lower"},   // only the lower picture is there
      {35, 35, "upper"},   // both: the one laid out later lies on top
      {65, 65, "upper"},   // only the upper one
      {107, 17, "inner"},  // inside the box: border (1) + the picture's own place (5)
      {140, 50, "box"},    // the box itself
      {180, 140, "form"},  // nothing but the window (the shape takes no mouse)
  };
  for (const Case& c : cases) {
    seen.clear();
    Send(RawEvent::Kind::MouseDown, c.x, c.y);
    Send(RawEvent::Kind::MouseUp, c.x, c.y);
    ASSERT_FALSE(seen.empty()) << c.x << "," << c.y;
    EXPECT_EQ(seen.front().who, c.who) << c.x << "," << c.y;
  }
}

TEST_F(FormsLayer, ZOrderHiddenAndDisabledControlsChangeWhoIsHit) {
  form.lower.ZOrder();
  Send(RawEvent::Kind::MouseDown, 35, 35);
  Send(RawEvent::Kind::MouseUp, 35, 35);
  EXPECT_EQ(seen.front().who, "lower");
  form.lower.SetVisible(false);
  seen.clear();
  Send(RawEvent::Kind::MouseDown, 35, 35);
  Send(RawEvent::Kind::MouseUp, 35, 35);
  EXPECT_EQ(seen.front().who, "upper");
  form.upper.SetEnabled(false);
  seen.clear();
  Send(RawEvent::Kind::MouseDown, 35, 35);
  EXPECT_EQ(seen.front().who, "form");
}

TEST_F(FormsLayer, ThePressedControlHasTheMouseUntilRelease) {
  Send(RawEvent::Kind::MouseDown, 20, 20);                       // on lower, at (10, 10) in it
  Send(RawEvent::Kind::MouseMove, 60, 5, plat::kLeftButton);     // over upper's corner and beyond
  Send(RawEvent::Kind::MouseDown, 60, 5, plat::kRightButton);    // a second button joins
  Send(RawEvent::Kind::MouseUp, 60, 5, plat::kLeftButton);
  Send(RawEvent::Kind::MouseMove, 5, 140, plat::kRightButton);   // still held: still captured
  Send(RawEvent::Kind::MouseUp, 5, 140, plat::kRightButton);
  Send(RawEvent::Kind::MouseMove, 35, 35, 0);                    // released: moves go to what is under
  ASSERT_EQ(seen.size(), 7u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(seen[i].who, "lower") << i;
  EXPECT_EQ(seen[1].what, "move");
  EXPECT_EQ(seen[1].x, 50);
  EXPECT_EQ(seen[1].y, -5);  // relative to the receiving control, outside it
  EXPECT_EQ(seen[2].button, plat::kRightButton);
  EXPECT_EQ(seen[4].button, plat::kRightButton);  // a move reports the buttons still held
  EXPECT_EQ(seen[5].what, "up");
  EXPECT_EQ(seen[6].who, "upper");
}

TEST_F(FormsLayer, APressWhoseControlGoesAwayReachesNothingElse) {
  int formMoves = 0;
  form.MouseMove = [&](int, int, int, int) { ++formMoves; };
  form.lower.MouseDown = [&](int, int, int, int) { form.lower.SetEnabled(false); };
  Send(RawEvent::Kind::MouseDown, 15, 15);
  Send(RawEvent::Kind::MouseMove, 90, 90, plat::kLeftButton);
  Send(RawEvent::Kind::MouseDown, 90, 90, plat::kRightButton);
  Send(RawEvent::Kind::MouseUp, 90, 90, plat::kLeftButton);
  Send(RawEvent::Kind::MouseUp, 90, 90, plat::kRightButton);
  EXPECT_EQ(formMoves, 0);
  EXPECT_TRUE(seen.empty());
  Send(RawEvent::Kind::MouseDown, 65, 65);  // the next press is handled as usual
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].who, "upper");
}

// While the game drags a window the window system goes on reporting places inside the
// window's earlier place; the pointer's place on the screen, where the back end gives it,
// goes by where the window stands now.
TEST_F(FormsLayer, APlaceOnTheScreenGoesByWhereTheWindowStandsNow) {
  form.Move(100, 50);
  int anchorX = -1, anchorY = -1;
  form.lower.MouseDown = [&](int, int, int x, int y) { anchorX = x, anchorY = y; };
  form.lower.MouseMove = [&](int, int, int x, int y) {
    form.Move(form.Left() + x - anchorX, form.Top() + y - anchorY);  // the grabbed point follows
  };
  auto send = [&](RawEvent::Kind kind, int screenX, int screenY) {
    RawEvent e;
    e.kind = kind;
    e.window = form.WindowId();
    e.x = e.y = 40;  // a stale place: the upper picture's
    e.onScreen = true;
    e.screenX = screenX;
    e.screenY = screenY;
    e.button = plat::kLeftButton;
    h.backend->Push(e);
    h.rt->HandlePendingEvents();
  };
  send(RawEvent::Kind::MouseDown, 115, 65);  // (15, 15) in the window: the lower picture
  EXPECT_EQ(anchorX, 5);
  EXPECT_EQ(anchorY, 5);
  for (int step = 1; step <= 3; ++step) send(RawEvent::Kind::MouseMove, 115 + 10 * step, 65 + 6 * step);
  send(RawEvent::Kind::MouseUp, 145, 83);
  EXPECT_EQ(form.Left(), 130);
  EXPECT_EQ(form.Top(), 68);
}

TEST_F(FormsLayer, ControlArraysLoadHiddenCopiesAndRefuseMissingElements) {
  form.cells[0].SetPicture(std::make_shared<plat::PictureData>());
  form.cells[0].Move(20, 20);
  form.cells[0].SetSize(20, 20);
  form.cells.Load(7);
  plat::Image& copy = form.cells[7];
  EXPECT_FALSE(copy.Visible());
  EXPECT_EQ(copy.GetPicture(), form.cells[0].GetPicture());
  EXPECT_EQ(copy.Left(), 20);
  EXPECT_EQ(copy.Width(), 20);
  EXPECT_EQ(&copy.Parent(), static_cast<plat::Container*>(&form.box));
  EXPECT_THROW(form.cells.Load(7), plat::RuntimeError);
  EXPECT_THROW(form.cells[8], plat::RuntimeError);
  form.cells.Unload(7);
  EXPECT_FALSE(form.cells.Exists(7));
  EXPECT_THROW(form.cells.Unload(7), plat::RuntimeError);
  EXPECT_THROW(form.cells.Unload(0), plat::RuntimeError);
  // Loaded elements share the array's handlers, with their own index.
  int index = -1;
  form.cells.MouseDown = [&](int i, int, int, int, int) { index = i; };
  form.cells.Load(3);
  form.cells[3].SetVisible(true);
  Send(RawEvent::Kind::MouseDown, 125, 35);  // box inside (101, 11) + (20, 20) + (4, 4)
  EXPECT_EQ(index, 3);
}

TEST_F(FormsLayer, ADisabledWindowTakesNoInput) {
  int keys = 0;
  form.keyPreview = true;
  form.KeyDown = [&](int, int) { ++keys; };
  form.SetEnabled(false);
  Send(RawEvent::Kind::MouseDown, 15, 15);
  Send(RawEvent::Kind::MouseMove, 16, 16, 0);
  Key(RawEvent::Kind::KeyDown, 37);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(keys, 0);
  form.SetEnabled(true);
  Key(RawEvent::Kind::KeyDown, 37);
  EXPECT_EQ(keys, 1);
}

// A window open over another (a dialog) belongs to it: a press on the other one, shut out
// while the dialog is open, brings the dialog to the front instead.
TEST_F(FormsLayer, APressOnAWindowShutOutByADialogBringsTheDialogForward) {
  plat::Form dialog(*h.rt, "Dialog", 60, 40), inner(*h.rt, "Inner", 30, 20);
  dialog.SetModalFor(&form);  // before its window is made...
  dialog.Show();
  inner.Show();
  inner.SetModalFor(&dialog);  // ...and after
  auto window = [&](plat::Form& w) { return h.backend->FindWindow(w.WindowId()); };
  EXPECT_EQ(window(dialog)->modalFor, form.WindowId());
  EXPECT_EQ(window(inner)->modalFor, dialog.WindowId());
  EXPECT_EQ(window(form)->modalFor, 0);

  struct Case {
    bool formEnabled, dialogShown, dialogEnabled;
    int dialogRaises, innerRaises;
    bool pressTaken;
  } cases[] = {
      {true, true, true, 0, 0, true},     // not shut out: the window takes the press
      {false, true, true, 1, 0, false},   // the dialog comes forward
      {false, false, true, 0, 0, false},  // no dialog open over it: nothing happens
      {false, true, false, 1, 1, false},  // the dialog is shut out by its own: both come forward
  };
  for (const Case& c : cases) {
    form.SetEnabled(c.formEnabled);
    if (c.dialogShown) dialog.Show();
    else dialog.Hide();
    dialog.SetEnabled(c.dialogEnabled);
    const int dialogRaises = window(dialog)->raises, innerRaises = window(inner)->raises;
    seen.clear();
    Send(RawEvent::Kind::MouseDown, 15, 15);
    Send(RawEvent::Kind::MouseUp, 15, 15);
    EXPECT_EQ(window(dialog)->raises - dialogRaises, c.dialogRaises) << c.formEnabled << c.dialogShown << c.dialogEnabled;
    EXPECT_EQ(window(inner)->raises - innerRaises, c.innerRaises) << c.formEnabled << c.dialogShown << c.dialogEnabled;
    EXPECT_EQ(!seen.empty(), c.pressTaken) << c.formEnabled << c.dialogShown << c.dialogEnabled;
  }
}

TEST_F(FormsLayer, TheTextBoxRefusesWhatKeyPressLocksAndKeepsItsLength) {
  std::vector<int> order;
  form.keyPreview = true;
  form.KeyDown = [&](int, int) { order.push_back(1); };
  form.text.KeyDown = [&](int, int) { order.push_back(2); };
  form.text.KeyPress = [&](int& k) { form.text.SetLocked(k == ' '); };
  form.text.SetFocus();
  Key(RawEvent::Kind::KeyDown, 65);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));  // the window sees the key first
  Key(RawEvent::Kind::Text, 0, "A B");
  EXPECT_EQ(form.text.Text(), "AB");
  Key(RawEvent::Kind::Text, 0, "\xE2\x82\xAC\xE4\xB8\xAD");  // the euro sign is in the page, a CJK sign is not
  EXPECT_EQ(form.text.Text(), "AB\x80");
  h.backend->clipboard = "cd ef gh";
  RawEvent paste;
  paste.kind = RawEvent::Kind::KeyDown;
  paste.window = form.WindowId();
  paste.key = 86;
  paste.shift = plat::kCtrlMask;
  h.backend->Push(paste);
  h.rt->HandlePendingEvents();
  EXPECT_EQ(form.text.Text(), "AB\x80" "cdef");  // pasted like typed: no spaces, seven at most
  Key(RawEvent::Kind::KeyDown, 8);              // Backspace
  EXPECT_EQ(form.text.Text(), "AB\x80" "cde");
  form.text.SetVisible(false);
  EXPECT_FALSE(form.text.HasFocus());  // a hidden box loses the focus
}

TEST_F(FormsLayer, WindowsMinimizeWithResizeAndCloseRequestsReachTheirHandler) {
  int resizes = 0, closes = 0;
  form.Resize = [&] { ++resizes; };
  form.CloseRequest = [&] { ++closes; };
  form.SetWindowState(plat::WindowState::Minimized);
  EXPECT_TRUE(h.backend->FindWindow(form.WindowId())->minimized);
  Send(RawEvent::Kind::Restored, 0, 0);
  EXPECT_EQ(form.GetWindowState(), plat::WindowState::Normal);
  Send(RawEvent::Kind::CloseRequest, 0, 0);
  EXPECT_EQ(resizes, 2);
  EXPECT_EQ(closes, 1);
  form.Move(40, 50);
  EXPECT_EQ(h.backend->FindWindow(form.WindowId())->window.x, 40);
  form.Unload();
  EXPECT_EQ(form.WindowId(), 0);
  EXPECT_FALSE(form.Loaded());
}

}  // namespace

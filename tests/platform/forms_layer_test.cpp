// The forms layer on its own: stacking, the mouse, control arrays, windows, the text box,
// and painting only what changed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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

// --- Painting what changed -------------------------------------------------------------

// Pixels that differ from place to place, so a picture drawn one pixel off shows.
plat::Picture Pattern(int width, int height, uint32_t seed) {
  auto data = std::make_shared<plat::PictureData>();
  data->width = width;
  data->height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      data->pixels.push_back((seed * 2654435761u + static_cast<uint32_t>(x * 97 + y * 7919) * 40503u) & 0xFFFFFF);
  return data;
}

// Text without a font: every character a block of coverage values from 0 to 255, as large
// as the font asks, so that captions, their blending and their size at scale 2 all show.
class BlockText : public plat::TextRenderer {
 public:
  static int Unit(const plat::Font& f) { return std::max(1, static_cast<int>(f.points / 8.25 + 0.5)); }
  int Measure(const plat::Font& f, const std::string& s) override { return 6 * Unit(f) * static_cast<int>(s.size()); }
  int LineHeight(const plat::Font& f) override { return 11 * Unit(f); }
  plat::TextMask Render(const plat::Font& f, const std::string& s) override {
    plat::TextMask m;
    m.width = Measure(f, s);
    m.height = LineHeight(f);
    for (int y = 0; y < m.height; ++y)
      for (int x = 0; x < m.width; ++x)
        m.alpha.push_back(static_cast<uint8_t>((x * 37 + y * 91 + s[static_cast<size_t>(x / (6 * Unit(f)))] * 13) % 256));
    return m;
  }
};

// A one-line label keeps to its width: what does not fit gives way to an ellipsis.
TEST(FormsLayerText, ATextTooLongForItsWidthEndsWithAnEllipsis) {
  BlockText text;  // six pixels a byte
  const plat::Font font;
  const std::string ellipsis = "\xE2\x80\xA6";  // three bytes
  EXPECT_EQ(plat::CutToWidth(text, font, "Space", 30), "Space");
  EXPECT_EQ(plat::CutToWidth(text, font, "Print Screen", 66), "Print Sc" + ellipsis);
  EXPECT_EQ(plat::CutToWidth(text, font, "Print Screen", 54), "Print" + ellipsis);  // no space before it
  EXPECT_EQ(plat::CutToWidth(text, font, "\xC3\x89" "cran", 30), "\xC3\x89" + ellipsis);  // never half a character
  EXPECT_EQ(plat::CutToWidth(text, font, "Print Screen", 10), ellipsis);
}

// The headless back end, but drawing: the run time paints every frame it presents.
class DrawingBackend : public plat::HeadlessBackend {
 public:
  plat::TextRenderer* Text() override { return &text_; }
  bool Draws() const override { return true; }

 private:
  BlockText text_;
};

// A window with something of every kind: a picture larger than its control, overlapping
// pictures, a label, a text box, a shape, a line, and a picture box holding a picture and
// another picture box, each clipping what it holds.
class PaintForm : public plat::Form {
 public:
  explicit PaintForm(plat::Runtime& rt) : plat::Form(rt, "PaintForm", 120, 90) {
    SetBackColor(0x203040);
    SetPicture(Pattern(100, 80, 1));
    wide.Move(5, 5);
    wide.SetSize(10, 10);
    wide.SetPicture(Pattern(16, 14, 2));  // shows past the control's own size
    over.Move(12, 8);
    over.SetSize(12, 12);
    over.SetPicture(Pattern(12, 12, 3));
    label.Move(4, 50);
    label.SetSize(60, 14);
    label.SetBackColor(0xE0E0E0);
    label.SetCaption("Lines : 12");
    text.Move(4, 70);
    text.SetSize(50, 16);
    text.SetText("abc");
    shape.Move(30, 30);
    shape.SetSize(20, 12);
    line.SetColor(0xFF00FF);
    box.Move(62, 4);
    box.SetSize(50, 60);
    box.SetBorder(true);
    box.SetBackColor(0x008080);
    box.SetPicture(Pattern(30, 30, 4));
    cell.Move(3, 3);
    cell.SetSize(12, 12);
    cell.SetPicture(Pattern(12, 12, 5));
    nested.Move(10, 30);
    nested.SetSize(30, 24);
    nested.SetBackColor(0x800000);
    deep.Move(2, 2);
    deep.SetSize(12, 12);
    deep.SetPicture(Pattern(12, 12, 6));
  }
  plat::Image wide{*this, "wide"};
  plat::Image over{*this, "over"};
  plat::Label label{*this, "label"};
  plat::TextBox text{*this, "text"};
  plat::Shape shape{*this, "shape"};
  plat::Line line{*this, "line", 0, 89, 60, 40};
  plat::PictureBox box{*this, "box"};
  plat::Image cell{box, "cell"};
  plat::PictureBox nested{box, "nested"};
  plat::Image deep{nested, "deep"};
};

// Each change is painted twice: over the last frame, only where the window marks it, and
// from nothing over the whole window. The two frames must be the same pixel for pixel, at
// scale 1 and at scale 2; each change must show, and paint less than the whole window.
TEST(FormsLayerPaint, PaintingWhatChangedMatchesAWholePaint) {
  struct Change {
    const char* what;
    std::function<void(PaintForm&)> make;
    bool shows = true;
  };
  const std::vector<Change> changes = {
      {"a picture moves", [](PaintForm& f) { f.over.Move(40, 12); }},
      {"a picture larger than its control moves", [](PaintForm& f) { f.wide.Move(20, 20); }},
      {"a picture moves partly off the window", [](PaintForm& f) { f.over.Move(112, 84); }},
      {"a picture hides", [](PaintForm& f) { f.wide.SetVisible(false); }},
      {"a picture shows", [](PaintForm& f) { f.wide.SetVisible(true); }},
      {"a smaller picture", [](PaintForm& f) { f.wide.SetPicture(Pattern(6, 6, 7)); }},
      {"a larger picture", [](PaintForm& f) { f.wide.SetPicture(Pattern(18, 18, 8)); }},
      {"a picture under another", [](PaintForm& f) { f.over.Move(24, 26); }},
      {"the lower one comes to the front", [](PaintForm& f) { f.wide.ZOrder(); }},
      {"a shorter caption", [](PaintForm& f) { f.label.SetCaption("7"); }},
      {"a longer caption", [](PaintForm& f) { f.label.SetCaption("Points : 1234"); }},
      {"a label grows", [](PaintForm& f) { f.label.SetSize(80, 30); }},
      {"a label shrinks", [](PaintForm& f) { f.label.SetSize(20, 12); }},
      {"text typed", [](PaintForm& f) { f.text.SetText("abcdefg"); }},
      {"a shape moves", [](PaintForm& f) { f.shape.Move(34, 60); }},
      {"a line changes colour", [](PaintForm& f) { f.line.SetColor(0x00FF00); }},
      {"a picture in a box moves, clipped by it", [](PaintForm& f) { f.cell.Move(40, 50); }},
      {"a picture two boxes deep moves", [](PaintForm& f) { f.deep.Move(22, 16); }},
      {"a nested box moves", [](PaintForm& f) { f.nested.Move(4, 8); }},
      {"a nested box hides", [](PaintForm& f) { f.nested.SetVisible(false); }},
      {"a picture moves inside the hidden box", [](PaintForm& f) { f.deep.Move(0, 0); }, false},
      {"the nested box shows again", [](PaintForm& f) { f.nested.SetVisible(true); }},
      {"a box loses its border", [](PaintForm& f) { f.box.SetBorder(false); }},
      {"a box moves", [](PaintForm& f) { f.box.Move(58, 20); }},
      {"a picture leaves a box", [](PaintForm& f) { f.cell.SetVisible(false); }},
      {"several at once", [](PaintForm& f) {
         f.over.Move(2, 60);
         f.wide.Move(90, 2);
         f.label.SetCaption("0");
         f.deep.Move(10, 4);
       }},
  };
  for (int scale : {1, 2}) {
    plat::Runtime rt(std::make_unique<DrawingBackend>());
    PaintForm form(rt);
    plat::Canvas incremental(form.Width(), form.Height(), scale);
    form.Paint(incremental);
    std::vector<uint32_t> last = incremental.Pixels();
    for (const Change& c : changes) {
      SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
      c.make(form);
      ASSERT_TRUE(form.Dirty());
      long long painted = 0;
      for (const plat::Rect& a : form.Paint(incremental)) painted += a.Area();
      EXPECT_FALSE(form.Dirty());
      EXPECT_LT(painted, static_cast<long long>(form.Width()) * form.Height());

      plat::Canvas whole(form.Width(), form.Height(), scale);
      form.MarkDirty();
      form.Paint(whole);
      EXPECT_EQ(whole.Pixels() != last, c.shows) << "whether the change shows";
      size_t first = 0;
      while (first < whole.Pixels().size() && whole.Pixels()[first] == incremental.Pixels()[first]) ++first;
      EXPECT_EQ(first, whole.Pixels().size())
          << "first stale pixel at (" << first % static_cast<size_t>(whole.PixelWidth()) << ", "
          << first / static_cast<size_t>(whole.PixelWidth()) << ") screen pixels";
      last = whole.Pixels();
    }
  }
}

// Marked areas merge where one rectangle costs no more pixels than the two apart; areas far
// apart stay apart, and very many become the one rectangle round them all.
TEST(FormsLayerPaint, MarkedAreasMergeOnlyWhereThatCostsNothing) {
  struct Case {
    const char* what;
    std::vector<plat::Rect> marks;
    std::vector<plat::Rect> want;
  };
  std::vector<plat::Rect> scattered;
  for (int i = 0; i < 17; ++i) scattered.push_back({i * 6, (i % 2) * 40, 2, 2});
  const std::vector<Case> cases = {
      {"one above the other", {{10, 10, 20, 20}, {10, 30, 20, 20}}, {{10, 10, 20, 40}}},
      {"one inside the other", {{10, 10, 20, 20}, {12, 12, 4, 4}}, {{10, 10, 20, 20}}},
      {"corner to corner", {{10, 10, 20, 20}, {30, 30, 20, 20}}, {{10, 10, 20, 20}, {30, 30, 20, 20}}},
      {"a chain closing up", {{0, 0, 10, 10}, {20, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 30, 10}}},
      {"partly off the window", {{110, 80, 20, 20}}, {{110, 80, 10, 10}}},
      {"wholly off the window", {{-30, 10, 20, 20}}, {}},
      {"many scattered", scattered, {{0, 0, 98, 42}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::Runtime rt(std::make_unique<DrawingBackend>());
    plat::Form form(rt, "marks", 120, 90);
    form.MarkClean();
    for (const plat::Rect& r : c.marks) form.MarkDirty(r);
    plat::Canvas canvas(120, 90);
    const std::vector<plat::Rect> got = form.Paint(canvas);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].x, c.want[i].x);
      EXPECT_EQ(got[i].y, c.want[i].y);
      EXPECT_EQ(got[i].w, c.want[i].w);
      EXPECT_EQ(got[i].h, c.want[i].h);
    }
  }
}

// The run time keeps each window's last frame; the tool tip, which the run time owns, is
// the last window to go and still finds that store when the run time ends (the sanitizer
// build tells a use after its end).
TEST(FormsLayerPaint, ARunTimeEndingWithItsToolTipShownEndsCleanly) {
  auto owned = std::make_unique<DrawingBackend>();
  DrawingBackend& backend = *owned;
  auto rt = std::make_unique<plat::Runtime>(std::move(owned));
  backend.SetPassSource([&rt] { return rt->Passes(); });
  {
    PaintForm form(*rt);
    form.wide.ToolTipText = "Wide";
    form.Show();
    RawEvent e;
    e.kind = RawEvent::Kind::MouseMove;
    e.window = form.WindowId();
    e.x = 7;
    e.y = 7;
    backend.Push(e);
    rt->HandlePendingEvents();
    const uint64_t frames = rt->FramesPresented();
    backend.SleepUntil(backend.Now() + 0.6);
    rt->HandlePendingEvents();
    ASSERT_NE(rt->ToolTip(), nullptr);
    EXPECT_GT(rt->FramesPresented(), frames);  // the tip was painted
  }
  rt.reset();
}

}  // namespace

// The forms layer's own message boxes: a window of the layer, modal for the window it
// belongs to, with the text broken as WrapLines breaks it and one OK button, closed by the
// button, Enter, Space or Escape while the virtual clock stands still. And the scale that
// fits a screen.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/headless_backend.h"
#include "platform/message_box.h"
#include "platform/runtime.h"
#include "platform/wrap_lines.h"

namespace {

using plat::MessageBoxWindow;
using plat::RawEvent;

constexpr int kEnter = 13, kSpace = 32, kEscape = 27;

class MessageBox : public ::testing::Test {
 public:
  MessageBox() : h(plat::MakeHeadlessRuntime()), owner(*h.rt, "Owner", 300, 450) {
    owner.Move(266, 78);
    owner.keyPreview = true;
    owner.KeyDown = [this](int, int) { ++ownerKeys; };
    owner.Show();
  }

  void Send(int window, RawEvent::Kind kind, int x = 0, int y = 0, int key = 0) {
    RawEvent e;
    e.kind = kind;
    e.window = window;
    e.x = x;
    e.y = y;
    e.key = key;
    e.button = kind == RawEvent::Kind::MouseMove ? 0 : plat::kLeftButton;
    h.backend->Push(e);
  }
  // A click at the middle of the box's OK button, found as a player finds it: from the
  // box's own size and the layer's layout rule.
  void ClickOk(const MessageBoxWindow& box, int dx = 0) {
    const int x = box.Width() / 2 + dx;
    const int y = box.Height() - MessageBoxWindow::kMargin - MessageBoxWindow::kButtonHeight / 2;
    Send(box.WindowId(), RawEvent::Kind::MouseDown, x, y);
    Send(box.WindowId(), RawEvent::Kind::MouseUp, x, y);
  }

  plat::HeadlessRuntime h;
  plat::Form owner;
  int ownerKeys = 0;
};

TEST_F(MessageBox, TheButtonEnterSpaceAndEscapeCloseItAndTheOwnerTakesInputAgain) {
  struct Case {
    const char* how;
    std::function<void(MessageBox&, const MessageBoxWindow&)> close;
  };
  const Case cases[] = {
      {"the OK button", [](MessageBox& t, const MessageBoxWindow& box) { t.ClickOk(box); }},
      {"Enter", [](MessageBox& t, const MessageBoxWindow& box) { t.Send(box.WindowId(), RawEvent::Kind::KeyDown, 0, 0, kEnter); }},
      {"Space", [](MessageBox& t, const MessageBoxWindow& box) { t.Send(box.WindowId(), RawEvent::Kind::KeyDown, 0, 0, kSpace); }},
      {"Escape", [](MessageBox& t, const MessageBoxWindow& box) { t.Send(box.WindowId(), RawEvent::Kind::KeyDown, 0, 0, kEscape); }},
      {"the window manager's close",
       [](MessageBox& t, const MessageBoxWindow& box) { t.Send(box.WindowId(), RawEvent::Kind::CloseRequest); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    int shown = 0;
    h.rt->BoxShown = [&](MessageBoxWindow& box) {
      ++shown;
      EXPECT_EQ(box.Title(), "Warning");
      EXPECT_EQ(box.Lines(), std::vector<std::string>{"Key is already define"});
      EXPECT_EQ(h.rt->ShownBox(), &box);
      EXPECT_EQ(box.ModalFor(), &owner);
      EXPECT_EQ(h.backend->FindWindow(box.WindowId())->modalFor, owner.WindowId());
      EXPECT_EQ(h.backend->focusedWindow, box.WindowId());
      EXPECT_FALSE(owner.Enabled());
      // The owner takes no key while the box is open.
      Send(owner.WindowId(), RawEvent::Kind::KeyDown, 0, 0, 37);
      c.close(*this, box);
    };
    const uint64_t passes = h.rt->Passes();
    h.rt->MsgBox("Key is already define", "Warning");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(h.rt->ShownBox(), nullptr);
    EXPECT_EQ(h.rt->Passes(), passes);  // the clock of play stood still
    EXPECT_TRUE(owner.Enabled());
    EXPECT_EQ(h.backend->focusedWindow, owner.WindowId());
    EXPECT_EQ(ownerKeys, 0);
  }
}

TEST_F(MessageBox, APressOnTheOwnerBringsTheBoxForwardAndAPressDraggedOffOkDoesNotClose) {
  h.rt->BoxShown = [&](MessageBoxWindow& box) {
    int clicks = 0;
    box.okButton.Click = [&] { ++clicks; };  // counted here; the box is closed below
    const int raises = h.backend->FindWindow(box.WindowId())->raises;
    Send(owner.WindowId(), RawEvent::Kind::MouseDown, 40, 40);
    Send(owner.WindowId(), RawEvent::Kind::MouseUp, 40, 40);
    h.rt->HandlePendingEvents();
    EXPECT_EQ(h.backend->FindWindow(box.WindowId())->raises, raises + 1);
    // Pressed on OK, it shows pressed in; moved off, it springs out; released there, no click.
    const int x = box.okButton.Left() + 5, y = box.okButton.Top() + 5;
    Send(box.WindowId(), RawEvent::Kind::MouseDown, x, y);
    h.rt->HandlePendingEvents();
    EXPECT_TRUE(box.okButton.PressedIn());
    RawEvent away;
    away.kind = RawEvent::Kind::MouseMove;
    away.window = box.WindowId();
    away.x = 2;
    away.y = 2;
    away.button = plat::kLeftButton;
    h.backend->Push(away);
    Send(box.WindowId(), RawEvent::Kind::MouseUp, 2, 2);
    h.rt->HandlePendingEvents();
    EXPECT_FALSE(box.okButton.PressedIn());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(box.Open());
    box.okButton.Click = [&box] { box.Close(); };
    ClickOk(box);
  };
  h.rt->MsgBox("text", "title");
  EXPECT_EQ(h.rt->ShownBox(), nullptr);
}

// Input that follows the press closing the box belongs to the windows behind it again: a
// key or a click right after OK is not lost on the owner while it is still shut out.
TEST_F(MessageBox, WhatComesRightAfterOkReachesTheOwner) {
  int presses = 0;
  owner.MouseDown = [&](int, int, int, int) { ++presses; };
  h.rt->BoxShown = [&](MessageBoxWindow& box) {
    ClickOk(box);
    Send(owner.WindowId(), RawEvent::Kind::KeyDown, 0, 0, 37);
    Send(owner.WindowId(), RawEvent::Kind::MouseDown, 40, 40);
    Send(owner.WindowId(), RawEvent::Kind::MouseUp, 40, 40);
  };
  h.rt->MsgBox("text", "title");
  h.rt->HandlePendingEvents();
  EXPECT_EQ(ownerKeys, 1);
  EXPECT_EQ(presses, 1);
}

TEST_F(MessageBox, LongTextBreaksAsWrapLinesDoesAndTheBoxStaysWholeOnTheScreen) {
  const std::string folder = "/home/player/a/rather/long/folder/name/that/goes/on/and/on/brixol";
  const std::string text = "Your high scores and keys cannot be saved in the folder " + folder +
                           " (Permission denied). You can play, but changes will not be kept.\n\nSecond part.";
  struct Case {
    const char* where;
    int ownerX, ownerY;
  } cases[] = {{"over the owner", 266, 78}, {"owner near the right edge", 900, 600}, {"owner off the left", -250, -40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    owner.Move(c.ownerX, c.ownerY);
    h.rt->BoxShown = [&](MessageBoxWindow& box) {
      std::vector<std::string> expected;
      const std::string wrapped = plat::WrapLines(text);
      for (size_t start = 0;;) {
        const size_t end = wrapped.find('\n', start);
        expected.push_back(wrapped.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
      }
      EXPECT_EQ(box.Lines(), expected);
      EXPECT_EQ(box.Text(), text);
      // The layer's layout rule: the button centred, its lower edge a margin above the box's.
      EXPECT_EQ(box.okButton.Left(), (box.Width() - MessageBoxWindow::kButtonWidth) / 2);
      EXPECT_EQ(box.okButton.Top() + box.okButton.Height(), box.Height() - MessageBoxWindow::kMargin);
      const plat::Rect screen = h.backend->usableArea;
      EXPECT_GE(box.Left(), screen.x);
      EXPECT_GE(box.Top(), screen.y);
      EXPECT_LE(box.Left() + box.Width(), screen.x + screen.w);
      EXPECT_LE(box.Top() + box.Height(), screen.y + screen.h);
      if (c.ownerX == 266) {  // room enough: centred over its owner
        EXPECT_EQ(box.Left() + box.Width() / 2, owner.Left() + owner.Width() / 2);
        EXPECT_EQ(box.Top() + box.Height() / 2, owner.Top() + owner.Height() / 2);
      }
      Send(box.WindowId(), RawEvent::Kind::KeyDown, 0, 0, kEnter);
    };
    h.rt->MsgBox(text, "BRIXOL");
  }
}

TEST_F(MessageBox, WithoutAWindowOpenItStandsInTheMiddleOfTheScreen) {
  owner.Hide();
  h.rt->BoxShown = [&](MessageBoxWindow& box) {
    EXPECT_EQ(box.ModalFor(), nullptr);
    const plat::Rect screen = h.backend->usableArea;
    EXPECT_EQ(box.Left(), (screen.w - box.Width()) / 2);
    EXPECT_EQ(box.Top(), (screen.h - box.Height()) / 2);
    Send(box.WindowId(), RawEvent::Kind::KeyDown, 0, 0, kEscape);
  };
  h.rt->MsgBox("Text", "BRIXOL");
}

TEST_F(MessageBox, ACloseAskedForWhileItIsOpenEndsTheProgramAndTheOwnerIsFreedAgain) {
  int quits = 0;
  h.rt->QuitRequest = [&] {
    ++quits;
    h.rt->EndProgram();
  };
  h.rt->BoxShown = [&](MessageBoxWindow&) {
    RawEvent quit;
    quit.kind = RawEvent::Kind::Quit;
    h.backend->Push(quit);
  };
  EXPECT_THROW(h.rt->MsgBox("Text", "BRIXOL"), plat::ProgramEnd);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(h.rt->ShownBox(), nullptr);
  EXPECT_TRUE(owner.Enabled());
}

TEST_F(MessageBox, ABoxThatNoInputDueNowClosesIsAnErrorHeadlessNotAHang) {
  EXPECT_THROW(h.rt->MsgBox("Nobody answers", "BRIXOL"), std::logic_error);
  EXPECT_TRUE(owner.Enabled());
}

TEST(ScaleThatFits, TheLargestWholeScaleWithinSeventyPercentOfTheUsableHeight) {
  struct Case {
    int height, usable, scale;
  } cases[] = {
      {451, 768, 1},  {451, 1080, 1}, {451, 1440, 2}, {451, 1400, 2},  // a panel of 40 lines
      {451, 2160, 3}, {451, 2120, 3}, {451, 2577, 3}, {451, 2578, 4}, {451, 4320, 4},
      {451, 600, 1},  {451, 0, 1},    {0, 1440, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::LargestScaleThatFits(c.height, c.usable), c.scale) << c.height << " in " << c.usable;
}

}  // namespace

// The help window: every control on one page, the keys as they are bound and as the
// player's keyboard names them, beside the main window, closed by its OK button, Escape or
// Enter; and every text of the game's small windows fits its label in the game's font.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/cp1252.h"
#include "platform/sdl_text.h"
#include "shell/controls.h"
#include "tests/support/harness.h"

namespace brixol::test {

namespace {

struct Line {
  const char* what;
  const char* keys;
  const char* pad;
};

void ExpectLines(HelpWindow& w, const std::vector<Line>& lines) {
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(HelpWindow::kKeyLines));
  for (int i = 1; i <= HelpWindow::kKeyLines; ++i) {
    const Line& line = lines[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(w.whatLabels[i].Caption(), line.what) << i;
    EXPECT_EQ(w.keyLabels[i].Caption(), line.keys) << i;
    EXPECT_EQ(w.padLabels[i].Caption(), line.pad) << i;
  }
}

TEST(HelpWindow, F1ShowsEveryControlBesideTheMainWindow) {
  Harness h;
  HelpWindow& w = h.windows.helpWindow;
  h.KeyDown(h.mainWindow, kHelpKey);
  h.Run();
  ASSERT_TRUE(w.IsShown());
  EXPECT_EQ(w.Left(), 266 + 302 + 8);
  EXPECT_EQ(w.Top(), 78);
  const auto* shown = h.backend.FindWindow(w.WindowId());
  EXPECT_FALSE(shown->window.taskbar);
  // Not modal: the main window goes on taking input, so the player can play beside it.
  EXPECT_EQ(shown->modalFor, 0);
  EXPECT_TRUE(h.mainWindow.Enabled());
  // The six actions from the action table, with the keys bound and the controller's
  // buttons, then the keys that pause and the commands' keys.
  ExpectLines(w, {
                     {"Move left", "Left", "pad or stick left"},
                     {"Move right", "Right", "pad or stick right"},
                     {"Turn left", "Y", "east button (B)"},
                     {"Turn right", "X", "south button (A)"},
                     {"Fall faster", "Down", "pad or stick down"},
                     {"Drop", "Space", "north button (Y) or pad up"},
                     {"Pause", "Pause", ""},
                     {"Pause a game", "Escape or P", "Start"},
                     {"New game", "F2 or Ctrl+N", ""},
                     {"Help", "F1", ""},
                     {"Sound (now on)", "M", ""},
                 });
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(w.whatLabels[i].Caption(), records::kActions[static_cast<size_t>(i - 1)].name);
  // What the mouse does: the buttons, the title bar, its buttons, the icon and the name box.
  const std::vector<MouseLine>& mouse = MouseControls();
  ASSERT_EQ(mouse.size(), static_cast<std::size_t>(HelpWindow::kMouseLines));
  for (int i = 1; i <= HelpWindow::kMouseLines; ++i) {
    EXPECT_EQ(w.mouseLabels[i].Caption(), mouse[static_cast<size_t>(i - 1)].what);
    EXPECT_EQ(w.mouseDoesLabels[i].Caption(), mouse[static_cast<size_t>(i - 1)].does);
  }
  EXPECT_EQ(w.mouseLabels[1].Caption(), "NEW");
  EXPECT_EQ(w.mouseLabels[6].Caption(), "Icon");
}

// A binding of a command's key wins: the line leaves the key out ("-" when none is left),
// and the action's line names it. The window follows the bindings and the sound while open.
TEST(HelpWindow, TheLinesFollowTheBindingsAndTheSound) {
  Harness h;
  HelpWindow& w = h.windows.helpWindow;
  records::KeyBindings keys;
  records::SetDefaultKeys(keys);
  keys[records::Action::MoveLeft] = "27";     // Escape
  keys[records::Action::TurnLeft] = "112";    // F1
  keys[records::Action::HardDrop] = "78";     // N
  w.Open(keys, false);
  EXPECT_EQ(w.keyLabels[1].Caption(), "Escape");
  EXPECT_EQ(w.keyLabels[3].Caption(), "F1");
  EXPECT_EQ(w.keyLabels[6].Caption(), "N");
  EXPECT_EQ(w.keyLabels[8].Caption(), "P");
  EXPECT_EQ(w.keyLabels[9].Caption(), "F2");
  EXPECT_EQ(w.keyLabels[10].Caption(), "-");
  EXPECT_EQ(w.whatLabels[11].Caption(), "Sound (now off)");

  records::SetDefaultKeys(keys);
  w.Update(keys, true);
  EXPECT_EQ(w.keyLabels[1].Caption(), "Left");
  EXPECT_EQ(w.keyLabels[10].Caption(), "F1");
  EXPECT_EQ(w.whatLabels[11].Caption(), "Sound (now on)");
}

// Open, the window shows a binding made in the key dialog and the sound turned off with M.
TEST(HelpWindow, AnOpenWindowShowsANewBindingAndTheSound) {
  Harness h;
  HelpWindow& w = h.windows.helpWindow;
  KeyDialog& d = h.windows.keyDialog;
  h.KeyDown(h.mainWindow, kHelpKey);
  h.Click(h.mainWindow.icon, 4, 4);  // the key dialog
  h.Run();
  h.Click(d.defineButtons[1], 10, 10);
  h.KeyDown(d, 65);
  h.Click(d.okButton[0], 40, 14);
  h.KeyDown(h.mainWindow, kSoundKey);
  h.Run();
  ASSERT_TRUE(w.IsShown());
  EXPECT_EQ(w.keyLabels[1].Caption(), "A");
  EXPECT_EQ(w.whatLabels[11].Caption(), "Sound (now off)");
}

struct Closing {
  std::string name;
  std::function<void(Harness&)> close;
};

void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

class HelpWindowClosing : public testing::TestWithParam<Closing> {};

TEST_P(HelpWindowClosing, TheWindowClosesAndTheMainWindowComesForward) {
  Harness h;
  HelpWindow& w = h.windows.helpWindow;
  h.KeyDown(h.mainWindow, kHelpKey);
  h.KeyDown(w, 65);  // any other key leaves it open
  h.Run();
  ASSERT_TRUE(w.IsShown());
  const int raised = h.backend.FindWindow(h.mainWindow.WindowId())->raises;
  GetParam().close(h);
  h.Run();
  EXPECT_FALSE(w.Loaded());
  EXPECT_FALSE(w.IsShown());
  EXPECT_EQ(h.backend.FindWindow(h.mainWindow.WindowId())->raises, raised + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HelpWindowClosing,
    testing::Values(Closing{"Ok", [](Harness& h) { h.Click(h.windows.helpWindow.okButton[0], 40, 14); }},
                    Closing{"Escape", [](Harness& h) { h.KeyDown(h.windows.helpWindow, 27); }},
                    Closing{"Enter", [](Harness& h) { h.KeyDown(h.windows.helpWindow, 13); }}),
    [](const testing::TestParamInfo<Closing>& info) { return info.param.name; });

// In the game's own font, every text of the help window, the key dialog's longest key names
// and the about box's lines fit their labels: none is cut off or broken onto a hidden line.
TEST(SmallWindows, EveryTextFitsItsLabelInTheGamesFont) {
  if (plat::FontFileFor(plat::Font{}).empty()) GTEST_SKIP() << "no font installed";
  const std::unique_ptr<plat::TextRenderer> text = plat::MakeTtfTextRenderer();
  Harness h;
  std::vector<const plat::Label*> labels;
  HelpWindow& help = h.windows.helpWindow;
  records::KeyBindings keys;
  records::SetDefaultKeys(keys);
  help.Open(keys, false);  // "Sound (now off)", the longer
  for (int i = 1; i <= HelpWindow::kKeyLines; ++i)
    for (const plat::Label* label : {&help.whatLabels[i], &help.keyLabels[i], &help.padLabels[i]}) labels.push_back(label);
  for (int i = 1; i <= HelpWindow::kMouseLines; ++i) {
    labels.push_back(&help.mouseLabels[i]);
    labels.push_back(&help.mouseDoesLabels[i]);
  }
  for (const plat::Label* heading : {&help.keysHeading, &help.padHeading, &help.mouseHeading}) labels.push_back(heading);
  h.windows.aboutBox.Open();
  labels.push_back(&h.windows.aboutBox.versionLine);
  labels.push_back(&h.windows.aboutBox.address);
  // The longest names of the keys a player may well choose; longer ones end with an ellipsis.
  KeyDialog& d = h.windows.keyDialog;
  h.session->keys.texts = {"34", "145", "8", "13", "20", "46"};  // Page Down, Scroll Lock, Backspace...
  d.Open(h.session->keys);
  for (int i = 1; i <= 6; ++i) {
    labels.push_back(&d.keyLabels[i]);
    EXPECT_NE(d.keyLabels[i].Caption().find_first_not_of("Key 0123456789"), std::string::npos) << i;  // named
  }

  for (const plat::Label* label : labels) {
    const std::string utf8 = plat::Cp1252ToUtf8(label->Caption());
    EXPECT_LE(text->Measure(label->GetFont(), utf8), label->Width()) << '"' << utf8 << '"';
  }
}

}  // namespace

}  // namespace brixol::test

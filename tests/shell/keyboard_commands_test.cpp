// The keys of the game's own commands: F1 opens the help, F2 and Ctrl+N start a new game as
// NEW does, M turns the sound on or off and the game remembers it. A binding of any of them
// wins, as it does for Escape and P; none of them is recorded, since none is play's.
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/controls.h"
#include "shell/replay_check.h"
#include "tests/support/harness.h"

namespace brixol::test {

namespace {

using plat::kAltMask;
using plat::kCtrlMask;
using plat::kShiftMask;
using records::Action;

TEST(Commands, EachKeyAsksForItsCommandUnlessABindingHoldsIt) {
  struct Case {
    const char* what;
    int key, shift;
    std::optional<int> boundAsMoveLeft;
    std::optional<Command> command;
  };
  const Case cases[] = {
      {"F1", kHelpKey, 0, std::nullopt, Command::Help},
      {"F2", kNewGameKey, 0, std::nullopt, Command::NewGame},
      {"Ctrl+N", kNKey, kCtrlMask, std::nullopt, Command::NewGame},
      {"Ctrl+Shift+N", kNKey, kCtrlMask | kShiftMask, std::nullopt, Command::NewGame},
      {"N alone", kNKey, 0, std::nullopt, std::nullopt},
      {"Ctrl+Alt+N", kNKey, kCtrlMask | kAltMask, std::nullopt, std::nullopt},
      {"M", kSoundKey, 0, std::nullopt, Command::Sound},
      {"Shift+M", kSoundKey, kShiftMask, std::nullopt, Command::Sound},
      {"Ctrl+M", kSoundKey, kCtrlMask, std::nullopt, std::nullopt},
      {"Escape", 27, 0, std::nullopt, std::nullopt},
      {"F1 bound", kHelpKey, 0, kHelpKey, std::nullopt},
      {"F2 bound", kNewGameKey, 0, kNewGameKey, std::nullopt},
      {"Ctrl+N with N bound", kNKey, kCtrlMask, kNKey, std::nullopt},
      {"M bound", kSoundKey, 0, kSoundKey, std::nullopt},
      {"F2 while another key is bound", kNewGameKey, 0, 65, Command::NewGame},
  };
  for (const Case& c : cases) {
    records::KeyBindings keys;
    records::SetDefaultKeys(keys);
    if (c.boundAsMoveLeft) keys[Action::MoveLeft] = std::to_string(*c.boundAsMoveLeft);
    EXPECT_EQ(CommandOf(c.key, c.shift, keys), c.command) << c.what;
  }
}

// Starts the first game and, a while into it, the next one; the close button ends the
// second. Each way of starting a game gives the same games, recorded alike.
struct NewGameWay {
  std::string name;
  std::function<void(Harness&, uint64_t pass)> start;
};

void PrintTo(const NewGameWay& w, std::ostream* os) { *os << w.name; }

struct Played {
  uint64_t landings;
  records::Recording last;
  std::string lastFile;
};

Played PlayTwoGames(const NewGameWay& way) {
  Harness h;
  h.Deadline();
  way.start(h, 0);
  way.start(h, 40000);  // a few pieces have landed
  h.KeyDown(h.mainWindow, 37, 40500);  // a game key, recorded
  h.Click(h.mainWindow.closeButton[0], 10, 10, plat::kLeftButton, 0, 60000);
  h.Run();
  EXPECT_TRUE(h.rt.Ended());
  h.session->recorder.WaitForSaves();
  return {h.game.Landings(), h.session->recorder.Last(), ReadBytes("last.replay")};
}

class NewGameKeys : public testing::TestWithParam<NewGameWay> {};

TEST_P(NewGameKeys, StartANewGameAsNewDoesAndAreRecordedTheSameWay) {
  const Played byButton = PlayTwoGames({"NEW", [](Harness& h, uint64_t pass) {
                                          h.Click(h.mainWindow.newButtonHotArea, 10, 10, plat::kLeftButton, 0, pass);
                                        }});
  const Played byKey = PlayTwoGames(GetParam());
  EXPECT_GT(byButton.landings, 0u);
  EXPECT_EQ(byKey.landings, byButton.landings);
  EXPECT_EQ(byKey.last, byButton.last);
  EXPECT_FALSE(byKey.lastFile.empty());
  EXPECT_EQ(byKey.lastFile, byButton.lastFile);
  // The second game's recording began at the restart and holds the game key alone.
  ASSERT_EQ(byKey.last.inputs.size(), 1u);
  EXPECT_EQ(byKey.last.inputs[0].key, 37);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NewGameKeys,
    testing::Values(NewGameWay{"F2", [](Harness& h, uint64_t pass) { h.KeyDown(h.mainWindow, kNewGameKey, pass); }},
                    NewGameWay{"CtrlN",
                               [](Harness& h, uint64_t pass) { h.KeyDown(h.mainWindow, kNKey, pass, kCtrlMask); }}),
    [](const testing::TestParamInfo<NewGameWay>& info) { return info.param.name; });

// F2 bound to "Move left" moves the piece, and no new game starts.
TEST(Commands, ABoundKeyPlaysItsActionInstead) {
  Harness h;
  h.session->keys[Action::MoveLeft] = std::to_string(kNewGameKey);
  h.state.keys = h.session->keys;
  int16_t column = 0;
  h.At(100, [&] { column = h.state.PieceX[1]; });
  h.KeyDown(h.mainWindow, kNewGameKey, 100);
  h.At(101, [&] {
    EXPECT_EQ(h.state.PieceX[1], column - 1);
    ASSERT_EQ(h.session->recorder.Last().inputs.size(), 1u);  // recorded as the game key it is
    EXPECT_EQ(h.session->recorder.Last().inputs[0].key, kNewGameKey);
  });
  h.EndAt(102);
  h.Deadline();
  h.PlayNewGame();
}

// M silences the cues and speaks again; each choice is kept at once in settings.brx, and
// none is recorded: a game goes the same way with the sound on or off.
TEST(Commands, MTurnsTheSoundOnOrOffAndTheChoiceIsKept) {
  Harness h;
  EXPECT_TRUE(h.game.SoundOn());
  EXPECT_EQ(ReadBytes("settings.brx"), "sound on\r\n");
  int heard = -1;
  h.KeyDown(h.mainWindow, kSoundKey, 50);
  h.At(51, [&] {
    EXPECT_FALSE(h.game.SoundOn());
    EXPECT_EQ(ReadBytes("settings.brx"), "sound off\r\n");
    EXPECT_EQ(h.backend.soundsStopped, 1);  // silencing stops whatever plays
    heard = h.backend.soundsPlayed;
  });
  // Pieces land meanwhile, unheard.
  h.At(39999, [&] {
    EXPECT_GT(h.game.Landings(), 1u);
    EXPECT_EQ(h.backend.soundsPlayed, heard);
  });
  h.KeyDown(h.mainWindow, kSoundKey, 40000);
  h.At(40001, [&] {
    EXPECT_TRUE(h.game.SoundOn());
    EXPECT_EQ(ReadBytes("settings.brx"), "sound on\r\n");
  });
  h.Deadline();
  h.PlayNewGame();
  ASSERT_TRUE(h.game.Over());
  EXPECT_GT(h.backend.soundsPlayed, heard);  // heard again
  for (const records::RecordedInput& input : h.session->recorder.Last().inputs) EXPECT_NE(input.key, kSoundKey);
  EXPECT_TRUE(h.boxes.empty());
}

TEST(Commands, TheSoundStartsAsTheSettingsFileLeftIt) {
  Harness h(200, 1, /*startUp=*/false);
  WriteBytes("settings.brx", "sound off\r\n");
  ASSERT_TRUE(h.session->Startup());
  EXPECT_FALSE(h.game.SoundOn());
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(h.backend.soundsPlayed, 0);
}

// In the name box M is a letter of the name: the sound stays as it is.
TEST(Commands, MTypesIntoTheNameBox) {
  Harness h;
  h.Deadline();
  h.PlayNewGame();
  ASSERT_TRUE(h.game.AwaitsName());
  ASSERT_TRUE(h.mainWindow.nameBox.HasFocus());
  h.KeyDown(h.mainWindow, kSoundKey);
  h.Type(h.mainWindow, "M");
  h.Run();
  EXPECT_EQ(h.mainWindow.nameBox.Text(), "M");
  EXPECT_TRUE(h.game.SoundOn());
}

// A game played with the sound turned off halfway is recorded without it, and its replay
// ends exactly as it did.
TEST(Commands, AGameWithTheSoundTurnedOffReplaysAsItWent) {
  Harness h;
  h.KeyDown(h.mainWindow, 37, 3000);
  h.KeyDown(h.mainWindow, kSoundKey, 4000);
  h.KeyDown(h.mainWindow, 39, 5000);
  h.Deadline();
  h.PlayNewGame();
  ASSERT_TRUE(h.game.Over());
  h.session->recorder.WaitForSaves();
  std::ostringstream out, err;
  EXPECT_EQ(CheckRecordingFile((h.dir.Path() / "last.replay").string(), out, err), 0) << err.str();
}

// F1 holds a game under way while the player reads, as the icon menu does: the pause is
// the game's (recorded), the key is not.
TEST(Commands, F1OpensTheHelpAndHoldsAGameUnderWay) {
  Harness h;
  h.KeyDown(h.mainWindow, kHelpKey, 200);
  h.At(201, [&] {
    EXPECT_TRUE(h.windows.helpWindow.IsShown());
    EXPECT_TRUE(h.game.Paused());
    const std::vector<records::RecordedInput>& inputs = h.session->recorder.Last().inputs;
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].kind, records::RecordedInput::Kind::Pause);
  });
  h.EndAt(202);
  h.Deadline();
  h.PlayNewGame();
}

TEST(Commands, F1BeforeAnyGameOpensTheHelpAndPausesNothing) {
  Harness h;
  h.KeyDown(h.mainWindow, kHelpKey);
  h.Run();
  EXPECT_TRUE(h.windows.helpWindow.IsShown());
  EXPECT_FALSE(h.game.Paused());
}

}  // namespace

}  // namespace brixol::test

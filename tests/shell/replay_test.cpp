// Recorded games: the file, the recording of games played in the window, and replays that
// end exactly as the games did.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "records/data_files.h"
#include "records/recording.h"
#include "shell/game_recorder.h"
#include "shell/replay_check.h"
#include "shell/replay_session.h"
#include "tests/support/harness.h"
#include "tests/support/steering.h"

namespace brixol::test {
namespace {

using Kind = records::RecordedInput::Kind;
using Ending = records::GameResult::Ending;
using records::RecordedInput;

// Builds a recording that touches every field of the format, with edge values: the generator's
// largest word, bindings and table entries holding spaces, '%' and non-ASCII bytes, empty names,
// and inputs both on and off the meeting grid.
records::Recording Sample() {
  records::Recording r;
  r.calibrationCount = kCount;
  r.start.speedFactor = 3175;
  r.start.passesPerMeeting = 63500;
  r.start.generator = {1, 2, 0xffffffffffffffffull, 4};
  r.start.startPass = 1000;
  r.start.nextMeeting = 63500;
  r.start.dropPending = true;
  records::SetDefaultKeys(r.start.keys);
  // The leading space must survive the round trip, so the parser may not trim values.
  r.start.keys[records::Action::MoveLeft] = " 37";  // a binding is kept as its text stands
  // Entry 0 of both lists is not written; the remaining three pairs go on one 'table' line.
  r.start.table.HighScores = {"", "480", "0", "12 pts"};
  r.start.table.HighNames = {"", "AL ICE%", "", "\xE9t\xE9"};
  auto at = [](RecordedInput input, uint64_t pass) {
    input.pass = pass;
    return input;
  };
  // One changed set of bindings, a copy of the start keys with TurnLeft rebound.
  r.keyChanges.push_back(r.start.keys);
  r.keyChanges[0][records::Action::TurnLeft] = "65";
  RecordedInput name = RecordedInput::Of(Kind::Name);
  name.text = "ZED";
  RecordedInput emptyName = RecordedInput::Of(Kind::Name);
  // Times are counted from the game's start: 62500 + startPass 1000 = 63500, which is nextMeeting.
  // The last three inputs keep no time; they are written with '-' in place of the time and must
  // follow every timed input.
  r.inputs = {
      at(RecordedInput::Key(true, 37), 62500),  // at the game's first meeting
      at(RecordedInput::Key(false, 37, 1), 62500 + 3 * 63500),
      at(RecordedInput::Pad(true, 1), 62500 + 5 * 63500 + 7),  // off the meetings
      at(RecordedInput::Pad(false, 8), 62500 + 5 * 63500 + 7),
      at(RecordedInput::Of(Kind::PauseToggle), 900000),
      at(RecordedInput::Of(Kind::Pause), 900001),
      at(RecordedInput::TilePress(94, 1, 1), 999999),
      at(RecordedInput::KeysChanged(0), 999999),
      name,
      RecordedInput::TilePress(3, 2, 0),
      emptyName,
  };
  r.result.ending = Ending::GameOver;
  r.result.endPass = 999000;
  r.result.pieces = 31;
  r.result.lines = "4";
  r.result.fourRowClears = "0";
  r.result.points = "1240";
  r.result.level = "1";
  r.result.wellDigest = 0x0123456789abcdefull;
  return r;
}

// Formatting, parsing and formatting again must give back both the same Recording and the same
// text.
TEST(RecordingFile, EveryPartSurvivesWritingAndReading) {
  const records::Recording sample = Sample();
  const std::string text = records::FormatRecording(sample);
  records::Recording read;
  std::string error;
  ASSERT_TRUE(records::ParseRecording(text, read, error)) << error << "\n" << text;
  EXPECT_EQ(read, sample);
  EXPECT_EQ(records::FormatRecording(read), text);
  // Each entry is percent-escaped: a space becomes %20, '%' becomes %25, other bytes keep their
  // hex, and an empty name is written as a lone '%'.
  EXPECT_NE(text.find("table 480 AL%20ICE%25 0 % 12%20pts %E9t%E9\n"), std::string::npos) << text;

  // Lines ended by CR LF, as the file is written, and comments read the same.
  std::string crlf = "# a game worth keeping\r\n";
  // Every '\n' becomes "\r\n", and a '#' line is put first, so the parser must drop CR and skip
  // comment lines.
  for (char ch : text) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  ASSERT_TRUE(records::ParseRecording(crlf, read, error)) << error;
  EXPECT_EQ(read, sample);
}

// Each case damages one line of the 28-line sample and expects the exact message, whose line
// number counts lines of the damaged text.
TEST(RecordingFile, DamagedTextIsRefusedSayingWhereAndWhy) {
  struct Case {
    int line;                 // the line of the sample to replace (0: the text is `with` alone)
    std::string with;         // the line that replaces it ("" removes it)
    std::string error;
  };
  // Longer than the parser accepts; the same length is refused when read from a file.
  const std::string longLine(5000, '1');
  const Case cases[] = {
      {1, "brixol replay 2", "line 1: recorded by a newer version of the game (format 2); this version reads format 1"},
      {1, "hello", "line 1: this is not a recorded game of brixol"},
      {0, "", "line 1: the file ends where 'brixol replay' should be"},
      {2, "calibration abc", "line 2: the calibration count is not a whole number: 'abc'"},
      {3, "speed-factor abc", "line 3: the speed factor is not a number: 'abc'"},
      {3, "speed-factor -1", "line 3: the speed factor is not a number: '-1'"},
      {4, "meeting 0", "line 4: the passes per meeting must be at least 1"},
      {5, "generator 0000000000000000 0000000000000000 0000000000000000 0000000000000000",
       "line 5: the generator's state cannot be all zero"},
      {6, "start 1000 200000", "line 6: the next meeting must come within one meeting after the start"},
      {7, "drop-pending maybe", "line 7: drop-pending must be yes or no"},
      {9, "keys 37 39 89 88 40", "line 9: 'keys' takes 6 values"},
      {10, "", "line 10: expected 'table'"},
      {11, "12 jump", "line 11: unknown input 'jump'"},
      {11, "12 down 70000", "line 11: the key code is too large: 70000"},
      {11, "12 pad-down sideways", "line 11: unknown controller button 'sideways'"},
      {11, "99999999999999999999 down 37", "line 11: the time is not a whole number: '99999999999999999999'"},
      {13, "- down 37", "line 14: a timed input after the game's end"},  // the next timed line is refused
      {19, "- name A%4", "line 19: a text has a '%' not followed by two hexadecimal digits"},
      {22, "end 999000 crashed", "line 22: unknown ending 'crashed'"},
      {28, "well xyz", "line 28: the well's digest is not 16 hexadecimal digits"},
      {28, "", "line 28: the file ends where 'well' should be"},
      {11, longLine, "line 11: the line is too long"},
  };
  const std::string text = records::FormatRecording(Sample());
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  // The case table's line numbers depend on this count.
  ASSERT_EQ(lines.size(), 28u) << text;
  for (const Case& c : cases) {
    std::string damaged;
    // Case 0 parses `with` alone, so "" tests an empty file.
    if (c.line == 0) {
      damaged = c.with;
    } else {
      for (size_t i = 0; i < lines.size(); ++i) {
        // Lines are numbered from 1; an empty `with` drops the line, shifting the ones below it
        // up.
        if (static_cast<int>(i) + 1 != c.line) damaged += lines[i] + "\n";
        else if (!c.with.empty()) damaged += c.with + "\n";
      }
    }
    records::Recording read;
    std::string error;
    EXPECT_FALSE(records::ParseRecording(damaged, read, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
  // Nothing may follow the result.
  records::Recording read;
  std::string error;
  EXPECT_FALSE(records::ParseRecording(text + "pieces 3\n", read, error));
  EXPECT_EQ(error, "line 29: more lines after the end of the recording");
}

// LoadRecording puts the path before the parser's message and refuses missing files and folders
// with their own wording.
TEST(RecordingFile, FilesThatCannotBeReadAreRefusedWithTheirName) {
  TempDir dir;
  std::filesystem::create_directory("folder.replay");
  WriteBytes("long.replay", "brixol replay 1\n" + std::string(5000, 'x') + "\n");
  struct Case {
    const char* path;
    std::string error;
  };
  const Case cases[] = {
      {"missing.replay", "missing.replay: no such file"},
      {"folder.replay", "folder.replay: cannot be read (it is not a plain file)"},
      {"long.replay", "long.replay: line 2: the line is too long"},
  };
  for (const Case& c : cases) {
    records::Recording read;
    std::string error;
    EXPECT_FALSE(records::LoadRecording(c.path, read, error));
    EXPECT_EQ(error, c.error);
  }
}

// Runs the check of a recording file; `out` and `err` get what it prints.
int Check(const std::string& path, std::string* out = nullptr, std::string* err = nullptr) {
  // The check's status, as the tests below use it: 0 when the replay ends as recorded, 1 when it
  // ends differently, 2 when the file cannot be read or played.
  std::ostringstream o, e;
  const int status = CheckRecordingFile(path, o, e);
  if (out) *out = o.str();
  if (err) *err = e.str();
  return status;
}

// Replaces the line that starts with `key` in a file.
void ReplaceLine(const std::string& path, const std::string& key, const std::string& with) {
  std::string text = ReadBytes(path);
  // Searching for "\n" + key + " " finds the key only at the start of a line after the first.
  const size_t at = text.find("\n" + key + " ");
  ASSERT_NE(at, std::string::npos) << key;
  const size_t end = text.find('\n', at + 1);
  // The span replaced runs from the line's start up to its '\n' and so takes in the old CR; adding
  // "\r" keeps the CR LF endings the game writes.
  text.replace(at + 1, end - at - 1, with + "\r");
  WriteBytes(path, text);
}

// Plays a steered game with pauses and controller input, enters it into the table, and checks its
// saved recording by replaying it, then breaks the file in two ways.
TEST(Replay, AGamePlayedInTheWindowEndsTheSameWhenReplayed) {
  Harness h(kCount, 7);
  h.Click(h.mainWindow.newButtonHotArea);
  SteerGame(h, {.pieces = 60, .pauseEvery = 20, .padEvery = 7});
  h.Run();
  ASSERT_TRUE(h.game.Over());
  ASSERT_TRUE(h.mainWindow.nameBox.Visible());
  EXPECT_FALSE(h.mainWindow.replayStatus.Visible());  // only a replay says it is one
  const std::string points = h.mainWindow.pointsCounter.Caption();
  ASSERT_NE(points, "0");
  h.Type(h.mainWindow, "AMY");
  h.KeyDown(h.mainWindow, 13);  // Enter: the name enters the table and the next game starts
  h.Run();
  // The recorder saves while play goes on, so the files are read only after its saves finish.
  h.session->recorder.WaitForSaves();

  // The first game took the first place; the last game is the one that followed.
  const std::string first = ReadBytes(records::PlaceFile(1).name);
  EXPECT_NE(first.find("\r\n- name AMY\r\n"), std::string::npos);
  EXPECT_NE(first.find("\r\nend "), std::string::npos);
  EXPECT_NE(first.find(" game-over\r\n"), std::string::npos);
  EXPECT_NE(first.find(" pad-down "), std::string::npos);
  std::string out, err;
  EXPECT_EQ(Check(records::PlaceFile(1).name, &out, &err), 0) << out << err;
  EXPECT_NE(out.find("points " + points + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("the game ends as recorded"), std::string::npos) << out;
  EXPECT_EQ(Check(records::kLastGameFile.name, &out, &err), 0) << out << err;

  // A recording whose end does not match the game is reported, naming what differs.
  ReplaceLine(records::PlaceFile(1).name, "points", "points 1" + points);
  EXPECT_EQ(Check(records::PlaceFile(1).name, &out, &err), 1);
  EXPECT_NE(err.find("points " + points + ", recorded 1" + points), std::string::npos) << err;
  // One whose speed does not fit its calibration cannot be played.
  ReplaceLine(records::PlaceFile(1).name, "speed-factor", "speed-factor 3174");
  EXPECT_EQ(Check(records::PlaceFile(1).name, &out, &err), 2);
  EXPECT_EQ(err, "brixol: place1.replay: the recording's speed factor does not fit its calibration count\n");
  // One that cannot be read says where and why.
  WriteBytes("broken.replay", "brixol replay 1\r\ncalibration -5\r\n");
  EXPECT_EQ(Check("broken.replay", &out, &err), 2);
  EXPECT_EQ(err, "brixol: broken.replay: line 2: the calibration count is not a whole number: '-5'\n");
}

// A New click during play ends the running recording as NewGame, and input made in the same
// meeting belongs to the new game.
TEST(Replay, ARestartEndsOneRecordingAndTheNextBeginsInTheSameMeeting) {
  Harness h(kCount, 3);
  std::vector<records::Recording> finished;
  CollectFinished(h, finished);
  h.Click(h.mainWindow.newButtonHotArea);
  SteerGame(h, {.pieces = 12});
  uint64_t restartPass = 0;
  // The restart is made when at least 8 pieces have landed and none is landing, and a quit is
  // scheduled 40 rows' worth of passes later.
  h.When([&] { return h.game.Landings() >= 8 && !h.state.Landing; },
         [&] {
           restartPass = h.rt.Passes();
           h.Click(h.mainWindow.newButtonHotArea, 5, 5, plat::kLeftButton, 0, restartPass);
           h.KeyDown(h.mainWindow, kKeyLeft, restartPass);  // handled in the same meeting, by the new game
           h.KeyUp(h.mainWindow, kKeyLeft, restartPass);
           h.At(restartPass + 40 * h.RowPasses(), [&] { h.session->QuitGame(); });
         });
  h.Run();
  ASSERT_EQ(finished.size(), 1u);
  h.session->recorder.WaitForSaves();
  records::Recording second;
  std::string error;
  ASSERT_TRUE(records::LoadRecording(records::kLastGameFile.name, second, error)) << error;

  EXPECT_EQ(finished[0].result.ending, Ending::NewGame);
  // endPass counts from the game's start, so start plus end gives the absolute pass of the
  // restart.
  EXPECT_EQ(finished[0].start.startPass + finished[0].result.endPass, restartPass);
  EXPECT_EQ(second.result.ending, Ending::Quit);
  EXPECT_EQ(second.start.startPass, restartPass);
  ASSERT_FALSE(second.inputs.empty());
  // The key pressed in the restart's meeting is the new game's first input, at its pass 0.
  EXPECT_EQ(second.inputs[0].pass, 0u);
  EXPECT_EQ(second.inputs[0].kind, Kind::KeyDown);

  std::string errorSave;
  ASSERT_TRUE(records::SaveRecording(h.dir.Path(), "first.replay", finished[0], errorSave)) << errorSave;
  std::string out, err;
  EXPECT_EQ(Check("first.replay", &out, &err), 0) << out << err;
  EXPECT_EQ(Check(records::kLastGameFile.name, &out, &err), 0) << out << err;
}

// Games are started with no input, so each ends at once with 0 points and a name is typed for
// each; the later game takes first place and pushes the earlier one down.
TEST(Replay, EachPlaceOfTheTableKeepsItsGameAndMovesWithIt) {
  // Games without input end at once; on the empty table each takes the first place.
  Harness h(200, 1, /*startUp=*/false);
  // A file that was at place 2 before start-up, and a leftover temporary save, which start-up must
  // delete.
  WriteBytes(records::PlaceFile(2).name, "left from another table");
  WriteBytes("last.replay.tmpAbC123", "a save cut short");
  ASSERT_TRUE(h.session->Startup());
  EXPECT_FALSE(std::filesystem::exists("last.replay.tmpAbC123"));
  h.Click(h.mainWindow.newButtonHotArea);
  h.Run();
  h.Type(h.mainWindow, "ANN");
  h.KeyDown(h.mainWindow, 13);
  h.Run();
  h.Type(h.mainWindow, "BOB");
  h.KeyDown(h.mainWindow, 13);
  h.Run();
  h.session->recorder.WaitForSaves();

  EXPECT_EQ(h.state.table.HighNames[1], "BOB");
  EXPECT_EQ(h.state.table.HighNames[2], "ANN");
  EXPECT_NE(ReadBytes(records::PlaceFile(1).name).find("\r\n- name BOB\r\n"), std::string::npos);
  EXPECT_NE(ReadBytes(records::PlaceFile(2).name).find("\r\n- name ANN\r\n"), std::string::npos);
  // The third place holds no game of this table: the stray file went with its place.
  EXPECT_FALSE(std::filesystem::exists(records::PlaceFile(3).name));
  for (int place : {1, 2}) EXPECT_EQ(Check(records::PlaceFile(place).name), 0) << place;
}

// Alters a real recording so the replay cannot reach the recorded ending, and checks that the
// replay still stops at the recorded end pass.
TEST(Replay, AReplayThatGoesAnotherWayStopsWhereTheRecordingEnds) {
  Harness h(kCount, 3);
  h.Click(h.mainWindow.newButtonHotArea);
  SteerGame(h, {.pieces = 5});
  h.Run();
  h.session->recorder.WaitForSaves();
  records::Recording recording;
  std::string error;
  ASSERT_TRUE(records::LoadRecording(records::kLastGameFile.name, recording, error)) << error;
  ASSERT_FALSE(recording.inputs.empty());
  // Paused at its first input and never resumed, the game cannot top out: the replay stops
  // where the recording says the game ended, however far off that is.
  RecordedInput pause = RecordedInput::Of(Kind::PauseToggle);
  pause.pass = recording.inputs[0].pass;
  recording.inputs.insert(recording.inputs.begin(), pause);
  // 2^60 passes: far beyond the game's own length.
  recording.result.endPass = uint64_t{1} << 60;
  ASSERT_TRUE(records::SaveRecording(h.dir.Path(), "paused.replay", recording, error)) << error;
  std::string out, err;
  EXPECT_EQ(Check("paused.replay", &out, &err), 1);
  // The check reports the differing ending and returns 1.
  EXPECT_NE(err.find("ending unfinished, recorded game-over"), std::string::npos) << err;
}

TEST(Replay, NoGameIsKeptWhenTheFilesFolderCannotBeUsed) {
  // The harness is given a folder that cannot be made, so no save may land in its folder.
  Harness h(200, 1, true, "The folder /nowhere cannot be made.");
  h.Click(h.mainWindow.newButtonHotArea);
  h.Run();
  h.Type(h.mainWindow, "ANN");
  h.KeyDown(h.mainWindow, 13);
  h.Run();
  h.session->recorder.WaitForSaves();
  EXPECT_TRUE(std::filesystem::is_empty(h.dir.Path()));
}

// Records a game, then watches it in a fresh headless runtime with no files given, pausing and
// resuming it, and expects the same result and no files written.
TEST(Replay, WatchingWritesNothingAndTheViewersPauseStopsTheGamesClock) {
  records::Recording recording;
  {
    Harness h(kCount, 11);
    h.Click(h.mainWindow.newButtonHotArea);
    SteerGame(h, {.pieces = 10, .pauseEvery = 4});
    h.When([&] { return h.game.Landings() >= 12; }, [&] { h.session->QuitGame(); });
    h.Run();
    h.session->recorder.WaitForSaves();
    std::string error;
    ASSERT_TRUE(records::LoadRecording(records::kLastGameFile.name, recording, error)) << error;
  }
  TempDir dir;
  plat::HeadlessRuntime headless = plat::MakeHeadlessRuntime();
  ReplaySession session(*headless.rt, recording, {});
  ASSERT_EQ(session.Start(), "");
  plat::Runtime& rt = *headless.rt;

  // The viewer presses Pause early in the game; while watching stands still the game's
  // passes do not move, and the viewer resumes after a while.
  const uint64_t holdAt = recording.start.startPass + 20 * recording.start.passesPerMeeting * 100;
  int heldMeetings = 0;
  uint64_t heldPass = 0;
  auto viewerHolds = rt.ClockHold;
  // Wraps the runtime's hold test. While held, the game's passes stay at the value seen on the
  // first held meeting and the overlay and caption show the pause. On the fifth held meeting Pause
  // is pressed again to resume.
  rt.ClockHold = [&] {
    const bool held = viewerHolds();
    if (held) {
      if (heldMeetings == 0) heldPass = rt.Passes();
      EXPECT_EQ(rt.Passes(), heldPass);
      EXPECT_TRUE(session.windows.mainWindow.pauseOverlay.Visible());
      EXPECT_EQ(session.windows.mainWindow.replayStatus.Caption(), "Replay paused");
      if (++heldMeetings == 5) session.windows.mainWindow.KeyDown(kKeyPause, 0);
    }
    // The hold is asked again after the checks, so the value returned includes the resume pressed
    // on the fifth meeting.
    return viewerHolds();
  };
  // The recorded game must still be running at holdAt, or the pause is never pressed.
  ASSERT_GT(recording.start.startPass + recording.result.endPass, holdAt);
  EXPECT_EQ(session.windows.mainWindow.replayStatus.Caption(), "Replay");
  EXPECT_TRUE(session.windows.mainWindow.replayStatus.Visible());
  headless.backend->Call(holdAt, [&] { session.windows.mainWindow.KeyDown(kKeyPause, 0); });
  const records::GameResult result = session.Play();

  EXPECT_EQ(heldMeetings, 5);
  // Pausing while watching does not change the result, which must equal the recorded one.
  EXPECT_EQ(result, recording.result);
  EXPECT_EQ(session.windows.mainWindow.replayStatus.Caption(), "Replay ended");
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// Watching (brixol --replay) plays the game, then shows how it ended until the viewer
// closes the window; closing it during the game ends watching there.
TEST(Replay, WatchingLastsUntilTheViewerClosesTheWindow) {
  records::Recording recording;
  {
    Harness h(kCount, 5);
    h.Click(h.mainWindow.newButtonHotArea);
    SteerGame(h, {.pieces = 4});
    h.When([&] { return h.game.Landings() >= 4; }, [&] { h.session->QuitGame(); });
    h.Run();
    h.session->recorder.WaitForSaves();
    std::string error;
    ASSERT_TRUE(records::LoadRecording(records::kLastGameFile.name, recording, error)) << error;
  }
  for (const bool closedDuringTheGame : {false, true}) {
    plat::HeadlessRuntime headless = plat::MakeHeadlessRuntime();
    ReplaySession session(*headless.rt, recording, {});
    ASSERT_EQ(session.Start(), "");
    const uint64_t end = recording.start.startPass + recording.result.endPass;
    plat::RawEvent close;
    close.kind = plat::RawEvent::Kind::Quit;
    // A Quit at half the end pass, or 1000 meetings after the end.
    headless.backend->At(closedDuringTheGame ? end / 2 : end + 1000 * recording.start.passesPerMeeting, close);
    session.Watch();
    // No events are left, so Watch stayed until the Quit was handled.
    EXPECT_EQ(headless.backend->PendingEvents(), 0u) << closedDuringTheGame;
    EXPECT_EQ(session.windows.mainWindow.replayStatus.Caption(), closedDuringTheGame ? "Replay" : "Replay ended");
    // Passes stop short of the end only when the window closed during the game.
    EXPECT_EQ(headless.rt->Passes() < end, closedDuringTheGame);
  }
}

}  // namespace
}  // namespace brixol::test

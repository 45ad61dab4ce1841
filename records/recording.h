// A recorded game: what makes it reproducible, every input that reached the game while it
// was played with the pass at which it was handled, and how it ended. Kept as a small,
// versioned text file that an editor can read:
//
//   brixol replay 1
//   calibration 12700000          the start-up count (the speed of every wait)
//   speed-factor 3175             the waits' factor that count gave
//   meeting 63500                 passes between two meetings with the window system
//   generator 9e37... x4          the random generator's state when the game began
//   start 81234567 81250000       the pass count at the start, and the next meeting
//   drop-pending no               a drop pressed before the game, for its first piece
//   all-bars no                   the hidden every-piece-a-bar switch
//   keys 37 39 89 88 40 32        the six bindings (left, right, turn left, turn right,
//                                 speed down, very speed down)
//   table 480 ALICE 0 - 0 -       the high-score table as the game began
//   12 down 39                    inputs: meetings since the previous input (and "+N"
//   3 up 39                       passes when not on a meeting), then what came
//   - name ZED                    "-": after the game, when the clock no longer ran
//   end 81234 game-over           passes from the start to the end, and why it ended
//   pieces 31                     what the game came to
//   lines 4
//   four-row-clears 0
//   points 1240
//   level 1
//   well 0123456789abcdef         a digest of the well's cells
//
// Texts (bindings, names, scores) are written with "%XX" for a space, a "%" and any
// character outside printable ASCII; "%" alone is the empty text. Lines starting with "#"
// are comments.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/key_bindings.h"
#include "records/score_file.h"

namespace records {

constexpr int kRecordingVersion = 1;

struct RecordedInput {
  enum class Kind {
    KeyDown,    // a key pressed in the main window: key, shift
    KeyUp,      // a key released: key, shift
    PadDown,    // a controller button pressed: padButton
    PadUp,      // released: padButton
    PauseToggle,  // the pause button: pauses or resumes
    Pause,      // minimizing, another program taking the focus, the icon menu: pauses only
    Tile,       // a press on a game-over tile: tile, mouseButton, shift
    Keys,       // the bindings changed: to Recording::keyChanges[keyChange]
    Name,       // the name in the name box: text
  };
  Kind kind = Kind::KeyDown;
  // Passes from the game's start at which it was handled; none: after the game ended
  // (while nothing ran, so no pass was made).
  std::optional<uint64_t> pass;
  // What came, each used by the kinds named above and 0 for the others.
  int key = 0;          // a Windows virtual-key code
  int padButton = 0;    // a plat::PadButton
  int tile = 0;         // the tile's index
  int mouseButton = 0;  // the mouse button bits
  int shift = 0;        // the shift state bits
  int keyChange = 0;    // an index into Recording::keyChanges
  std::string text;

  // Inputs of each kind, their pass to be set by whoever records them.
  static RecordedInput Of(Kind kind) {
    RecordedInput input;
    input.kind = kind;
    return input;
  }
  static RecordedInput Key(bool down, int key, int shift = 0) {
    RecordedInput input = Of(down ? Kind::KeyDown : Kind::KeyUp);
    input.key = key;
    input.shift = shift;
    return input;
  }
  static RecordedInput Pad(bool down, int padButton) {
    RecordedInput input = Of(down ? Kind::PadDown : Kind::PadUp);
    input.padButton = padButton;
    return input;
  }
  static RecordedInput TilePress(int tile, int mouseButton, int shift) {
    RecordedInput input = Of(Kind::Tile);
    input.tile = tile;
    input.mouseButton = mouseButton;
    input.shift = shift;
    return input;
  }
  static RecordedInput KeysChanged(int keyChange) {
    RecordedInput input = Of(Kind::Keys);
    input.keyChange = keyChange;
    return input;
  }

  bool operator==(const RecordedInput&) const = default;
};

struct GameResult {
  // Unfinished: a replay that did not top out by the time the recording says it did
  // (never written to a file).
  enum class Ending { GameOver, NewGame, Quit, Unfinished };
  Ending ending = Ending::GameOver;
  uint64_t endPass = 0;  // passes from the start: the top-out, the restart or the quit
  uint64_t pieces = 0;   // landings
  std::string lines, fourRowClears, points, level;  // the counters as shown
  uint64_t wellDigest = 0;

  bool operator==(const GameResult&) const = default;
};

// What makes a game reproducible as it begins: the game captures it when a recorded game
// begins (Game::CaptureStart) and is put back in it when the game is played again
// (Game::RestoreStart).
struct GameStart {
  double speedFactor = 0;
  uint64_t passesPerMeeting = 1;
  std::array<uint64_t, 4> generator{};
  uint64_t startPass = 0, nextMeeting = 1;
  bool dropPending = false;
  bool allBars = false;
  KeyBindings keys;
  HighScoreTable table;

  bool operator==(const GameStart&) const = default;
};

struct Recording {
  uint64_t calibrationCount = 0;
  GameStart start;
  std::vector<RecordedInput> inputs;  // timed ones in pass order, then those after the game
  std::vector<KeyBindings> keyChanges;  // what each Keys input changed the bindings to
  GameResult result;

  bool operator==(const Recording&) const = default;
};

// "game-over", "restart", "quit", "unfinished".
const char* EndingName(GameResult::Ending ending);

// The digest of a well's cells, column by column (FNV-1a over one byte a cell).
uint64_t WellDigest(const std::vector<uint8_t>& cells);
// A 64-bit word as the file writes the generator's state and the well's digest: 16
// hexadecimal digits.
std::string HexText(uint64_t word);

std::string FormatRecording(const Recording& recording);
// Reads a recording; false with `error` saying where and why ("line 12: ...") when the
// text is not one. A recording of a newer version is refused, not guessed at.
bool ParseRecording(const std::string& text, Recording& recording, std::string& error);

// Limits on what a recording may hold; larger files are refused as damaged.
constexpr std::size_t kMostRecordingBytes = 64u << 20, kLongestRecordingLine = 4096, kMostInputs = 1'000'000;

// The files: one the player names (from the working folder), and one of `folder` by its
// name. A save replaces the file atomically; false with `error` on failure (the old file
// stays).
bool LoadRecording(const std::string& path, Recording& recording, std::string& error);
bool SaveRecording(const std::filesystem::path& folder, const std::string& name, const Recording& recording,
                   std::string& error);

}  // namespace records

/*
 * Implements the scenario harness: byte file helpers, a throwaway working folder, and the Harness
 * that owns a GameSession built with test options. The input methods turn control-relative
 * positions into window-relative raw events and queue them on the headless back end for a chosen
 * pass. Message boxes are recorded and answered with Enter through the runtime's BoxShown hook.
 * PlaceCell and SetPiece edit the game state directly and then refresh the view, so a hand-made
 * change shows at once.
 */
#include "tests/support/harness.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>

namespace brixol::test {

void ExpectSaysCannotSave(const std::string& said, const std::string& what, const std::string& file) {
  // Splitting the message around the reason keeps the test free of its wording; for example, what
  // "scores" and file "s.txt" expect the start "brixol: cannot save scores (" and the end ");
  // s.txt is unchanged\n".
  const std::string start = "brixol: cannot save " + what + " (", end = "); " + file + " is unchanged\n";
  // rfind from position 0 can only match at the start, so a result of 0 means said begins with
  // start.
  EXPECT_EQ(said.rfind(start, 0), 0u) << said;
  // Strictly greater, so at least one character of reason must sit between the two parts.
  EXPECT_GT(said.size(), start.size() + end.size()) << "no reason in: " << said;
  EXPECT_TRUE(said.ends_with(end)) << said;
}

void ExpectPlacements(const std::vector<Placement>& rows) {
  for (const Placement& r : rows) {
    // Each failure is labelled with the control's name and index, so mismatches in a long list can
    // be told apart.
    SCOPED_TRACE(r.control->Name() + "(" + std::to_string(r.control->Index()) + ")");
    EXPECT_EQ(r.control->Left(), r.left);
    EXPECT_EQ(r.control->Top(), r.top);
    EXPECT_EQ(r.control->Width(), r.width);
    EXPECT_EQ(r.control->Height(), r.height);
    EXPECT_EQ(r.control->Visible(), r.visible);
  }
}

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened leaves the stream failed, so the iterator range is empty and the
  // result is an empty string.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The name joins the process id with a per-process counter, so neither concurrent test processes
// nor successive TempDirs in one process share a folder; old_ keeps the directory to return to.
TempDir::TempDir() : old_(fs::current_path()) {
  static std::atomic<int> serial{0};
  path_ = fs::temp_directory_path() /
          ("brixol-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  // Anything left over from an earlier process with the same id is cleared first.
  fs::remove_all(path_);
  fs::create_directories(path_);
  fs::current_path(path_);
}

// The old working directory is restored before removal, and removal reports through an error_code,
// so a failed delete does not throw from the destructor.
TempDir::~TempDir() {
  fs::current_path(old_);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

namespace {

GameOptions OptionsFor(uint64_t count, uint64_t seed, const std::filesystem::path& folder, const std::string& folderProblem) {
  GameOptions o;
  o.dataFolder = folder;
  o.dataFolderProblem = folderProblem;
  o.seed = seed;
  o.instanceLock.clear();
  // measure is replaced by one that returns the fixed count, so calibration does not depend on the
  // machine's speed.
  o.measure = [count](SpeedWindow&, plat::Runtime&) { return count; };
  return o;
}

}  // namespace

// Member order matters: dir is declared before session, so the fresh folder exists and is the
// working directory before the session is built with it; state refers into game.
Harness::Harness(uint64_t count, uint64_t seed, bool startUp, const std::string& folderProblem)
    : session(std::make_unique<GameSession>(rt, OptionsFor(count, seed, dir.Path(), folderProblem))),
      windows(session->windows),
      mainWindow(windows.mainWindow),
      game(session->game),
      state(GameInside::State(game)) {
  Follow(game);
  // Each box is recorded with its owner's window id (0 when it is modal for no window).
  // whileBoxOpen then gets its look, and Enter (key 13) is queued for the box to answer it.
  rt.BoxShown = [this](plat::MessageBoxWindow& box) {
    boxes.emplace_back(box.Title(), box.Text());
    boxOwners.push_back(box.ModalFor() ? box.ModalFor()->WindowId() : 0);
    if (whileBoxOpen) whileBoxOpen();
    KeyDown(box, 13);
  };
  // Startup runs only when asked, so a harness can also be built without it.
  if (startUp) session->Startup();
}

Harness::~Harness() = default;

namespace {

plat::RawEvent Mouse(plat::RawEvent::Kind kind, plat::Form& w, int x, int y, int button, int shift, int clicks = 1) {
  plat::RawEvent e;
  e.kind = kind;
  e.window = w.WindowId();
  e.x = x;
  e.y = y;
  e.button = button;
  e.shift = shift;
  e.clicks = clicks;
  return e;
}

}  // namespace

void Harness::Press(plat::Control& c, int x, int y, int button, int shift, uint64_t pass, int clicks) {
  // PositionOnForm gives the control's offset in its form; for example, a control at (100, 40)
  // with x=5, y=5 yields an event at (105, 45).
  plat::Point p = plat::PositionOnForm(c);
  backend.At(pass, Mouse(plat::RawEvent::Kind::MouseDown, c.OwnerForm(), p.x + x, p.y + y, button, shift, clicks));
}

void Harness::MoveTo(plat::Control& c, int x, int y, int buttons, int shift, uint64_t pass) {
  plat::Point p = plat::PositionOnForm(c);
  backend.At(pass, Mouse(plat::RawEvent::Kind::MouseMove, c.OwnerForm(), p.x + x, p.y + y, buttons, shift));
}

void Harness::Release(plat::Control& c, int x, int y, int button, int shift, uint64_t pass) {
  plat::Point p = plat::PositionOnForm(c);
  backend.At(pass, Mouse(plat::RawEvent::Kind::MouseUp, c.OwnerForm(), p.x + x, p.y + y, button, shift));
}

void Harness::Click(plat::Control& c, int x, int y, int button, int shift, uint64_t pass) {
  // Both events go to the same pass, with the press queued first.
  Press(c, x, y, button, shift, pass);
  Release(c, x, y, button, shift, pass);
}

// The form-level variants take coordinates already inside the window and always send a shift of 0.
void Harness::PressOn(plat::Form& w, int x, int y, int button, uint64_t pass) {
  backend.At(pass, Mouse(plat::RawEvent::Kind::MouseDown, w, x, y, button, 0));
}

void Harness::MoveOn(plat::Form& w, int x, int y, int buttons, uint64_t pass) {
  backend.At(pass, Mouse(plat::RawEvent::Kind::MouseMove, w, x, y, buttons, 0));
}

void Harness::ReleaseOn(plat::Form& w, int x, int y, int button, uint64_t pass) {
  backend.At(pass, Mouse(plat::RawEvent::Kind::MouseUp, w, x, y, button, 0));
}

void Harness::KeyDown(plat::Form& w, int key, uint64_t pass, int shift) {
  plat::RawEvent e;
  e.kind = plat::RawEvent::Kind::KeyDown;
  e.window = w.WindowId();
  e.key = key;
  e.shift = shift;
  backend.At(pass, e);
}

void Harness::KeyUp(plat::Form& w, int key, uint64_t pass, int shift) {
  plat::RawEvent e;
  e.kind = plat::RawEvent::Kind::KeyUp;
  e.window = w.WindowId();
  e.key = key;
  e.shift = shift;
  backend.At(pass, e);
}

void Harness::PadDown(plat::PadButton button, uint64_t pass) {
  plat::RawEvent e;
  e.kind = plat::RawEvent::Kind::PadDown;
  // Pad events carry no window, and the button's enum value travels in key.
  e.key = static_cast<int>(button);
  backend.At(pass, e);
}

void Harness::PadUp(plat::PadButton button, uint64_t pass) {
  plat::RawEvent e;
  e.kind = plat::RawEvent::Kind::PadUp;
  e.key = static_cast<int>(button);
  backend.At(pass, e);
}

void Harness::Type(plat::Form& w, const std::string& utf8, uint64_t pass) {
  plat::RawEvent e;
  e.kind = plat::RawEvent::Kind::Text;
  e.window = w.WindowId();
  e.text = utf8;
  backend.At(pass, e);
}

void Harness::PlayNewGame(uint64_t pass) {
  // Clicks the new-game hot area at (10, 10); Run returns once the scripted input is used up, with
  // the game played inside it.
  Click(mainWindow.newButtonHotArea, 10, 10, plat::kLeftButton, 0, pass);
  Run();
}

// The free function edits only the state; ShowChanges then brings the view into line with it.
int32_t Harness::PlaceCell(int column, int row, int colour) {
  const int32_t k = test::PlaceCell(state, column, row, colour);
  GameInside::ShowChanges(game);
  return k;
}

void Harness::SetPiece(const std::array<Cell, 4>& cells, int colour) {
  test::SetPiece(state, cells, colour);
  GameInside::ShowChanges(game);
}

}  // namespace brixol::test

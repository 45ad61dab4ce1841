/*
 * Sets up the working folder and the app under test, and turns scripted mouse, key and text input
 * into raw events queued on the headless back end at chosen passes. `TempDir` gives each test its
 * own folder and makes it the working folder until the test ends. `Harness` builds the headless
 * runtime and an `App` whose calibration count and seed are fixed, and may run its start-up. The
 * input helpers only queue events and probes; nothing is handled until `Run` pumps the runtime.
 * `dir` is declared before `app`, so the folder is already current when the app is built and
 * starts up, and relative file names resolve inside it.
 */
#include "tests/harness.h"

#include <unistd.h>

#include <atomic>

namespace brixol::test {

namespace fs = std::filesystem;

TempDir::TempDir() : old_(fs::current_path()) {
  // The process id keeps folders of parallel test processes apart, and the serial keeps folders
  // within one process apart, so two harnesses never share a folder.
  static std::atomic<int> serial{0};
  path_ = fs::temp_directory_path() /
          ("brixol-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
  // Clears a folder left behind under the same name, so the test starts with it empty.
  fs::remove_all(path_);
  fs::create_directories(path_);
  fs::current_path(path_);
}

// Leaves the folder before removing it, and uses the `error_code` overload so a failed removal
// cannot throw out of a destructor.
TempDir::~TempDir() {
  fs::current_path(old_);
  std::error_code ec;
  fs::remove_all(path_, ec);
}

namespace {

AppOptions OptionsFor(uint64_t count, uint64_t seed) {
  AppOptions o;
  o.seed = seed;
  o.instanceLock.clear();
  // Stands in for calibration with the fixed count. With the default 200, SpeedFactor is 200 /
  // 4000 = 0.05.
  o.measure = [count](Form3&, plat::Runtime&) { return count; };
  return o;
}

}  // namespace

// `backend` and `rt` refer into `headless`, and `g` and `f` refer into `app`. They are bound in
// declaration order, after their owners exist. With `startUp` false, a test can write files before
// calling `Startup` itself.
Harness::Harness(uint64_t count, uint64_t seed, bool startUp)
    : headless(plat::MakeHeadlessRuntime()),
      backend(*headless.backend),
      rt(*headless.rt),
      app(std::make_unique<App>(rt, OptionsFor(count, seed))),
      g(app->game),
      f(app->form1) {
  if (startUp) app->Startup();
}

Harness::~Harness() = default;

namespace {

// Builds a mouse event aimed at the window of `w`, with coordinates on that form.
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

// Turns coordinates relative to the control into form coordinates. For a control at (32, 392), a
// press at (10, 10) lands at (42, 402).
void Harness::Press(plat::Control& c, int x, int y, int button, int shift, uint64_t pass, int clicks) {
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

// Queues both events at the same pass, the press first.
void Harness::Click(plat::Control& c, int x, int y, int button, int shift, uint64_t pass) {
  Press(c, x, y, button, shift, pass);
  Release(c, x, y, button, shift, pass);
}

// The coordinates are already relative to the window's inside, so they are used unchanged, with no
// shift state.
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

void Harness::Type(plat::Form& w, const std::string& utf8, uint64_t pass) {
  plat::RawEvent e;
  e.kind = plat::RawEvent::Kind::Text;
  e.window = w.WindowId();
  e.text = utf8;
  backend.At(pass, e);
}

// The probe is queued through the back end like an event, so it runs at the meeting of that pass.
void Harness::At(uint64_t pass, std::function<void()> probe) { backend.Call(pass, std::move(probe)); }

void Harness::Run() { rt.Run(); }

// Clicks inside the new-game control `n`. `Run` then returns only when the script is used up and
// the game has ended.
void Harness::PlayNewGame(uint64_t pass) {
  Click(f.n, 10, 10, plat::kLeftButton, 0, pass);
  Run();
}

// Example: at SpeedFactor 0.05, DropDelay is 850, so a row takes 851 passes.
int64_t Harness::RowPasses() const { return static_cast<int64_t>(g.DropDelay) + 1; }

}  // namespace brixol::test

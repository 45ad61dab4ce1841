// The seven picture buttons of the four windows, as one table: the pressed face shows only
// strictly inside the hot area (and, for minimize and close, only for the left button
// alone), and a release inside, edges included, acts whatever button is released.
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace brixol::test {

namespace {

namespace fs = std::filesystem;
using plat::kLeftButton;
using plat::kMiddleButton;
using plat::kRightButton;

// One picture button as a table row: how to reach it, where its faces are, which control takes the
// pointer, and how to tell that it acted.
struct Member {
  std::string name;
  bool leftOnly;                                          // pressed face for the left button alone
  std::function<void(Harness&)> open;                     // makes the button reachable
  // Element 0 is the face on screen; 1 holds the resting picture and 2 the pressed one, as `check`
  // compares them.
  std::function<plat::ControlArray<plat::Image>&(Harness&)> faces;
  // For some buttons this is a separate hot-area control, for others face 0 itself.
  std::function<plat::Control&(Harness&)> hot;
  std::function<bool(Harness&)> acted;
};

// Kept in a static so the pointers stored in each Case stay valid for the whole run.
const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
      {"Minimize", true, [](Harness&) {}, [](Harness& h) -> auto& { return h.mainWindow.minimizeButton; },
       [](Harness& h) -> plat::Control& { return h.mainWindow.minimizeButton[0]; },
       [](Harness& h) { return h.mainWindow.GetWindowState() == plat::WindowState::Minimized && h.game.Paused(); }},
      {"Close", true,
       [](Harness&) {  // the files come back only if the close button saves them
         // Relative paths, so these are files in the working directory. `acted` finds them only if
         // closing writes them again.
         fs::remove("keys.brx");
         fs::remove("sco.brx");
       },
       [](Harness& h) -> auto& { return h.mainWindow.closeButton; }, [](Harness& h) -> plat::Control& { return h.mainWindow.closeButton[0]; },
       [](Harness& h) { return h.rt.Ended() && fs::exists("keys.brx") && fs::exists("sco.brx"); }},
      {"NewGame", false, [](Harness&) {}, [](Harness& h) -> auto& { return h.mainWindow.newButton; },
       [](Harness& h) -> plat::Control& { return h.mainWindow.newButtonHotArea; },
       [](Harness& h) { return h.game.Landings() > 0 && h.game.Over(); }},
      {"AboutOk", false, [](Harness& h) { h.windows.aboutBox.Open(); },
       [](Harness& h) -> auto& { return h.windows.aboutBox.okButton; }, [](Harness& h) -> plat::Control& { return h.windows.aboutBox.okHotArea; },
       [](Harness& h) { return !h.windows.aboutBox.Loaded() && !h.windows.aboutBox.IsShown(); }},
      {"KeysDefault", false,
       [](Harness& h) {
         // MoveLeft is moved off its default first; otherwise restoring "37" would look the same
         // as doing nothing.
         h.session->keys[records::Action::MoveLeft] = "65";
         h.windows.keyDialog.Open(h.session->keys);
       },
       [](Harness& h) -> auto& { return h.windows.keyDialog.defaultButton; },
       [](Harness& h) -> plat::Control& { return h.windows.keyDialog.defaultButton[0]; },
       [](Harness& h) { return h.session->keys[records::Action::MoveLeft] == "37" && h.windows.keyDialog.keyLabels[1].Caption() == "Left"; }},
      {"KeysOk", false, [](Harness& h) { h.windows.keyDialog.Open(h.session->keys); },
       [](Harness& h) -> auto& { return h.windows.keyDialog.okButton; }, [](Harness& h) -> plat::Control& { return h.windows.keyDialog.okButton[0]; },
       [](Harness& h) { return !h.windows.keyDialog.Loaded() && h.mainWindow.Enabled(); }},
      {"HelpOk", false, [](Harness& h) { h.windows.helpWindow.Open(h.session->keys, true); },
       [](Harness& h) -> auto& { return h.windows.helpWindow.okButton; },
       [](Harness& h) -> plat::Control& { return h.windows.helpWindow.okButton[0]; },
       [](Harness& h) { return !h.windows.helpWindow.Loaded() && !h.windows.helpWindow.IsShown(); }},
  };
  return members;
}

// A point of the hot area: x = fx * W + dx, y = fy * H + dy.
struct Spot {
  // With w = 40 and h = 20, {2, -1, 2, -1} gives (39, 19). For an odd width, the middle rounds
  // down by integer division.
  int fx2, dx, fy2, dy;  // fx2, fy2 in halves: 0 the near edge, 1 the middle, 2 the far edge
  int X(int w) const { return fx2 * w / 2 + dx; }
  int Y(int h) const { return fy2 * h / 2 + dy; }
};
constexpr Spot kMiddle{1, 0, 1, 0};

// The last two kinds depend on the member: the pressed face for a button that presses for any
// button versus one that presses for the left alone.
enum class Face { Resting, Pressed, PressedUnlessLeftOnly, PressedIfLeftOnly };
enum class Kind { Press, Move, Release };

struct Step {
  Kind kind;
  Spot at;
  int buttons;
  // Releases are not checked per step; the test checks the resting face once, after the run.
  Face face;  // after a press or a move; a release always leaves the face resting
};

struct Gesture {
  std::string name;
  std::vector<Step> steps;  // the last one is the release
  bool acts;
};

const std::vector<Gesture>& Gestures() {
  // Points at x = 0, y = 0, x = W or y = H lie on the edge. The face rests there, but a release
  // there still acts; a point one past W or above 0 cancels.
  const int L = kLeftButton, R = kRightButton;
  static const std::vector<Gesture> gestures = {
      {"ClickInside", {{Kind::Press, kMiddle, L, Face::Pressed}, {Kind::Move, kMiddle, L, Face::Pressed},
                       {Kind::Release, kMiddle, L, Face::Resting}}, true},
      {"NearEdgesRestOnMovesButActOnRelease",
       {{Kind::Press, kMiddle, L, Face::Pressed},
        {Kind::Move, {0, 0, 1, 0}, L, Face::Resting},   // x = 0
        {Kind::Move, {0, 1, 0, 1}, L, Face::Pressed},   // (1, 1)
        {Kind::Move, {1, 0, 0, 0}, L, Face::Resting},   // y = 0
        {Kind::Release, {0, 0, 0, 0}, L, Face::Resting}}, true},
      {"FarEdgesRestOnMovesButActOnRelease",
       {{Kind::Press, kMiddle, L, Face::Pressed},
        {Kind::Move, {2, 0, 1, 0}, L, Face::Resting},    // x = W
        {Kind::Move, {2, -1, 2, -1}, L, Face::Pressed},  // (W - 1, H - 1)
        {Kind::Move, {1, 0, 2, 0}, L, Face::Resting},    // y = H
        {Kind::Release, {2, 0, 2, 0}, L, Face::Resting}}, true},
      {"ReleaseBeyondTheRightEdgeCancels",
       {{Kind::Press, kMiddle, L, Face::Pressed}, {Kind::Move, {2, 1, 1, 0}, L, Face::Resting},
        {Kind::Release, {2, 1, 1, 0}, L, Face::Resting}}, false},
      {"ReleaseAboveCancels",
       {{Kind::Press, kMiddle, L, Face::Pressed}, {Kind::Release, {1, 0, 0, -1}, L, Face::Resting}}, false},
      {"ComingBackInShowsThePressedFaceAgain",
       {{Kind::Press, kMiddle, L, Face::Pressed}, {Kind::Move, {1, 0, 2, 5}, L, Face::Resting},
        {Kind::Move, kMiddle, L, Face::Pressed}, {Kind::Release, kMiddle, L, Face::Resting}}, true},
      {"RightButtonActsButPressesOnlyTheAnyButtonFaces",
       {{Kind::Press, kMiddle, R, Face::PressedUnlessLeftOnly},
        {Kind::Move, {1, 1, 1, 1}, R, Face::PressedUnlessLeftOnly},
        {Kind::Release, kMiddle, R, Face::Resting}}, true},
      // With two buttons held the left-only buttons ignore the move: their face stays.
      {"TwoButtonsHeldMoveOnlyTheAnyButtonFaces",
       {{Kind::Press, kMiddle, L, Face::Pressed},
        {Kind::Press, kMiddle, R, Face::Pressed},
        {Kind::Move, {0, 0, 1, 0}, L | R, Face::PressedIfLeftOnly},
        {Kind::Release, {2, 3, 1, 0}, R, Face::Resting}}, false},
      {"MiddleButtonReleaseInsideActs",
       {{Kind::Press, kMiddle, kMiddleButton, Face::PressedUnlessLeftOnly},
        {Kind::Release, {2, 0, 2, 0}, kMiddleButton, Face::Resting}}, true},
  };
  return gestures;
}

// Turns a step's expected face into "pressed?" for one member, using its leftOnly flag.
bool Expected(Face face, bool leftOnly) {
  switch (face) {
    case Face::Resting: return false;
    case Face::Pressed: return true;
    case Face::PressedUnlessLeftOnly: return !leftOnly;
    case Face::PressedIfLeftOnly: return leftOnly;
  }
  // Reached only by a value outside the four enumerators; it counts as resting.
  return false;
}

struct Case {
  const Member* member;
  const Gesture* gesture;
};

// Every member is paired with every gesture: 7 × 9 = 63 cases, each holding pointers into the two
// static tables.
std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Member& m : Members())
    for (const Gesture& g : Gestures()) cases.push_back({&m, &g});
  return cases;
}

// Lets gtest print a case as its member and gesture names instead of raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.member->name << " " << c.gesture->name; }

class PictureButton : public testing::TestWithParam<Case> {};

TEST_P(PictureButton, FaceFollowsThePointerAndTheReleaseInsideActs) {
  const Member& m = *GetParam().member;
  const Gesture& gesture = *GetParam().gesture;
  Harness h;
  // `open` runs before the faces and the hot control are looked up, and the size is taken from the
  // control once it is reachable.
  m.open(h);
  auto& faces = m.faces(h);
  plat::Control& hot = m.hot(h);
  // The size is read once; every step's point is computed from these two numbers.
  const int w = hot.Width(), ht = hot.Height();
  // "pressed" is true when the face shows the pressed holder, false when it shows the resting one.
  auto check = [&](size_t step, bool pressed) {
    SCOPED_TRACE("after step " + std::to_string(step + 1));
    const plat::Picture& shown = faces[0].GetPicture();
    EXPECT_EQ(shown, faces[pressed ? 2 : 1].GetPicture()) << "the face should be " << (pressed ? "pressed" : "resting");
  };
  // Before any step, the face must be resting.
  check(0, false);
  for (size_t i = 0; i < gesture.steps.size(); ++i) {
    const Step& s = gesture.steps[i];
    const int x = s.at.X(w), y = s.at.Y(ht);
    switch (s.kind) {
      case Kind::Press: h.Press(hot, x, y, s.buttons); break;
      case Kind::Move: h.MoveTo(hot, x, y, s.buttons); break;
      case Kind::Release: h.Release(hot, x, y, s.buttons); break;
    }
    // The check is queued behind the step's event and runs inside h.Run(). That is why `i` and `s`
    // are copied into the lambda instead of being referred to.
    if (s.kind != Kind::Release) h.At(0, [&, i, s] { check(i, Expected(s.face, m.leftOnly)); });
  }
  h.Run();
  // Every gesture ends in a release, which leaves the face resting whether or not it acted.
  check(gesture.steps.size() - 1, false);
  EXPECT_EQ(m.acted(h), gesture.acts);
}

INSTANTIATE_TEST_SUITE_P(SixButtons, PictureButton, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           // Member and gesture names hold only letters, so the joined name is a
                           // valid and distinct test name for each of the 63 cases.
                           return info.param.member->name + "_" + info.param.gesture->name;
                         });

}  // namespace

}  // namespace brixol::test

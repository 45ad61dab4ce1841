// Pausing and resuming in the window: the ways in, what the toggle shows and hides in the
// well, and the game-over fill that no way in can interrupt. (The keys while paused: the
// moves' tests.)
#include <algorithm>
#include <functional>

#include "tests/support/harness.h"

namespace brixol::test {

namespace {

// The face of the pause button, the flag, the overlay and the records table all tell the
// same state.
void ExpectPaused(Harness& h, bool paused) {
  SCOPED_TRACE(paused ? "expected paused" : "expected running");
  EXPECT_EQ(h.game.Paused(), paused);
  EXPECT_EQ(h.mainWindow.pauseButton[0].GetPicture(), h.mainWindow.pauseButton[paused ? 2 : 1].GetPicture());
  EXPECT_EQ(h.mainWindow.pauseOverlay.Visible(), paused);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(h.mainWindow.tableTitles[i].Visible(), paused) << "texte(" << i << ")";
    EXPECT_EQ(h.mainWindow.tableNames[i].Visible(), paused) << "noms(" << i << ")";
    EXPECT_EQ(h.mainWindow.tableScores[i].Visible(), paused) << "scores(" << i << ")";
  }
}

// Back-to-front place of a control among the well's children.
size_t Rank(const plat::Control& c) {
  const auto& children = c.Parent().Children();
  return static_cast<size_t>(std::find(children.begin(), children.end(), &c) - children.begin());
}

// The overlay over every sprite, tile and "Game Over" in the well; the table over the overlay.
void ExpectOverlayStacking(Harness& h) {
  MainWindow& f = h.mainWindow;
  const size_t overlay = Rank(f.pauseOverlay);
  for (int k = 1; k <= h.state.Sprites.Count(); ++k) {
    if (h.state.Sprites.Shown(k)) {
      EXPECT_LT(Rank(f.cellSprites[k]), overlay) << "piece(" << k << ")";
    }
  }
  for (int t = 1; t <= 153; ++t) {
    if (f.gameOverTiles.Exists(t)) {
      EXPECT_LT(Rank(f.gameOverTiles[t]), overlay) << "lose(" << t << ")";
    }
  }
  EXPECT_LT(Rank(f.gameOverText), overlay);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_GT(Rank(f.tableTitles[i]), overlay);
    EXPECT_GT(Rank(f.tableNames[i]), overlay);
    EXPECT_GT(Rank(f.tableScores[i]), overlay);
  }
}

void WindowEvent(Harness& h, plat::Form& w, plat::RawEvent::Kind kind, uint64_t pass) {
  plat::RawEvent e;
  e.kind = kind;
  e.window = w.WindowId();
  h.backend.At(pass, e);
}

// Another program takes the keyboard: the main window had it a pass before and loses it.
void LoseFocus(Harness& h, uint64_t pass) {
  WindowEvent(h, h.mainWindow, plat::RawEvent::Kind::FocusGained, pass - 1);
  WindowEvent(h, h.mainWindow, plat::RawEvent::Kind::FocusLost, pass);
}

void Minimize(Harness& h, bool byEvent, uint64_t pass) {
  if (byEvent) {
    plat::RawEvent e;
    e.kind = plat::RawEvent::Kind::Minimized;
    e.window = h.mainWindow.WindowId();
    h.backend.At(pass, e);
  } else {
    h.At(pass, [&h] { h.mainWindow.SetWindowState(plat::WindowState::Minimized); });
  }
}

void Restore(Harness& h, bool byEvent, uint64_t pass) {
  if (byEvent) {
    plat::RawEvent e;
    e.kind = plat::RawEvent::Kind::Restored;
    e.window = h.mainWindow.WindowId();
    h.backend.At(pass, e);
  } else {
    h.At(pass, [&h] { h.mainWindow.SetWindowState(plat::WindowState::Normal); });
  }
}

// One way into the toggle: what the player does (`act`), what follows it and must not
// resume (`after`: a release, restoring the window), whether doing it again resumes, and
// whether it opens the icon menu.
struct WayIn {
  const char* name;
  std::function<void(Harness&, uint64_t)> act, after;
  bool resumesToo, opensMenu = false;
};

const WayIn kWaysIn[] = {
    {"the pause key", [](Harness& h, uint64_t p) { h.KeyDown(h.mainWindow, kKeyPause, p); },
     [](Harness& h, uint64_t p) { h.KeyUp(h.mainWindow, kKeyPause, p); }, true},
    {"a left press on the pause button",
     [](Harness& h, uint64_t p) { h.Press(h.mainWindow.pauseButtonHotArea, 60, 20, plat::kLeftButton, 0, p); },
     [](Harness& h, uint64_t p) { h.Release(h.mainWindow.pauseButtonHotArea, 60, 20, plat::kLeftButton, 0, p); }, true},
    {"a right press on the pause button's edge",
     [](Harness& h, uint64_t p) { h.Press(h.mainWindow.pauseButtonHotArea, 0, 40, plat::kRightButton, 0, p); },
     [](Harness& h, uint64_t p) { h.Release(h.mainWindow.pauseButtonHotArea, 0, 40, plat::kRightButton, 0, p); }, true},
    {"Escape", [](Harness& h, uint64_t p) { h.KeyDown(h.mainWindow, 27, p); },
     [](Harness& h, uint64_t p) { h.KeyUp(h.mainWindow, 27, p); }, true},
    {"P", [](Harness& h, uint64_t p) { h.KeyDown(h.mainWindow, 80, p); },
     [](Harness& h, uint64_t p) { h.KeyUp(h.mainWindow, 80, p); }, true},
    {"another program taking the keyboard", [](Harness& h, uint64_t p) { LoseFocus(h, p); },
     [](Harness& h, uint64_t p) { WindowEvent(h, h.mainWindow, plat::RawEvent::Kind::FocusGained, p); }, false},
    {"minimizing the window", [](Harness& h, uint64_t p) { Minimize(h, false, p); },
     [](Harness& h, uint64_t p) { Restore(h, false, p); }, false},
    {"the window system minimizing it", [](Harness& h, uint64_t p) { Minimize(h, true, p); },
     [](Harness& h, uint64_t p) { Restore(h, true, p); }, false},
    {"opening the icon menu",
     [](Harness& h, uint64_t p) { h.Press(h.mainWindow.icon, 5, 5, plat::kLeftButton, 0, p); },
     // released far below the menu: neither dialog opens
     [](Harness& h, uint64_t p) { h.Release(h.mainWindow.icon, 5, 300, plat::kLeftButton, 0, p); }, false, true},
};

}  // namespace

// Each way in pauses a running game and holds the falling piece; what follows it (the
// release, restoring the window) does not resume. Doing it again while paused resumes for
// the key and the button, and leaves the game paused for minimizing and the icon menu, so
// a paused game minimized and restored stays paused. The pause key always resumes.
TEST(Pause, EveryWayInPausesARunningGameAndTheToggleResumesIt) {
  for (const WayIn& way : kWaysIn) {
    SCOPED_TRACE(way.name);
    Harness h;
    const uint64_t p = 3000;  // the first piece is falling
    int checks = 0;
    int16_t heldRow = 0;
    uint64_t landings = 0;
    way.act(h, p);
    h.At(p + 1, [&] {
      ExpectPaused(h, true);
      EXPECT_EQ(h.mainWindow.iconMenu.Visible(), way.opensMenu);
      heldRow = h.state.PieceY[1];
      landings = h.game.Landings();
      ++checks;
    });
    way.after(h, p + 2);
    h.At(p + 5000, [&] {  // six rows' time later the piece has not moved
      ExpectPaused(h, true);
      EXPECT_EQ(h.state.PieceY[1], heldRow);
      EXPECT_EQ(h.game.Landings(), landings);
      EXPECT_EQ(h.mainWindow.GetWindowState(), plat::WindowState::Normal);
      ++checks;
    });
    way.act(h, p + 5001);
    way.after(h, p + 5002);
    h.At(p + 5003, [&] {
      ExpectPaused(h, !way.resumesToo);
      ++checks;
    });
    if (!way.resumesToo) h.KeyDown(h.mainWindow, kKeyPause, p + 5004);
    h.At(p + 5005, [&] {
      ExpectPaused(h, false);
      ++checks;
    });
    h.At(p + 8000, [&] {  // and it falls again
      EXPECT_TRUE(h.state.PieceY[1] != heldRow || h.game.Landings() != landings);
      ++checks;
    });
    h.Deadline();
    h.PlayNewGame();
    EXPECT_EQ(checks, 5);
    EXPECT_TRUE(h.game.Over());
  }
}

// The fill pumps events, but no way in pauses it: each is tried alone, well inside the
// fill's 17 rows, and the sequence then ends as usual with the window still minimized.
TEST(Pause, NothingPausesTheGameOverFill) {
  Harness h;
  int checks = 0;
  auto stillFilling = [&] {
    EXPECT_TRUE(h.state.GameOverRunning);
    ExpectPaused(h, false);
    ++checks;
  };
  h.When([&] { return h.state.GameOverRunning; }, [&] {
    const uint64_t p = h.rt.Passes();
    h.KeyDown(h.mainWindow, kKeyPause, p + 1);
    h.At(p + 2, stillFilling);
    h.Press(h.mainWindow.pauseButtonHotArea, 60, 20, plat::kLeftButton, 0, p + 3);
    h.Release(h.mainWindow.pauseButtonHotArea, 60, 20, plat::kLeftButton, 0, p + 3);
    h.At(p + 4, stillFilling);
    h.Press(h.mainWindow.pauseButtonHotArea, 60, 20, plat::kRightButton, 0, p + 5);
    h.Release(h.mainWindow.pauseButtonHotArea, 60, 20, plat::kRightButton, 0, p + 5);
    h.At(p + 6, stillFilling);
    h.Press(h.mainWindow.icon, 5, 5, plat::kLeftButton, 0, p + 7);
    h.At(p + 8, [&] {
      EXPECT_TRUE(h.mainWindow.iconMenu.Visible());  // the menu opens, the game goes on
      stillFilling();
    });
    h.Release(h.mainWindow.icon, 5, 300, plat::kLeftButton, 0, p + 9);
    Minimize(h, false, p + 10);
    h.At(p + 11, stillFilling);
  }, 1);
  // Scheduled past any game, these come once the game has ended and nothing runs.
  const uint64_t afterTheGame = uint64_t{1} << 62;
  h.At(afterTheGame, [&] {
    EXPECT_EQ(h.mainWindow.GetWindowState(), plat::WindowState::Minimized);
    ++checks;
  });
  Restore(h, true, afterTheGame);
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 6);
  EXPECT_FALSE(h.state.GameOverRunning);
  EXPECT_TRUE(h.mainWindow.gameOverTiles.Exists(153));
  EXPECT_TRUE(h.mainWindow.gameOverText.Visible());
  EXPECT_TRUE(h.mainWindow.nameBox.Visible());  // the default table takes any game
  ExpectPaused(h, false);
}

// After a game over the name box is hidden while paused; resuming shows it again without
// the focus, but only when the game qualified.
TEST(Pause, TheNameBoxHidesWhilePausedAndComesBackWithoutTheFocus) {
  for (bool qualifies : {true, false}) {
    SCOPED_TRACE(qualifies ? "qualifying game" : "game below the table");
    Harness h(200, 1, false);
    if (!qualifies) {
      records::HighScoreTable t;
      t.HighScores = {"", "500", "400", "300"};
      t.HighNames = {"", "Ann", "Bob", "Cy"};
      ASSERT_TRUE(records::SaveRecords(t, h.dir.Path()));
    }
    ASSERT_TRUE(h.session->Startup());
    h.Deadline();
    h.PlayNewGame();
    ASSERT_TRUE(h.game.Over());
    EXPECT_EQ(h.state.NewHighScore, qualifies);
    EXPECT_EQ(h.mainWindow.nameBox.Visible(), qualifies);
    EXPECT_EQ(h.mainWindow.nameBox.HasFocus(), qualifies);

    h.KeyDown(h.mainWindow, kKeyPause);
    h.Run();
    ExpectPaused(h, true);
    EXPECT_FALSE(h.mainWindow.nameBox.Visible());
    EXPECT_FALSE(h.mainWindow.nameLabel.Visible());
    EXPECT_FALSE(h.mainWindow.nameBox.HasFocus());

    h.KeyDown(h.mainWindow, kKeyPause);
    h.Type(h.mainWindow, "Z");  // no box has the focus: the letter goes nowhere
    h.Run();
    ExpectPaused(h, false);
    EXPECT_EQ(h.mainWindow.nameBox.Visible(), qualifies);
    EXPECT_EQ(h.mainWindow.nameLabel.Visible(), qualifies);
    EXPECT_FALSE(h.mainWindow.nameBox.HasFocus());
    EXPECT_EQ(h.mainWindow.nameBox.Text(), "");
    if (qualifies) {  // a click into the box gives it the keys again
      h.Click(h.mainWindow.nameBox);
      h.Type(h.mainWindow, "Z");
      h.Run();
      EXPECT_EQ(h.mainWindow.nameBox.Text(), "Z");
    }
  }
}

// Every toggle restacks the well: during play over the cell sprites, after a game over
// over the tiles and "Game Over".
TEST(Pause, TheOverlayCoversTheWellAndTheTableLiesOverIt) {
  Harness h;
  int checks = 0;
  const uint64_t p = 30000;  // a few pieces have landed
  h.KeyDown(h.mainWindow, kKeyPause, p);
  h.At(p + 1, [&] {
    ASSERT_FALSE(h.game.Over());
    EXPECT_GT(h.state.Sprites.Count(), 8);
    ExpectOverlayStacking(h);
    ++checks;
  });
  h.KeyDown(h.mainWindow, kKeyPause, p + 2);
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 1);
  ASSERT_TRUE(h.mainWindow.gameOverTiles.Exists(153));

  h.KeyDown(h.mainWindow, kKeyPause);
  h.Run();
  ExpectPaused(h, true);
  ExpectOverlayStacking(h);
  h.KeyDown(h.mainWindow, kKeyPause);
  h.Run();
  ExpectPaused(h, false);
  ExpectOverlayStacking(h);
}

// Before any game the pause shows the table read at start-up; the pause button resumes.
TEST(Pause, BeforeTheFirstGameThePauseShowsTheRecordsReadAtStartUp) {
  Harness h(200, 1, false);
  records::HighScoreTable t;
  t.HighScores = {"", "500", "400", "300"};
  t.HighNames = {"", "Ann", "Bob", "Cy"};
  ASSERT_TRUE(records::SaveRecords(t, h.dir.Path()));
  ASSERT_TRUE(h.session->Startup());
  h.KeyDown(h.mainWindow, kKeyPause);
  h.Run();
  ExpectPaused(h, true);
  EXPECT_EQ(h.mainWindow.tableTitles[2].Caption(), "Second :");
  EXPECT_EQ(h.mainWindow.tableTitles[3].Caption(), "third :");  // lower case, as it always was
  EXPECT_EQ(h.mainWindow.tableNames[1].Caption(), "Ann");
  EXPECT_EQ(h.mainWindow.tableScores[3].Caption(), "300");
  h.Press(h.mainWindow.pauseButtonHotArea, 10, 10);
  h.Run();
  ExpectPaused(h, false);
  h.Release(h.mainWindow.pauseButtonHotArea, 10, 10);
  h.Run();
  ExpectPaused(h, false);
}

// The keyboard moving between the game's own windows, or coming back, does not pause;
// leaving with no game running does not pause either.
TEST(Pause, FocusMovingBetweenTheGamesWindowsDoesNotPause) {
  Harness h;
  const uint64_t p = 3000;
  int checks = 0;
  h.At(p - 2, [&] { h.windows.aboutBox.Show(); });
  WindowEvent(h, h.mainWindow, plat::RawEvent::Kind::FocusGained, p - 1);
  h.At(p, [&] { ASSERT_NE(h.windows.aboutBox.WindowId(), 0); });
  h.At(p + 1, [&] {
    // lost by the main window and gained by the about box at one meeting
    WindowEvent(h, h.mainWindow, plat::RawEvent::Kind::FocusLost, p + 2);
    WindowEvent(h, h.windows.aboutBox, plat::RawEvent::Kind::FocusGained, p + 2);
  });
  h.At(p + 3, [&] {
    ExpectPaused(h, false);
    ++checks;
  });
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 1);
  ASSERT_TRUE(h.game.Over());
  WindowEvent(h, h.windows.aboutBox, plat::RawEvent::Kind::FocusLost, 0);
  h.Run();
  ExpectPaused(h, false);
}

// Unplugging a controller pauses a running game; plugging one in again changes nothing
// until the player resumes.
TEST(Pause, AControllerThatGoesAwayPausesARunningGame) {
  Harness h;
  const uint64_t p = 3000;
  int checks = 0;
  plat::RawEvent removed;
  removed.kind = plat::RawEvent::Kind::PadRemoved;
  h.backend.At(p, removed);
  h.At(p + 1, [&] {
    EXPECT_TRUE(h.game.Paused());
    ++checks;
  });
  h.backend.At(p + 2, removed);  // a second one, while paused: stays paused
  h.At(p + 3, [&] {
    EXPECT_TRUE(h.game.Paused());
    ++checks;
  });
  h.PadDown(plat::PadButton::Start, p + 4);
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 2);
  EXPECT_FALSE(h.game.Paused());
  h.backend.At(0, removed);  // with no game running nothing pauses
  h.Run();
  EXPECT_FALSE(h.game.Paused());
}

}  // namespace brixol::test

// Pausing and resuming: the four ways in, what the toggle shows and hides in the well, the
// keys while paused, and the game-over fill that no way in can interrupt.
#include <algorithm>
#include <functional>

#include "tests/harness.h"

namespace brixol::test {

namespace {

// The face of the pause button, the flag, the overlay and the records table all tell the
// same state.
void ExpectPaused(Harness& h, bool paused) {
  SCOPED_TRACE(paused ? "expected paused" : "expected running");
  EXPECT_EQ(h.g.Paused, paused);
  EXPECT_EQ(h.f.pauseButton[0].GetPicture(), h.f.pauseButton[paused ? 2 : 1].GetPicture());
  EXPECT_EQ(h.f.pauseOverlay.Visible(), paused);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(h.f.tableTitles[i].Visible(), paused) << "texte(" << i << ")";
    EXPECT_EQ(h.f.tableNames[i].Visible(), paused) << "noms(" << i << ")";
    EXPECT_EQ(h.f.tableScores[i].Visible(), paused) << "scores(" << i << ")";
  }
}

// Back-to-front place of a control among the well's children.
size_t Rank(const plat::Control& c) {
  const auto& children = c.Parent().Children();
  return static_cast<size_t>(std::find(children.begin(), children.end(), &c) - children.begin());
}

// The overlay over every sprite, tile and "Game Over" in the well; the table over the overlay.
void ExpectOverlayStacking(Harness& h) {
  MainWindow& f = h.f;
  const size_t overlay = Rank(f.pauseOverlay);
  for (int k = 1; k <= h.g.SpriteCount; ++k) {
    if (h.g.SpriteLoaded[k]) {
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
  WindowEvent(h, h.f, plat::RawEvent::Kind::FocusGained, pass - 1);
  WindowEvent(h, h.f, plat::RawEvent::Kind::FocusLost, pass);
}

void Minimize(Harness& h, bool byEvent, uint64_t pass) {
  if (byEvent) {
    plat::RawEvent e;
    e.kind = plat::RawEvent::Kind::Minimized;
    e.window = h.f.WindowId();
    h.backend.At(pass, e);
  } else {
    h.At(pass, [&h] { h.f.SetWindowState(plat::WindowState::Minimized); });
  }
}

void Restore(Harness& h, bool byEvent, uint64_t pass) {
  if (byEvent) {
    plat::RawEvent e;
    e.kind = plat::RawEvent::Kind::Restored;
    e.window = h.f.WindowId();
    h.backend.At(pass, e);
  } else {
    h.At(pass, [&h] { h.f.SetWindowState(plat::WindowState::Normal); });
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
    {"the pause key", [](Harness& h, uint64_t p) { h.KeyDown(h.f, kKeyPause, p); },
     [](Harness& h, uint64_t p) { h.KeyUp(h.f, kKeyPause, p); }, true},
    {"a left press on the pause button",
     [](Harness& h, uint64_t p) { h.Press(h.f.pauseButtonHotArea, 60, 20, plat::kLeftButton, 0, p); },
     [](Harness& h, uint64_t p) { h.Release(h.f.pauseButtonHotArea, 60, 20, plat::kLeftButton, 0, p); }, true},
    {"a right press on the pause button's edge",
     [](Harness& h, uint64_t p) { h.Press(h.f.pauseButtonHotArea, 0, 40, plat::kRightButton, 0, p); },
     [](Harness& h, uint64_t p) { h.Release(h.f.pauseButtonHotArea, 0, 40, plat::kRightButton, 0, p); }, true},
    {"Escape", [](Harness& h, uint64_t p) { h.KeyDown(h.f, 27, p); },
     [](Harness& h, uint64_t p) { h.KeyUp(h.f, 27, p); }, true},
    {"P", [](Harness& h, uint64_t p) { h.KeyDown(h.f, 80, p); },
     [](Harness& h, uint64_t p) { h.KeyUp(h.f, 80, p); }, true},
    {"another program taking the keyboard", [](Harness& h, uint64_t p) { LoseFocus(h, p); },
     [](Harness& h, uint64_t p) { WindowEvent(h, h.f, plat::RawEvent::Kind::FocusGained, p); }, false},
    {"minimizing the window", [](Harness& h, uint64_t p) { Minimize(h, false, p); },
     [](Harness& h, uint64_t p) { Restore(h, false, p); }, false},
    {"the window system minimizing it", [](Harness& h, uint64_t p) { Minimize(h, true, p); },
     [](Harness& h, uint64_t p) { Restore(h, true, p); }, false},
    {"opening the icon menu",
     [](Harness& h, uint64_t p) { h.Press(h.f.icon, 5, 5, plat::kLeftButton, 0, p); },
     // released far below the menu: neither dialog opens
     [](Harness& h, uint64_t p) { h.Release(h.f.icon, 5, 300, plat::kLeftButton, 0, p); }, false, true},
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
      EXPECT_EQ(h.f.iconMenu.Visible(), way.opensMenu);
      heldRow = h.g.PieceY[1];
      landings = h.g.Landings();
      ++checks;
    });
    way.after(h, p + 2);
    h.At(p + 5000, [&] {  // six rows' time later the piece has not moved
      ExpectPaused(h, true);
      EXPECT_EQ(h.g.PieceY[1], heldRow);
      EXPECT_EQ(h.g.Landings(), landings);
      EXPECT_EQ(h.f.GetWindowState(), plat::WindowState::Normal);
      ++checks;
    });
    way.act(h, p + 5001);
    way.after(h, p + 5002);
    h.At(p + 5003, [&] {
      ExpectPaused(h, !way.resumesToo);
      ++checks;
    });
    if (!way.resumesToo) h.KeyDown(h.f, kKeyPause, p + 5004);
    h.At(p + 5005, [&] {
      ExpectPaused(h, false);
      ++checks;
    });
    h.At(p + 8000, [&] {  // and it falls again
      EXPECT_TRUE(h.g.PieceY[1] != heldRow || h.g.Landings() != landings);
      ++checks;
    });
    h.Deadline();
    h.PlayNewGame();
    EXPECT_EQ(checks, 5);
    EXPECT_TRUE(h.g.GameOver);
  }
}

// While paused the game keys do nothing and a held speed-down key is forgotten; the
// pause key still reaches the toggle, and after it the keys act again.
TEST(Pause, WhilePausedOnlyThePauseKeyActsAndEveryToggleClearsSoftDrop) {
  Harness h;
  const uint64_t p = 3000;
  int checks = 0;
  Checked<int16_t, 1, 4> x, y;
  h.KeyDown(h.f, kKeySpeedDown, p);  // held
  h.At(p + 1, [&] {
    EXPECT_TRUE(h.g.SoftDrop);
    ++checks;
  });
  h.KeyDown(h.f, kKeyPause, p + 2);
  h.At(p + 3, [&] {
    ExpectPaused(h, true);
    EXPECT_FALSE(h.g.SoftDrop);
    x = h.g.PieceX;
    y = h.g.PieceY;
    ++checks;
  });
  uint64_t q = p + 4;
  for (int key : {kKeyLeft, kKeyRight, kKeyTurnLeft, kKeyTurnRight, kKeySpeedDown, kKeyVerySpeedDown})
    h.KeyDown(h.f, key, q++);
  h.At(q++, [&] {
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(h.g.PieceX[i], x[i]);
      EXPECT_EQ(h.g.PieceY[i], y[i]);
    }
    EXPECT_FALSE(h.g.SoftDrop);
    EXPECT_FALSE(h.g.HardDrop);
    h.g.SoftDrop = true;  // however it was set, the resume forgets it too
    ++checks;
  });
  h.KeyDown(h.f, kKeyPause, q++);
  h.At(q++, [&] {
    ExpectPaused(h, false);
    EXPECT_FALSE(h.g.SoftDrop);
    ++checks;
  });
  h.KeyDown(h.f, kKeyRight, q++);
  h.At(q++, [&] {
    EXPECT_EQ(h.g.PieceX[1], x[1] + 1);
    ++checks;
  });
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 5);
}

// The fill pumps events, but no way in pauses it: each is tried alone, well inside the
// fill's 17 rows, and the sequence then ends as usual with the window still minimized.
TEST(Pause, NothingPausesTheGameOverFill) {
  Harness h;
  int checks = 0;
  auto stillFilling = [&] {
    EXPECT_TRUE(h.g.GameOverRunning);
    ExpectPaused(h, false);
    ++checks;
  };
  h.When([&] { return h.g.GameOverRunning; }, [&] {
    const uint64_t p = h.rt.Passes();
    h.KeyDown(h.f, kKeyPause, p + 1);
    h.At(p + 2, stillFilling);
    h.Press(h.f.pauseButtonHotArea, 60, 20, plat::kLeftButton, 0, p + 3);
    h.Release(h.f.pauseButtonHotArea, 60, 20, plat::kLeftButton, 0, p + 3);
    h.At(p + 4, stillFilling);
    h.Press(h.f.pauseButtonHotArea, 60, 20, plat::kRightButton, 0, p + 5);
    h.Release(h.f.pauseButtonHotArea, 60, 20, plat::kRightButton, 0, p + 5);
    h.At(p + 6, stillFilling);
    h.Press(h.f.icon, 5, 5, plat::kLeftButton, 0, p + 7);
    h.At(p + 8, [&] {
      EXPECT_TRUE(h.f.iconMenu.Visible());  // the menu opens, the game goes on
      stillFilling();
    });
    h.Release(h.f.icon, 5, 300, plat::kLeftButton, 0, p + 9);
    Minimize(h, false, p + 10);
    h.At(p + 11, stillFilling);
  }, 1);
  // Scheduled past any game, these come once the game has ended and nothing runs.
  const uint64_t afterTheGame = uint64_t{1} << 62;
  h.At(afterTheGame, [&] {
    EXPECT_EQ(h.f.GetWindowState(), plat::WindowState::Minimized);
    ++checks;
  });
  Restore(h, true, afterTheGame);
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 6);
  EXPECT_FALSE(h.g.GameOverRunning);
  EXPECT_TRUE(h.f.gameOverTiles.Exists(153));
  EXPECT_TRUE(h.f.gameOverText.Visible());
  EXPECT_TRUE(h.f.nameBox.Visible());  // the default table takes any game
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
      ASSERT_TRUE(records::SaveRecords(t));
    }
    ASSERT_TRUE(h.app->Startup());
    h.Deadline();
    h.PlayNewGame();
    ASSERT_TRUE(h.g.GameOver);
    EXPECT_EQ(h.g.NewHighScore, qualifies);
    EXPECT_EQ(h.f.nameBox.Visible(), qualifies);
    EXPECT_EQ(h.f.nameBox.HasFocus(), qualifies);

    h.KeyDown(h.f, kKeyPause);
    h.Run();
    ExpectPaused(h, true);
    EXPECT_FALSE(h.f.nameBox.Visible());
    EXPECT_FALSE(h.f.nameLabel.Visible());
    EXPECT_FALSE(h.f.nameBox.HasFocus());

    h.KeyDown(h.f, kKeyPause);
    h.Type(h.f, "Z");  // no box has the focus: the letter goes nowhere
    h.Run();
    ExpectPaused(h, false);
    EXPECT_EQ(h.f.nameBox.Visible(), qualifies);
    EXPECT_EQ(h.f.nameLabel.Visible(), qualifies);
    EXPECT_FALSE(h.f.nameBox.HasFocus());
    EXPECT_EQ(h.f.nameBox.Text(), "");
    if (qualifies) {  // a click into the box gives it the keys again
      h.Click(h.f.nameBox);
      h.Type(h.f, "Z");
      h.Run();
      EXPECT_EQ(h.f.nameBox.Text(), "Z");
    }
  }
}

// Every toggle restacks the well: during play over the cell sprites, after a game over
// over the tiles and "Game Over".
TEST(Pause, TheOverlayCoversTheWellAndTheTableLiesOverIt) {
  Harness h;
  int checks = 0;
  const uint64_t p = 30000;  // a few pieces have landed
  h.KeyDown(h.f, kKeyPause, p);
  h.At(p + 1, [&] {
    ASSERT_FALSE(h.g.GameOver);
    EXPECT_GT(h.g.SpriteCount, 8);
    ExpectOverlayStacking(h);
    ++checks;
  });
  h.KeyDown(h.f, kKeyPause, p + 2);
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 1);
  ASSERT_TRUE(h.f.gameOverTiles.Exists(153));

  h.KeyDown(h.f, kKeyPause);
  h.Run();
  ExpectPaused(h, true);
  ExpectOverlayStacking(h);
  h.KeyDown(h.f, kKeyPause);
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
  ASSERT_TRUE(records::SaveRecords(t));
  ASSERT_TRUE(h.app->Startup());
  h.KeyDown(h.f, kKeyPause);
  h.Run();
  ExpectPaused(h, true);
  EXPECT_EQ(h.f.tableTitles[2].Caption(), "Second :");
  EXPECT_EQ(h.f.tableTitles[3].Caption(), "third :");  // lower case, as it always was
  EXPECT_EQ(h.f.tableNames[1].Caption(), "Ann");
  EXPECT_EQ(h.f.tableScores[3].Caption(), "300");
  h.Press(h.f.pauseButtonHotArea, 10, 10);
  h.Run();
  ExpectPaused(h, false);
  h.Release(h.f.pauseButtonHotArea, 10, 10);
  h.Run();
  ExpectPaused(h, false);
}

// Escape and P pause only a running game, and only while no action is bound to them: a
// binding wins. The Pause key keeps acting with no game.
TEST(Pause, EscapeAndPPauseARunningGameUnlessBound) {
  struct Case {
    const char* name;
    int key;
    bool bindP;     // P bound to turning left
    bool inAGame;   // pressed while the first piece falls; else before any game and after one
    bool pauses;
  };
  const Case cases[] = {
      {"Escape during play", 27, false, true, true},
      {"P during play", 80, false, true, true},
      {"a bound P during play", 80, true, true, false},
      {"Escape bound elsewhere is still free", 27, true, true, true},
      {"Escape with no game", 27, false, false, false},
      {"P with no game", 80, false, false, false},
      {"the Pause key with no game", kKeyPause, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    if (c.bindP) h.g.keys[records::Action::TurnLeft] = "80";
    if (c.inAGame) {
      const uint64_t p = 3000;
      int checks = 0;
      Checked<int16_t, 1, 4> x;
      h.At(p - 1, [&] { x = h.g.PieceX; });
      h.KeyDown(h.f, c.key, p);
      h.At(p + 1, [&] {
        ExpectPaused(h, c.pauses);
        bool turned = false;  // a turn moves some cell sideways; a fall does not
        for (int i = 1; i <= 4; ++i) turned = turned || h.g.PieceX[i] != x[i];
        EXPECT_EQ(turned, c.bindP && !c.pauses);
        ++checks;
      });
      h.KeyDown(h.f, c.key, p + 2);  // pressed again: resumes, or turns again
      h.At(p + 3, [&] {
        ExpectPaused(h, false);
        ++checks;
      });
      h.Deadline();
      h.PlayNewGame();
      EXPECT_EQ(checks, 2);
    } else {
      h.KeyDown(h.f, c.key);
      h.Run();
      ExpectPaused(h, c.pauses);
      if (c.pauses) {
        h.KeyDown(h.f, c.key);
        h.Run();
      }
      h.Deadline();
      h.PlayNewGame();
      ASSERT_TRUE(h.g.GameOver);
      h.KeyDown(h.f, c.key);
      h.Run();
      ExpectPaused(h, c.pauses);
    }
  }
}

// The keyboard moving between the game's own windows, or coming back, does not pause;
// leaving with no game running does not pause either.
TEST(Pause, FocusMovingBetweenTheGamesWindowsDoesNotPause) {
  Harness h;
  const uint64_t p = 3000;
  int checks = 0;
  h.At(p - 2, [&] { h.app->aboutBox.Show(); });
  WindowEvent(h, h.f, plat::RawEvent::Kind::FocusGained, p - 1);
  h.At(p, [&] { ASSERT_NE(h.app->aboutBox.WindowId(), 0); });
  h.At(p + 1, [&] {
    // lost by the main window and gained by the about box at one meeting
    WindowEvent(h, h.f, plat::RawEvent::Kind::FocusLost, p + 2);
    WindowEvent(h, h.app->aboutBox, plat::RawEvent::Kind::FocusGained, p + 2);
  });
  h.At(p + 3, [&] {
    ExpectPaused(h, false);
    ++checks;
  });
  h.Deadline();
  h.PlayNewGame();
  EXPECT_EQ(checks, 1);
  ASSERT_TRUE(h.g.GameOver);
  WindowEvent(h, h.app->aboutBox, plat::RawEvent::Kind::FocusLost, 0);
  h.Run();
  ExpectPaused(h, false);
}

}  // namespace brixol::test

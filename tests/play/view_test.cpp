// What the player sees of a game: the view's mirror shows the state on the main window's
// controls. Each case sets a state by hand, lets the mirror show it, and looks at the
// controls: where the cells, the tiles and the preview stand, which pictures they show,
// what lies over what in the well, the counters' texts, the pause and the name box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/headless_backend.h"
#include "platform/runtime.h"
#include "play/game.h"
#include "shell/main_window.h"
#include "tests/support/game_inside.h"

namespace brixol::test {

namespace {

// Back-to-front place of a control among its container's children.
size_t StackPlace(const plat::Control& c) {
  const auto& children = c.Parent().Children();
  return static_cast<size_t>(std::find(children.begin(), children.end(), &c) - children.begin());
}

class View : public testing::Test {
 protected:
  void SetUp() override {
    window.Show();
    game.ShowIn(window.ViewForPlay());
  }
  void Show() { GameInside::ShowChanges(game); }
  const plat::Picture& CellPicture(int picture) { return window.cellPictures[picture].GetPicture(); }
  void ExpectCellSprite(int32_t k, int column, int row, int picture) {
    SCOPED_TRACE(testing::Message() << "piece(" << k << ")");
    ASSERT_TRUE(window.cellSprites.Exists(k));
    const plat::Image& sprite = window.cellSprites[k];
    EXPECT_TRUE(sprite.Visible());
    EXPECT_EQ(sprite.Left(), column * 20 - 20);
    EXPECT_EQ(sprite.Top(), row * 20 - 20);
    EXPECT_EQ(sprite.GetPicture(), CellPicture(picture));
  }
  void FillSpawnCells() {
    for (int r = 1; r <= 2; ++r)
      for (int c = 4; c <= 6; ++c) PlaceCell(s, c, r);
  }

  plat::HeadlessRuntime headless = plat::MakeHeadlessRuntime();
  plat::Runtime& rt = *headless.rt;
  MainWindow window{rt};
  Game game{rt, 1};
  GameState& s = GameInside::State(game);
};

}  // namespace

TEST_F(View, EachCellShowsItsPictureWhereItsRowAndColumnPutIt) {
  const int32_t corner = PlaceCell(s, 1, 1, 3);
  const int32_t bottom = PlaceCell(s, 9, 17, 7);
  const int32_t hidden = PlaceCell(s, 2, 0, 6);  // the row above the well: out of sight
  Show();
  ExpectCellSprite(corner, 1, 1, 3);
  EXPECT_EQ(window.cellSprites[corner].Left(), 0);
  EXPECT_EQ(window.cellSprites[corner].Top(), 0);
  ExpectCellSprite(bottom, 9, 17, 7);
  EXPECT_EQ(window.cellSprites[bottom].Left(), 160);
  EXPECT_EQ(window.cellSprites[bottom].Top(), 320);
  ExpectCellSprite(hidden, 2, 0, 6);
  EXPECT_EQ(window.cellSprites[hidden].Top(), -20);

  // A move, a new picture and a release show at the next look.
  s.Sprites.Place(corner, 4, 6);
  s.Sprites.SetPicture(bottom, 74);
  s.Sprites.Release(hidden);
  Show();
  ExpectCellSprite(corner, 4, 6, 3);
  ExpectCellSprite(bottom, 9, 17, 74);
  EXPECT_FALSE(window.cellSprites.Exists(hidden));
  EXPECT_EQ(window.cellSprites.Count(), 3u);  // the template and two cells
}

// The five landing frames of each colour: the last looks exactly like the colour's block.
TEST_F(View, TheLastLandingFrameLooksLikeTheColoursBlock) {
  for (int colour = 1; colour <= 7; ++colour) {
    SCOPED_TRACE(colour);
    const int32_t k = PlaceCell(s, colour, 17, colour);
    for (int frame = colour * 10; frame <= colour * 10 + 4; ++frame) {
      s.Sprites.SetPicture(k, frame);
      Show();
      EXPECT_EQ(window.cellSprites[k].GetPicture(), CellPicture(frame));
    }
    EXPECT_EQ(window.cellSprites[k].GetPicture()->pixels, CellPicture(colour)->pixels);
  }
}

// Each new cell lies just above the hidden template, so a newer cell lies below the older
// ones: a piece that appears over filled cells shows under them until it lands.
TEST_F(View, ANewerCellLiesBelowTheOlderOnesItOverlaps) {
  const int32_t older = PlaceCell(s, 5, 1, 2);
  Show();
  const int32_t newer = s.Sprites.Add(5, 1, 4);
  Show();
  EXPECT_LT(StackPlace(window.cellSprites[newer]), StackPlace(window.cellSprites[older]));
  EXPECT_GT(StackPlace(window.cellSprites[newer]), StackPlace(window.cellSprites[0]));
}

// A landing over filled cells takes their sprites away; a new game hands out index 1 again,
// to a new cell.
TEST_F(View, ACellThatGoesTakesItsElementAndANewGamesCellsAreNewOnes) {
  const int32_t covered = PlaceCell(s, 5, 2, 7);
  const int32_t piece = s.Sprites.Add(5, 2, 1);
  Show();
  s.Sprites.Release(covered);
  s.GridSprite(5, 2) = piece;
  Show();
  EXPECT_FALSE(window.cellSprites.Exists(covered));
  ExpectCellSprite(piece, 5, 2, 1);

  s.Sprites.ReleaseAll();
  s.Sprites.Restart();
  const int32_t first = s.Sprites.Add(3, 1, 5);
  ASSERT_EQ(first, 1);
  Show();
  ExpectCellSprite(first, 3, 1, 5);
  EXPECT_EQ(window.cellSprites.Count(), 2u);
  EXPECT_EQ(StackPlace(window.cellSprites[first]), StackPlace(window.cellSprites[0]) + 1);
}

TEST_F(View, TheCountersShowTheirNumbersAsText) {
  Show();
  EXPECT_EQ(window.linesCounter.Caption(), "0");
  EXPECT_EQ(window.fourRowClearsCounter.Caption(), "0");
  EXPECT_EQ(window.pointsCounter.Caption(), "0");
  EXPECT_EQ(window.levelCounter.Caption(), "1");
  s.Lines = 227;
  s.FourRowClears = 666;
  s.Points = 66600;
  s.Level = 6;
  Show();
  EXPECT_EQ(window.linesCounter.Caption(), "227");
  EXPECT_EQ(window.fourRowClearsCounter.Caption(), "666");
  EXPECT_EQ(window.pointsCounter.Caption(), "66600");
  EXPECT_EQ(window.levelCounter.Caption(), "6");
}

// The preview maps column 4 to x = 0 and row 1 to y = 0, so every shape fits the 60 x 80
// box; its cells show the next piece's colour. Until a piece is drawn the layout stays.
TEST_F(View, ThePreviewShowsTheNextPieceInItsShapeAndColour) {
  Show();
  EXPECT_EQ(window.previewCells[1].Left(), 64);
  EXPECT_EQ(window.previewCells[1].Top(), 56);
  struct Case {
    char letter;
    std::array<Cell, 4> cells;
    std::array<plat::Point, 4> preview;  // cells 1..4 inside Picture1
  };
  const Case cases[] = {
      {'S', {{{6, 1}, {5, 1}, {5, 2}, {4, 2}}}, {{{40, 0}, {20, 0}, {20, 20}, {0, 20}}}},
      {'Z', {{{6, 2}, {5, 2}, {5, 1}, {4, 1}}}, {{{40, 20}, {20, 20}, {20, 0}, {0, 0}}}},
      {'L', {{{6, 1}, {5, 1}, {4, 1}, {4, 2}}}, {{{40, 0}, {20, 0}, {0, 0}, {0, 20}}}},
      {'J', {{{4, 1}, {5, 1}, {6, 1}, {6, 2}}}, {{{0, 0}, {20, 0}, {40, 0}, {40, 20}}}},
      {'T', {{{4, 1}, {5, 1}, {6, 1}, {5, 2}}}, {{{0, 0}, {20, 0}, {40, 0}, {20, 20}}}},
      {'O', {{{4, 1}, {5, 1}, {4, 2}, {5, 2}}}, {{{0, 0}, {20, 0}, {0, 20}, {20, 20}}}},
      {'I', {{{5, 1}, {5, 2}, {5, 3}, {5, 4}}}, {{{20, 0}, {20, 20}, {20, 40}, {20, 60}}}},
  };
  int colour = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    colour = colour % 7 + 1;
    s.NextColor = static_cast<int16_t>(colour);
    for (int i = 1; i <= 4; ++i) {
      s.NextX[i] = static_cast<int16_t>(c.cells[i - 1].first);
      s.NextY[i] = static_cast<int16_t>(c.cells[i - 1].second);
    }
    Show();
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(window.previewCells[i].Left(), c.preview[i - 1].x) << "cell " << i;
      EXPECT_EQ(window.previewCells[i].Top(), c.preview[i - 1].y) << "cell " << i;
      EXPECT_EQ(window.previewCells[i].GetPicture(), CellPicture(colour));
    }
  }
}

// Tile t stands over column 9 - (t-1) mod 9 of row 17 - (t-1) div 9, each over the cells
// beneath it; "Game Over" stands over the tiles; tile 94 has a frame while it is marked.
TEST_F(View, TheTilesCoverTheWellAndGameOverStandsOverThem) {
  const int32_t corner = PlaceCell(s, 9, 17);
  Show();
  for (int placed = 9; placed <= 153; placed += 9) {
    s.TilesPlaced = placed;
    Show();
    EXPECT_TRUE(window.gameOverTiles.Exists(placed));
    EXPECT_FALSE(window.gameOverTiles.Exists(placed + 1));
  }
  EXPECT_GT(StackPlace(window.gameOverTiles[1]), StackPlace(window.cellSprites[corner]));
  const std::pair<int, plat::Point> corners[] = {{1, {160, 320}}, {9, {0, 320}}, {10, {160, 300}},
                                                 {94, {100, 120}}, {153, {0, 0}}};
  for (const auto& [t, at] : corners) {
    EXPECT_EQ(window.gameOverTiles[t].Left(), at.x) << t;
    EXPECT_EQ(window.gameOverTiles[t].Top(), at.y) << t;
  }
  for (int t = 1; t <= 153; ++t) {
    const plat::Image& tile = window.gameOverTiles[t];
    EXPECT_EQ(tile.Left(), (9 - (t - 1) % 9) * 20 - 20) << t;
    EXPECT_EQ(tile.Top(), (17 - (t - 1) / 9) * 20 - 20) << t;
    EXPECT_TRUE(tile.Visible()) << t;
    EXPECT_EQ(tile.BorderStyle(), 0) << t;
  }
  EXPECT_FALSE(window.gameOverText.Visible());

  s.GameOverShown = true;
  s.GestureTileFramed = true;
  Show();
  EXPECT_TRUE(window.gameOverText.Visible());
  EXPECT_EQ(window.gameOverText.Caption(), "Game Over");
  EXPECT_GT(StackPlace(window.gameOverText), StackPlace(window.gameOverTiles[153]));
  for (int t = 1; t <= 153; ++t) EXPECT_EQ(window.gameOverTiles[t].BorderStyle(), t == 94 ? 1 : 0) << t;
  s.GestureTileFramed = false;
  Show();
  EXPECT_EQ(window.gameOverTiles[94].BorderStyle(), 0);

  // A new game takes the tiles and "Game Over" away.
  s.TilesPlaced = 0;
  s.GameOverShown = false;
  Show();
  EXPECT_FALSE(window.gameOverTiles.Exists(1));
  EXPECT_EQ(window.gameOverTiles.Count(), 1u);
  EXPECT_FALSE(window.gameOverText.Visible());
}

// A game that ends in all-bars mode frames tile 94 as the fill places it; at its end the
// cells are gone and only the template is left.
TEST_F(View, AGameOverSeenThroughTheMirror) {
  s.SpeedFactor = 0.05;
  s.AllBars = true;
  FillSpawnCells();
  Show();
  GameInside::CheckTop(game);
  Show();
  EXPECT_EQ(window.gameOverTiles.Count(), 154u);
  for (int t = 1; t <= 153; ++t) EXPECT_EQ(window.gameOverTiles[t].BorderStyle(), t == 94 ? 1 : 0) << t;
  EXPECT_EQ(window.cellSprites.Count(), 1u);  // only the template is left
  EXPECT_TRUE(window.gameOverText.Visible());
}

// The pause shows the pressed face, the overlay over everything in the well and the table
// over the overlay; resuming shows the resting face and hides them.
TEST_F(View, ThePauseCoversTheWellAndShowsTheTable) {
  const int32_t k = PlaceCell(s, 5, 17);
  s.TilesPlaced = 153;
  s.GameOverShown = true;
  s.table.HighNames = {"", "Ann", "Bob", "Cy"};
  s.table.HighScores = {"", "500", "400", "300"};
  Show();
  EXPECT_EQ(window.tableNames[1].Caption(), "Ann");
  EXPECT_EQ(window.tableScores[3].Caption(), "300");
  for (bool paused : {true, false, true}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    game.ShowPaused(paused);
    EXPECT_EQ(window.pauseButton[0].GetPicture(), window.pauseButton[paused ? 2 : 1].GetPicture());
    EXPECT_EQ(window.pauseOverlay.Visible(), paused);
    const size_t overlay = StackPlace(window.pauseOverlay);
    EXPECT_LT(StackPlace(window.cellSprites[k]), overlay);
    EXPECT_LT(StackPlace(window.gameOverTiles[153]), overlay);
    EXPECT_LT(StackPlace(window.gameOverText), overlay);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(window.tableTitles[i].Visible(), paused);
      EXPECT_EQ(window.tableNames[i].Visible(), paused);
      EXPECT_EQ(window.tableScores[i].Visible(), paused);
      EXPECT_GT(StackPlace(window.tableTitles[i]), overlay);
      EXPECT_GT(StackPlace(window.tableNames[i]), overlay);
      EXPECT_GT(StackPlace(window.tableScores[i]), overlay);
    }
  }
}

// Opened, the name box stands over the tiles with the keys and its name selected; hidden it
// loses them; shown again it comes back without them. A name set by the game shows in it.
TEST_F(View, TheNameBoxOpensWithTheKeysAndComesBackWithoutThem) {
  s.TilesPlaced = 153;
  s.Name = "Zed";
  Show();
  EXPECT_EQ(window.nameBox.Text(), "Zed");
  EXPECT_FALSE(window.nameBox.Visible());

  s.NameBoxShown = true;
  ++s.NameBoxOpenings;
  Show();
  EXPECT_TRUE(window.nameBox.Visible());
  EXPECT_TRUE(window.nameLabel.Visible());
  EXPECT_GT(StackPlace(window.nameLabel), StackPlace(window.gameOverTiles[153]));
  EXPECT_EQ(rt.Focused(), &window.nameBox);
  EXPECT_EQ(window.nameBox.SelStart(), 0);
  EXPECT_EQ(window.nameBox.SelLength(), 3);

  s.NameBoxShown = false;
  Show();
  EXPECT_FALSE(window.nameBox.Visible());
  EXPECT_FALSE(window.nameLabel.Visible());
  EXPECT_FALSE(window.nameBox.HasFocus());

  s.NameBoxShown = true;
  Show();
  EXPECT_TRUE(window.nameBox.Visible());
  EXPECT_FALSE(window.nameBox.HasFocus());

  // What the player typed stays, whatever the game last had.
  window.nameBox.SetText("Amy");
  Show();
  EXPECT_EQ(window.nameBox.Text(), "Amy");
}

// A read-only box (a replay's) opens without the keys.
TEST_F(View, AReadOnlyNameBoxOpensWithoutTheKeys) {
  window.nameBox.SetEnabled(false);
  s.NameBoxShown = true;
  ++s.NameBoxOpenings;
  Show();
  EXPECT_TRUE(window.nameBox.Visible());
  EXPECT_FALSE(window.nameBox.HasFocus());
}

}  // namespace brixol::test

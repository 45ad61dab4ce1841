// Removing full rows: what moves, what the counters say and how the fall speeds up.
// Each case is a well as a landing leaves it, one clearing of rows, and the well, the
// sprites and the counters that follow.
#include <map>

#include "platform/convert.h"
#include "play/rules.h"
#include "tests/support/rules_harness.h"

namespace brixol::test {

namespace {

// A well as a game leaves it right after a landing, before its rows are cleared.
class LineClear : public testing::Test {
 protected:
  void SetUp() override {
    h.state.DropDelay = h.state.SpeedFactor * 17000;
    h.state.Lines = h.state.FourRowClears = h.state.Points = 0;
    h.state.Level = 1;
  }

  // Every filled cell of rows 0..17, with its sprite and the picture that sprite shows.
  struct Filled {
    int32_t sprite;
    int picture;
    bool operator==(const Filled&) const = default;
  };
  std::map<Cell, Filled> Well() {
    std::map<Cell, Filled> well;
    for (int r = 0; r <= 17; ++r)
      for (int c = 1; c <= 9; ++c)
        if (h.state.Grid(c, r) == 1) well[{c, r}] = {h.state.GridSprite(c, r), h.state.Sprites[h.state.GridSprite(c, r)].picture};
    return well;
  }
  // The well after the given rows have moved down by `by[row]` rows; rows not named stay.
  std::map<Cell, Filled> Moved(const std::map<Cell, Filled>& before, const std::map<int, int>& by) {
    std::map<Cell, Filled> after;
    for (const auto& [cell, filled] : before) {
      auto it = by.find(cell.second);
      after[{cell.first, cell.second + (it == by.end() ? 0 : it->second)}] = filled;
    }
    return after;
  }
  void ExpectSpritesWhereTheGridSays() {
    for (int r = 0; r <= 17; ++r)
      for (int c = 1; c <= 9; ++c)
        if (h.state.Grid(c, r) == 1) {
          const int32_t k = h.state.GridSprite(c, r);
          EXPECT_TRUE(h.state.Sprites.Shown(k)) << "cell " << c << ", " << r;
          EXPECT_EQ(Cell(h.state.Sprites[k].column, h.state.Sprites[k].row), Cell(c, r));
        }
  }
  std::vector<int32_t> SpritesOfRow(int row) {
    std::vector<int32_t> sprites;
    for (int c = 1; c <= 9; ++c) sprites.push_back(h.state.GridSprite(c, row));
    return sprites;
  }
  void ExpectGone(const std::vector<int32_t>& sprites) {
    for (int32_t k : sprites) EXPECT_FALSE(h.state.Sprites.Shown(k)) << k;
  }
  void ExpectCounters(const char* lines, const char* fours, const char* points, const char* level) {
    EXPECT_EQ(plat::NumberToText(h.state.Lines), lines);
    EXPECT_EQ(plat::NumberToText(h.state.FourRowClears), fours);
    EXPECT_EQ(plat::NumberToText(h.state.Points), points);
    EXPECT_EQ(plat::NumberToText(h.state.Level), level);
  }
  void ClearLines() { brixol::ClearLines(h.state, GameInside::Cues(h.game)); }

  RulesHarness h;
};

}  // namespace

TEST_F(LineClear, RowsFifteenAndSeventeenGoButSixteenStays) {
  h.FillRow(17);
  h.FillRow(16, {1});
  h.FillRow(15);
  h.PlaceCell(3, 14, 3);
  h.PlaceCell(7, 14, 4);
  h.PlaceCell(5, 1, 5);
  h.PlaceCell(2, 0, 6);  // the hidden row is never removed and never moved
  const auto removed15 = SpritesOfRow(15), removed17 = SpritesOfRow(17);
  auto before = Well();
  for (int c = 1; c <= 9; ++c) before.erase({c, 15}), before.erase({c, 17});
  const double delay = h.state.DropDelay;

  ClearLines();

  // Row 15 goes first (rows 1 to 14 move down one), then row 17 (rows 1 to 16 move down one).
  EXPECT_EQ(Well(), Moved(before, {{1, 2}, {14, 2}, {16, 1}}));
  ExpectSpritesWhereTheGridSays();
  ExpectGone(removed15);
  ExpectGone(removed17);
  EXPECT_EQ(h.state.Sprites[h.state.GridSprite(2, 0)].row, 0);
  for (int c = 1; c <= 9; ++c) EXPECT_EQ(h.state.Grid(c, 1), 0);
  ExpectCounters("2", "0", "30", "1");
  EXPECT_DOUBLE_EQ(h.state.DropDelay, delay - 150 * h.state.SpeedFactor);
  EXPECT_EQ(h.Cues("enl\xC3\xA8ve"), 2);
}

TEST_F(LineClear, FourRowsAtOnceCountAsABrixol) {
  for (int r = 14; r <= 17; ++r) h.FillRow(r);
  h.PlaceCell(4, 13, 2);
  h.PlaceCell(4, 12, 2);
  const double delay = h.state.DropDelay;

  ClearLines();

  std::map<Cell, int> filled;
  for (int r = 0; r <= 17; ++r)
    for (int c = 1; c <= 9; ++c)
      if (h.state.Grid(c, r)) ++filled[{c, r}];
  EXPECT_EQ(filled, (std::map<Cell, int>{{{4, 16}, 1}, {{4, 17}, 1}}));
  ExpectSpritesWhereTheGridSays();
  ExpectCounters("4", "1", "100", "1");
  EXPECT_DOUBLE_EQ(h.state.DropDelay, delay - 300 * h.state.SpeedFactor);
}

TEST_F(LineClear, PointsGrowByTenTimesTheRowsCountAndSetTheLevel) {
  struct Case {
    double pointsBefore;
    int rows;
    const char* lines;
    const char* points;
    const char* level;
  };
  const Case cases[] = {
      {0, 1, "1", "10", "1"},     {0, 2, "2", "30", "1"},       {0, 3, "3", "60", "1"},
      {380, 1, "1", "390", "1"},  {390, 1, "1", "400", "2"},    {370, 2, "2", "400", "2"},
      {790, 1, "1", "800", "3"},  {770, 2, "2", "800", "3"},
      // No row: nothing is recomputed, not even the level, and the fall keeps its speed.
      {800, 0, "0", "800", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pointsBefore << " + " << c.rows << " rows");
    SetUp();
    h.state.Points = c.pointsBefore;
    for (int r = 17; r > 17 - c.rows; --r) h.FillRow(r);
    h.FillRow(17 - c.rows, {5});
    const double delay = h.state.DropDelay;
    ClearLines();
    ExpectCounters(c.lines, "0", c.points, c.level);
    EXPECT_DOUBLE_EQ(h.state.DropDelay, delay - 75 * c.rows * h.state.SpeedFactor);
    for (int r = 1; r <= 17; ++r)  // clear the well for the next case
      for (int col = 1; col <= 9; ++col)
        if (h.state.Grid(col, r)) {
          h.state.Sprites.Release(h.state.GridSprite(col, r));
          h.state.Grid(col, r) = 0;
          h.state.GridSprite(col, r) = 0;
        }
  }
}

TEST_F(LineClear, DropDelayTurnsNegativeAtThe227thRow) {
  for (int row = 1; row <= 227; ++row) {
    h.FillRow(17);
    ClearLines();
    if (row == 226) {
      EXPECT_GT(h.state.DropDelay, 0);
      EXPECT_NEAR(h.state.DropDelay, h.state.SpeedFactor * 50, 1e-9);
    }
  }
  EXPECT_LT(h.state.DropDelay, 0);
  EXPECT_NEAR(h.state.DropDelay, h.state.SpeedFactor * (17000 - 75 * 227), 1e-9);
  ExpectCounters("227", "0", "2270", "6");
}

}  // namespace brixol::test

// The table's rules on their own: which points reach it and where an entry goes.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "records/high_scores.h"

namespace {

using Places = std::array<std::string, 3>;

records::HighScoreTable TableOf(const Places& scores, const Places& names) {
  records::HighScoreTable table;
  for (int k = 1; k <= 3; ++k) {
    table.HighScores[k] = scores[k - 1];
    table.HighNames[k] = names[k - 1];
  }
  return table;
}

TEST(HighScoreTable, PointsEnterAboveEveryScoreTheyAreNotBelow) {
  struct Case {
    const char* what;
    Places scores;
    const char* points;
    bool qualifies;
    int place;  // where the entry goes (0: nowhere)
    Places scoresAfter, namesAfter;
  };
  const Places kNames{"Ann", "Bob", "Cy"};
  const Case cases[] = {
      {"a tie goes above the older entry", {"500", "400", "300"}, "400", true, 2, {"500", "400", "400"}, {"Ann", "Dee", "Bob"}},
      {"first place", {"500", "400", "300"}, "900", true, 1, {"900", "500", "400"}, {"Dee", "Ann", "Bob"}},
      {"third place", {"500", "400", "300"}, "350", true, 3, {"500", "400", "350"}, {"Ann", "Bob", "Dee"}},
      {"below the third", {"500", "400", "300"}, "299", false, 0, {"500", "400", "300"}, kNames},
      // Scores compare by the number they start with; the entry keeps the text it was given.
      {"texts read by their leading number", {"500 pts", "abc", "-"}, "0", true, 2, {"500 pts", "0", "abc"},
       {"Ann", "Dee", "Bob"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    records::HighScoreTable table = TableOf(c.scores, kNames);
    EXPECT_EQ(records::Qualifies(table, c.points), c.qualifies);
    EXPECT_EQ(records::Enter(table, "Dee", c.points), c.place);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(table.HighScores[k], c.scoresAfter[k - 1]) << "place " << k;
      EXPECT_EQ(table.HighNames[k], c.namesAfter[k - 1]) << "place " << k;
    }
  }
}

}  // namespace

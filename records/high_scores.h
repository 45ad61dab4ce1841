// The rules of the three-place high-score table, over the table alone: which points reach
// it and where a new entry goes. Scores compare by the number they start with ("120" is
// 120, a text without a number is 0).
#pragma once
#include <string>
#include <string_view>

#include "records/score_file.h"

namespace records {

// Points reach the table when they are not below the third score.
bool Qualifies(const HighScoreTable& table, std::string_view points);

// Enters `name` with `points` at the first place whose score is not above the points (so
// a tie goes above the older entry); the places below move down one and the third drops
// out. The result is the place (1 to 3); when every score is above the points nothing
// changes and the result is 0.
int Enter(HighScoreTable& table, const std::string& name, const std::string& points);

}  // namespace records

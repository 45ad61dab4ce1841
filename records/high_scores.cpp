/*
 * Scores are compared by plat::LeadingNumber, but the table keeps the texts themselves; places run
 * 1 to 3.
 */
#include "records/high_scores.h"

#include "platform/convert.h"

namespace records {

bool Qualifies(const HighScoreTable& table, std::string_view points) {
  return plat::LeadingNumber(table.HighScores[3]) <= plat::LeadingNumber(points);
}

int Enter(HighScoreTable& table, const std::string& name, const std::string& points) {
  const double value = plat::LeadingNumber(points);
  int place = 1;
  while (place <= 3 && plat::LeadingNumber(table.HighScores[place]) > value) ++place;
  if (place > 3) return 0;
  // Copies from the bottom up, so each entry is copied before it is overwritten.
  for (int i = 3; i >= place + 1; --i) {
    table.HighScores[i] = table.HighScores[i - 1];
    table.HighNames[i] = table.HighNames[i - 1];
  }
  table.HighScores[place] = points;
  table.HighNames[place] = name;
  return place;
}

}  // namespace records

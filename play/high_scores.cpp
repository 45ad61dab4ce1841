// The game's side of the high-score table: the points of the game that just ended open
// the name box, and the name in the box enters the table when the next game starts.
#include "play/game.h"
#include "records/high_scores.h"

namespace brixol {

// The points are read from the points counter's caption, the only place they are kept.
void Game::Qualify() {
  NewHighScore = records::Qualifies(table, view.pointsCounter.Caption());
  if (NewHighScore) view.nameEntry.Open();
}

// Kept on purpose: the name left in the box enters with the counter's points whenever a
// game starts, even when the box is shut or the game was interrupted, and it stays in the
// box for the next time.
void Game::CommitName() {
  const std::string& name = view.nameEntry.Name();
  if (name.empty()) return;
  const int place = records::Enter(table, name, view.pointsCounter.Caption());
  if (place == 0) return;
  ShowRecords();
  if (TableChanged) TableChanged(place);
}

void Game::ShowRecords() {
  for (int k = 1; k <= 3; ++k) {
    view.tableNames[k].SetCaption(table.HighNames[k]);
    view.tableScores[k].SetCaption(table.HighScores[k]);
  }
}

}  // namespace brixol

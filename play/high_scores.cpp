// The game's side of the high-score table: the points of the game that just ended open
// the name box, and the name in the box enters the table when the next game starts.
#include "platform/convert.h"
#include "play/game.h"
#include "play/rules.h"
#include "records/high_scores.h"

namespace brixol {

// Kept on purpose: the table takes the points as the text the counter shows, and compares
// scores by the number each text starts with.
void Qualify(GameState& s) {
  s.NewHighScore = records::Qualifies(s.table, plat::NumberToText(s.Points));
  if (!s.NewHighScore) return;
  s.NameBoxShown = true;
  ++s.NameBoxOpenings;  // with the keys
}

// Kept on purpose: the name left in the box enters with the counter's points whenever a
// game starts, even when the box is shut or the game was interrupted, and it stays in the
// box for the next time.
void Game::CommitName() {
  if (s_.Name.empty()) return;
  const int place = records::Enter(s_.table, s_.Name, plat::NumberToText(s_.Points));
  if (place == 0) return;
  ShowChanges();  // the table shows the name before the shell saves it
  if (TableChanged) TableChanged(place);
}

}  // namespace brixol

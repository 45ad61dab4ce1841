// The three-place high-score table and the name box that feeds it.
#include "platform/convert.h"
#include "play/game.h"

namespace brixol {

namespace {

constexpr int kSpace = 32, kEnter = 13;

}  // namespace

void Game::Qualify() {
  const double points = plat::LeadingNumber(form1.Points.Caption());
  if (plat::LeadingNumber(table.HighScores[3]) > points) {
    NewHighScore = 0;
    return;
  }
  NewHighScore = -1;
  form1.score3.ZOrder();
  form1.score3.SetVisible(true);
  form1.score2.ZOrder();
  form1.score2.SetVisible(true);
  form1.score2.SetFocus();
}

void Game::CommitName() {
  const std::string& name = form1.score2.Text();
  if (name.empty()) return;
  const double points = plat::LeadingNumber(form1.Points.Caption());
  int place = 1;
  while (place <= 3 && plat::LeadingNumber(table.HighScores[place]) > points) ++place;
  if (place > 3) return;
  for (int i = 3; i >= place + 1; --i) {
    table.HighScores[i] = table.HighScores[i - 1];
    table.HighNames[i] = table.HighNames[i - 1];
  }
  table.HighScores[place] = form1.Points.Caption();
  table.HighNames[place] = name;
  ShowRecords();
  if (TableChanged) TableChanged();
}

void Game::ShowRecords() {
  for (int k = 1; k <= 3; ++k) {
    form1.noms[k].SetCaption(table.HighNames[k]);
    form1.scores[k].SetCaption(table.HighScores[k]);
  }
}

// Spaces never enter the box: the score file could not keep them.
void Game::NameBoxKeyPress(int& keyAscii) { form1.score2.SetLocked(keyAscii == kSpace); }

void Game::NameBoxKeyDown(int keyCode, int) {
  if (keyCode == kEnter && form1.score2.Visible()) NewGame();
}

}  // namespace brixol

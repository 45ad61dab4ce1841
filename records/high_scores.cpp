// The three-place high-score table and the name box that feeds it.
#include "platform/convert.h"
#include "play/game.h"

namespace brixol {

namespace {

constexpr int kSpace = 32, kEnter = 13;

}  // namespace

void Game::Qualify() {
  const double points = plat::LeadingNumber(form1.pointsCounter.Caption());
  if (plat::LeadingNumber(table.HighScores[3]) > points) {
    NewHighScore = false;
    return;
  }
  NewHighScore = true;
  form1.nameLabel.ZOrder();
  form1.nameLabel.SetVisible(true);
  form1.nameBox.ZOrder();
  form1.nameBox.SetVisible(true);
  form1.nameBox.SetFocus();
}

void Game::CommitName() {
  const std::string& name = form1.nameBox.Text();
  if (name.empty()) return;
  const double points = plat::LeadingNumber(form1.pointsCounter.Caption());
  int place = 1;
  while (place <= 3 && plat::LeadingNumber(table.HighScores[place]) > points) ++place;
  if (place > 3) return;
  for (int i = 3; i >= place + 1; --i) {
    table.HighScores[i] = table.HighScores[i - 1];
    table.HighNames[i] = table.HighNames[i - 1];
  }
  table.HighScores[place] = form1.pointsCounter.Caption();
  table.HighNames[place] = name;
  ShowRecords();
}

void Game::ShowRecords() {
  for (int k = 1; k <= 3; ++k) {
    form1.tableNames[k].SetCaption(table.HighNames[k]);
    form1.tableScores[k].SetCaption(table.HighScores[k]);
  }
}

// Spaces never enter the box: the score file could not keep them.
void Game::NameBoxKeyPress(int& keyAscii) { form1.nameBox.SetLocked(keyAscii == kSpace); }

void Game::NameBoxKeyDown(int keyCode, int) {
  if (keyCode == kEnter && form1.nameBox.Visible()) NewGame();
}

}  // namespace brixol

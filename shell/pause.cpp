// Pause and resume. The pause button's face tells which state holds: the toggle reads it.
#include "play/game.h"

namespace brixol {

void Game::TogglePause() {
  if (GameOverRunning == -1) return;
  if (form1.break_[0].GetPicture() == form1.break_[1].GetPicture()) {
    form1.break_[0].SetPicture(form1.break_[2].GetPicture());
    Paused = -1;
    form1.score2.SetVisible(false);
    form1.score3.SetVisible(false);
    for (int i = 1; i <= 3; ++i) {
      form1.texte[i].SetVisible(true);
      form1.noms[i].SetVisible(true);
      form1.scores[i].SetVisible(true);
    }
  } else {
    form1.break_[0].SetPicture(form1.break_[1].GetPicture());
    Paused = 0;
    if (GameOver == -1 && NewHighScore == -1) {  // the name box comes back, without the focus
      form1.score3.ZOrder();
      form1.score3.SetVisible(true);
      form1.score2.ZOrder();
      form1.score2.SetVisible(true);
    }
    for (int i = 1; i <= 3; ++i) {
      form1.texte[i].SetVisible(false);
      form1.noms[i].SetVisible(false);
      form1.scores[i].SetVisible(false);
    }
  }
  // The overlay covers everything in the well; the table lies over the overlay.
  form1.brixolimage.ZOrder();
  form1.brixolimage.SetVisible(Paused == -1);
  SoftDrop = 0;
  for (int i = 1; i <= 3; ++i) {
    form1.texte[i].ZOrder();
    form1.noms[i].ZOrder();
    form1.scores[i].ZOrder();
  }
}

}  // namespace brixol

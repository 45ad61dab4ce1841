// The main window: title bar, the well, the next-piece box, the counters, the two large
// buttons, the icon menu and the hidden picture holders from which every face is copied.
// Each control's name string is its old name, so a search for either name finds it.
#pragma once
#include <functional>

#include "platform/control_array.h"
#include "platform/form.h"
#include "play/view.h"

namespace brixol {

class MainWindow : public plat::Form {
 public:
  explicit MainWindow(plat::FormHost& rt);

  // The controls that show the game.
  PlayView ViewForPlay();
  // The name box's keys: a space is refused, and Enter while the box shows calls `enter`.
  void WireNameBox(std::function<void()> enter);

  // Title bar: the strip, the icon that opens the menu, and the two window buttons (a
  // picture button: 0 the face, 1 resting, 2 pressed), with the lines between them.
  plat::Image titleBar{*this, "Barre"};
  plat::Image icon{*this, "icon"};
  plat::ControlArray<plat::Image> minimizeButton{*this, "bar", {0, 1, 2}};
  plat::ControlArray<plat::Image> closeButton{*this, "croix", {0, 1, 2}};
  plat::Line titleBarEdge{*this, "Line1", 0, 21, 301, 21};
  plat::Line minimizeButtonEdge{*this, "Line2", 259, 0, 259, 21};
  plat::Line closeButtonEdge{*this, "Line3", 280, 0, 280, 21};
  plat::Line iconEdge{*this, "Line4", 21, 1, 21, 22};
  plat::Shape frame{*this, "Shape1"};

  // The well and what lies in it.
  plat::PictureBox well{*this, "cadre"};
  plat::ControlArray<plat::Image> cellSprites{well, "piece", {0}};  // 0 the hidden template
  plat::ControlArray<plat::Image> gameOverTiles{well, "lose", {0}};
  plat::Label gameOverText{well, "over"};
  plat::Image pauseOverlay{well, "brixolimage"};
  // The high-score table shown over the overlay: "First :", names, scores.
  plat::ControlArray<plat::Label> tableTitles{well, "texte", {1, 2, 3}};
  plat::ControlArray<plat::Label> tableNames{well, "noms", {1, 2, 3}};
  plat::ControlArray<plat::Label> tableScores{well, "scores", {1, 2, 3}};
  plat::Label nameLabel{well, "score3"};  // "Your Name :"
  plat::TextBox nameBox{well, "score2"};    // disabled while a replay is watched

  // The next-piece box.
  plat::Label nextPieceCaption{*this, "Label1"};
  plat::PictureBox previewBox{*this, "Picture1"};
  plat::ControlArray<plat::Image> previewCells{previewBox, "pieceB", {1, 2, 3, 4}};

  // The counters: a caption on the left, the value on the right. The values are the
  // captions themselves; "Brixol :" counts the landings that removed four rows at once.
  plat::Label linesCaption{*this, "Label2"};
  plat::Label linesCounter{*this, "lignes"};
  plat::Label fourRowClearsCaption{*this, "Label4"};
  plat::Label fourRowClearsCounter{*this, "Brixol"};
  plat::Label pointsCaption{*this, "Label3"};
  plat::Label pointsCounter{*this, "Points"};
  plat::Label levelCaption{*this, "Label5"};
  plat::Label levelCounter{*this, "Level"};

  // Shown only while a recorded game is watched: that it is a replay, and how it stands.
  plat::Label replayStatus{*this, "replay"};

  // The new-game and pause buttons: faces (0 shown, 1 resting, 2 pressed) with a hot
  // area lying over them.
  plat::ControlArray<plat::Image> newButton{*this, "niou", {0, 1, 2}};
  plat::Image newButtonHotArea{*this, "n"};
  plat::ControlArray<plat::Image> pauseButton{*this, "break", {0, 1, 2}};
  plat::Image pauseButtonHotArea{*this, "b"};

  // The icon menu.
  plat::PictureBox iconMenu{*this, "menu"};
  plat::Label keysEntry{iconMenu, "Label7"};
  plat::Label aboutEntry{iconMenu, "Label6"};

  // Hidden holders of the cell pictures: colours 1..7 and the landing frames c*10+k.
  plat::ControlArray<plat::Image> cellPictures{*this, "bloc", {1, 2, 3, 4, 5, 6, 7,
                                                               10, 11, 12, 13, 14, 20, 21, 22, 23, 24,
                                                               30, 31, 32, 33, 34, 40, 41, 42, 43, 44,
                                                               50, 51, 52, 53, 54, 60, 61, 62, 63, 64,
                                                               70, 71, 72, 73, 74}};

 protected:
  void Layout() override;
};

}  // namespace brixol

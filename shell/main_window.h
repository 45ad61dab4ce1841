// The main window: title bar, the well, the next-piece box, the counters, the two large
// buttons, the icon menu and the hidden picture holders from which every face is copied.
#pragma once
#include "platform/control_array.h"
#include "platform/form.h"

namespace brixol {

class Form1 : public plat::Form {
 public:
  explicit Form1(plat::Runtime& rt);

  // Title bar.
  plat::Image Barre{*this, "Barre"};
  plat::Image icon{*this, "icon"};
  plat::ControlArray<plat::Image> bar{*this, "bar", {0, 1, 2}};
  plat::ControlArray<plat::Image> croix{*this, "croix", {0, 1, 2}};
  plat::Line Line1{*this, "Line1", 0, 21, 301, 21};
  plat::Line Line2{*this, "Line2", 259, 0, 259, 21};
  plat::Line Line3{*this, "Line3", 280, 0, 280, 21};
  plat::Line Line4{*this, "Line4", 21, 1, 21, 22};
  plat::Shape Shape1{*this, "Shape1"};

  // The well and what lies in it.
  plat::PictureBox cadre{*this, "cadre"};
  plat::ControlArray<plat::Image> piece{cadre, "piece", {0}};
  plat::ControlArray<plat::Image> lose{cadre, "lose", {0}};
  plat::Label over{cadre, "over"};
  plat::Image brixolimage{cadre, "brixolimage"};
  plat::ControlArray<plat::Label> texte{cadre, "texte", {1, 2, 3}};
  plat::ControlArray<plat::Label> noms{cadre, "noms", {1, 2, 3}};
  plat::ControlArray<plat::Label> scores{cadre, "scores", {1, 2, 3}};
  plat::Label score3{cadre, "score3"};
  plat::TextBox score2{cadre, "score2"};

  // The next-piece box.
  plat::Label Label1{*this, "Label1"};
  plat::PictureBox Picture1{*this, "Picture1"};
  plat::ControlArray<plat::Image> pieceB{Picture1, "pieceB", {1, 2, 3, 4}};

  // The counters: a caption on the left, the value on the right.
  plat::Label Label2{*this, "Label2"};
  plat::Label lignes{*this, "lignes"};
  plat::Label Label4{*this, "Label4"};
  plat::Label Brixol{*this, "Brixol"};
  plat::Label Label3{*this, "Label3"};
  plat::Label Points{*this, "Points"};
  plat::Label Label5{*this, "Label5"};
  plat::Label Level{*this, "Level"};

  // The new-game and pause buttons: a face with a hot area lying over it.
  plat::ControlArray<plat::Image> niou{*this, "niou", {0, 1, 2}};
  plat::Image n{*this, "n"};
  plat::ControlArray<plat::Image> break_{*this, "break", {0, 1, 2}};
  plat::Image b{*this, "b"};

  // The icon menu.
  plat::PictureBox menu{*this, "menu"};
  plat::Label Label7{menu, "Label7"};
  plat::Label Label6{menu, "Label6"};

  // Hidden holders of the cell pictures: colours 1..7 and the landing frames c*10+k.
  plat::ControlArray<plat::Image> bloc{*this, "bloc", {1, 2, 3, 4, 5, 6, 7,
                                                       10, 11, 12, 13, 14, 20, 21, 22, 23, 24,
                                                       30, 31, 32, 33, 34, 40, 41, 42, 43, 44,
                                                       50, 51, 52, 53, 54, 60, 61, 62, 63, 64,
                                                       70, 71, 72, 73, 74}};

 protected:
  void Layout() override;
};

}  // namespace brixol

#include "shell/main_window.h"

#include "shell/layout_helpers.h"
#include "shell/pictures.h"

namespace brixol {

namespace {

using plat::Align;
using plat::Image;
using plat::Label;
using layout::Picture;
using layout::Place;
using layout::Text;

}  // namespace

Form1::Form1(plat::Runtime& rt) : plat::Form(rt, "Form1", 302, 451) {
  caption = "BRIXOL";
  showInTaskbar = true;
  keyPreview = true;
  windowIcon = GamePicture("icon32.bmp");
  Move(266, 78);
  Layout();
}

void Form1::Layout() {
  SetBackColor(plat::kWhite);
  SetPicture(GamePicture("background.bmp"));

  // Title bar: the icon and the two buttons lie over the strip.
  Picture(Barre, 1, 1, 300, 20, "barre.bmp");
  Picture(icon, 1, 1, 20, 20, "icon.bmp");
  icon.ToolTipText = "About";
  Picture(bar[0], 260, 1, 20, 20, "bar_rest.bmp");
  Picture(bar[1], 377, 193, 20, 20, "bar_rest.bmp", false);
  Picture(bar[2], 353, 193, 20, 20, "bar_pressed.bmp", false);
  Picture(croix[0], 281, 1, 20, 20, "croix_rest.bmp");
  Picture(croix[1], 377, 169, 20, 20, "croix_rest.bmp", false);
  Picture(croix[2], 353, 169, 20, 20, "croix_pressed.bmp", false);
  Place(Shape1, 0, 0, 302, 451);

  // The well.
  Place(cadre, 16, 32, 182, 342);
  cadre.SetBorder(true);
  cadre.SetBackColor(plat::kBlack);
  cadre.SetPicture(GamePicture("well.bmp"));
  Picture(piece[0], 152, 312, 20, 20, "bloc1.bmp", false);
  Picture(lose[0], 128, 312, 20, 20, "lose.bmp", false);
  Text(over, 4, 16, 173, 39, "Game Over", Align::Left, false);
  over.SetFont(plat::Font{"Arial", 24, true});
  Picture(brixolimage, 0, 0, 180, 340, "overlay.bmp", false);
  const char* titles[] = {"", "First :", "Second :", "third :"};
  const int titleWidths[] = {0, 33, 49, 33};
  for (int k = 1; k <= 3; ++k) {
    const int y = 16 + 24 * (k - 1);
    Text(texte[k], 8, y, titleWidths[k], 17, titles[k], Align::Left, false);
    Text(noms[k], 56, y, 73, 17, "-", Align::Center, false);
    Text(scores[k], 128, y, 41, 17, "0", Align::Right, false);
  }
  Text(score3, 8, 90, 73, 17, "Your Name :", Align::Left, false);
  score3.SetFont(plat::Font{"MS Sans Serif", 8.25, true});
  Place(score2, 88, 88, 81, 19, false);
  score2.SetText("");
  score2.SetColors(plat::kBlack, plat::Rgb(233, 233, 233));
  score2.SetMaxLength(7);
  score2.SetHideSelection(false);

  // The next-piece box.
  Text(Label1, 208, 40, 66, 17, "Next piece :");
  Place(Picture1, 216, 64, 62, 82);
  Picture1.SetBorder(true);
  Picture1.SetBackColor(plat::Rgb(0, 128, 128));
  Picture1.SetPicture(GamePicture("preview.bmp"));
  const int previewAt[5][2] = {{0, 0}, {64, 56}, {72, 8}, {72, 32}, {80, 64}};
  for (int i = 1; i <= 4; ++i) Picture(pieceB[i], previewAt[i][0], previewAt[i][1], 20, 20, "bloc1.bmp");

  // The counters.
  Text(Label2, 208, 176, 33, 17, "Lines :");
  Text(lignes, 248, 176, 41, 17, "0", Align::Right);
  Text(Label4, 208, 216, 33, 17, "Brixol :");
  Text(Brixol, 248, 216, 41, 17, "0", Align::Right);
  Text(Label3, 208, 256, 41, 17, "Points :");
  Text(Points, 247, 257, 41, 17, "0", Align::Right);
  Text(Label5, 208, 296, 33, 17, "Level :");
  Text(Level, 248, 296, 41, 17, "1", Align::Right);

  // The two large buttons and their hot areas.
  Picture(niou[0], 22, 383, 108, 67, "niou_rest.bmp");
  Picture(niou[1], 544, 192, 108, 67, "niou_rest.bmp", false);
  Picture(niou[2], 544, 280, 108, 67, "niou_pressed.bmp", false);
  Picture(n, 32, 392, 89, 41, nullptr);
  Picture(break_[0], 131, 370, 136, 80, "break_rest.bmp");
  Picture(break_[1], 544, 368, 136, 80, "break_rest.bmp", false);
  Picture(break_[2], 544, 456, 136, 80, "break_pressed.bmp", false);
  Picture(b, 136, 392, 121, 41, nullptr);

  // The icon menu.
  Place(menu, 168, 312, 41, 33, false);
  menu.SetBorder(false);
  menu.SetBackColor(plat::kWindowColour);
  menu.SetPicture(GamePicture("menu.bmp"));
  Text(Label7, 0, 0, 49, 17, "Keys");
  Text(Label6, 0, 16, 49, 17, "About");
  Label6.SetForeColor(plat::kWindowText);

  // The hidden holders of the cell pictures.
  for (int c = 1; c <= 7; ++c) {
    const int y = 224 + 24 * (c - 1);
    Picture(bloc[c], 352, y, 20, 20, ("bloc" + std::to_string(c) + ".bmp").c_str(), false);
    for (int k = 0; k <= 4; ++k) {
      const int index = c * 10 + k;
      Picture(bloc[index], 376 + 24 * k, y, 20, 20, ("bloc" + std::to_string(index) + ".bmp").c_str(), false);
    }
  }
}

}  // namespace brixol

/*
 * Builds the main window and lays out its controls: the constructor sets the window's own
 * properties, then Layout gives each control its place, picture, caption and visibility. Picture
 * buttons keep their resting and pressed faces (indices 1 and 2) as hidden holders beyond the 302
 * by 451 area the frame covers; button code copies a holder's picture onto face 0. ViewForPlay
 * hands play code the controls it updates, and WireNameBox installs the name box's key handlers
 * around the caller's Enter action.
 */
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

// The character code of a space and the key code of Enter, which the name box's handlers compare.
constexpr int kSpace = 32, kEnter = 13;

}  // namespace

MainWindow::MainWindow(plat::FormHost& rt) : plat::Form(rt, "Form1", 302, 451) {
  caption = "Brixol";
  showInTaskbar = true;
  keyPreview = true;
  windowIcon = GamePicture("icon32.bmp");
  Move(266, 78);
  // Layout sets the controls and the window's colour and picture; the caption, icon and position
  // above are set once here.
  Layout();
}

// Only the controls the game updates go in; the title bar, hot areas, captions, replay status and
// icon menu stay with the window.
PlayView MainWindow::ViewForPlay() {
  return PlayView{
      .cellSprites = cellSprites,
      .cellPictures = cellPictures,
      .previewCells = previewCells,
      .linesCounter = linesCounter,
      .fourRowClearsCounter = fourRowClearsCounter,
      .pointsCounter = pointsCounter,
      .levelCounter = levelCounter,
      .gameOverTiles = gameOverTiles,
      .gameOverText = gameOverText,
      .pauseButton = pauseButton,
      .pauseOverlay = pauseOverlay,
      .tableTitles = tableTitles,
      .tableNames = tableNames,
      .tableScores = tableScores,
      .nameLabel = nameLabel,
      .nameBox = nameBox,
  };
}

void MainWindow::WireNameBox(std::function<void()> enter) {
  // Spaces never enter the box: the score file could not keep them.
  nameBox.KeyPress = [this](int& keyAscii) { nameBox.SetLocked(keyAscii == kSpace); };
  nameBox.KeyDown = [this, enter = std::move(enter)](int keyCode, int) {
    // Enter submits only while the box is shown, so an Enter reaching it hidden does nothing.
    if (keyCode == kEnter && nameBox.Visible()) enter();
  };
}

void MainWindow::Layout() {
  SetBackColor(plat::kWhite);
  SetPicture(GamePicture("background.bmp"));

  // Title bar: the icon and the two buttons lie over the strip.
  Picture(titleBar, 1, 1, 300, 20, "barre.bmp");
  Picture(icon, 1, 1, 20, 20, "icon.bmp");
  icon.ToolTipText = "About";
  Picture(minimizeButton[0], 260, 1, 20, 20, "bar_rest.bmp");
  Picture(minimizeButton[1], 377, 193, 20, 20, "bar_rest.bmp", false);
  Picture(minimizeButton[2], 353, 193, 20, 20, "bar_pressed.bmp", false);
  Picture(closeButton[0], 281, 1, 20, 20, "croix_rest.bmp");
  Picture(closeButton[1], 377, 169, 20, 20, "croix_rest.bmp", false);
  Picture(closeButton[2], 353, 169, 20, 20, "croix_pressed.bmp", false);
  Place(frame, 0, 0, 302, 451);

  // The well.
  Place(well, 16, 32, 182, 342);
  well.SetBorder(true);
  well.SetBackColor(plat::kBlack);
  well.SetPicture(GamePicture("well.bmp"));
  Picture(cellSprites[0], 152, 312, 20, 20, "bloc1.bmp", false);
  Picture(gameOverTiles[0], 128, 312, 20, 20, "lose.bmp", false);
  Text(gameOverText, 4, 16, 173, 39, "Game Over", Align::Left, false);
  gameOverText.SetFont(plat::Font{"Arial", 24, true});
  Picture(pauseOverlay, 0, 0, 180, 340, "overlay.bmp", false);
  const char* titles[] = {"", "First :", "Second :", "third :"};  // Kept on purpose: "third" in lower case
  // Index 0 is unused in both tables so that k matches the arrays' indices 1..3.
  const int titleWidths[] = {0, 33, 49, 33};
  for (int k = 1; k <= 3; ++k) {
    // Rows 24 apart: k = 1, 2, 3 give y = 16, 40, 64.
    const int y = 16 + 24 * (k - 1);
    Text(tableTitles[k], 8, y, titleWidths[k], 17, titles[k], Align::Left, false);
    Text(tableNames[k], 56, y, 73, 17, "-", Align::Center, false);
    Text(tableScores[k], 128, y, 41, 17, "0", Align::Right, false);
  }
  Text(nameLabel, 8, 90, 73, 17, "Your Name :", Align::Left, false);
  nameLabel.SetFont(plat::Font{"MS Sans Serif", 8.25, true});
  Place(nameBox, 88, 88, 81, 19, false);
  nameBox.SetText("");
  nameBox.SetColors(plat::kBlack, plat::Rgb(233, 233, 233));
  nameBox.SetMaxLength(7);
  nameBox.SetHideSelection(false);

  // The next-piece box.
  Text(nextPieceCaption, 208, 40, 66, 17, "Next piece :");
  Place(previewBox, 216, 64, 62, 82);
  previewBox.SetBorder(true);
  previewBox.SetBackColor(plat::Rgb(0, 128, 128));
  previewBox.SetPicture(GamePicture("preview.bmp"));
  // Row 0 is unused so that i matches previewCells' indices 1..4.
  const int previewAt[5][2] = {{0, 0}, {64, 56}, {72, 8}, {72, 32}, {80, 64}};
  for (int i = 1; i <= 4; ++i) Picture(previewCells[i], previewAt[i][0], previewAt[i][1], 20, 20, "bloc1.bmp");

  // The counters.
  Text(linesCaption, 208, 176, 33, 17, "Lines :");
  Text(linesCounter, 248, 176, 41, 17, "0", Align::Right);
  Text(fourRowClearsCaption, 208, 216, 33, 17, "Brixol :");
  Text(fourRowClearsCounter, 248, 216, 41, 17, "0", Align::Right);
  Text(pointsCaption, 208, 256, 41, 17, "Points :");
  Text(pointsCounter, 247, 257, 41, 17, "0", Align::Right);
  Text(levelCaption, 208, 296, 33, 17, "Level :");
  Text(levelCounter, 248, 296, 41, 17, "1", Align::Right);
  Text(replayStatus, 208, 336, 90, 17, "");
  replayStatus.SetVisible(false);

  // The two large buttons and their hot areas.
  Picture(newButton[0], 22, 383, 108, 67, "niou_rest.bmp");
  Picture(newButton[1], 544, 192, 108, 67, "niou_rest.bmp", false);
  Picture(newButton[2], 544, 280, 108, 67, "niou_pressed.bmp", false);
  // No picture: the hot area is a bare surface lying inset over the face, e.g. 32..121 across the
  // new button's 22..130, and takes the mouse input.
  Picture(newButtonHotArea, 32, 392, 89, 41, nullptr);
  Picture(pauseButton[0], 131, 370, 136, 80, "break_rest.bmp");
  Picture(pauseButton[1], 544, 368, 136, 80, "break_rest.bmp", false);
  Picture(pauseButton[2], 544, 456, 136, 80, "break_pressed.bmp", false);
  Picture(pauseButtonHotArea, 136, 392, 121, 41, nullptr);

  // The icon menu.
  Place(iconMenu, 168, 312, 41, 33, false);
  iconMenu.SetBorder(false);
  iconMenu.SetBackColor(plat::kWindowColour);
  iconMenu.SetPicture(GamePicture("menu.bmp"));
  Text(keysEntry, 0, 0, 49, 17, "Keys");
  Text(aboutEntry, 0, 16, 49, 17, "About");
  // Text makes both entries black; the About entry then takes the platform's window text colour
  // instead.
  aboutEntry.SetForeColor(plat::kWindowText);

  // The hidden holders of the cell pictures.
  for (int c = 1; c <= 7; ++c) {
    // One row per colour, 24 apart: c = 1 gives y = 224, c = 7 gives y = 368, all right of the
    // frame's 302-pixel width.
    const int y = 224 + 24 * (c - 1);
    Picture(cellPictures[c], 352, y, 20, 20, ("bloc" + std::to_string(c) + ".bmp").c_str(), false);
    for (int k = 0; k <= 4; ++k) {
      // For c = 3, k = 2: index 32, file bloc32.bmp, placed at x = 376 + 48 = 424 in colour 3's
      // row.
      const int index = c * 10 + k;
      Picture(cellPictures[index], 376 + 24 * k, y, 20, 20, ("bloc" + std::to_string(index) + ".bmp").c_str(), false);
    }
  }
}

}  // namespace brixol

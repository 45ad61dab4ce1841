// The main window as the player first sees it, the names of every window in window lists,
// and the start-up and exit sequences.
#include <fstream>
#include <iterator>

#include "shell/command_line.h"
#include "tests/support/harness.h"

namespace brixol::test {

namespace {

// The six default key codes in the order of the actions, each ended by CR LF as keys.brx stores
// them: the same codes the key dialog restores with its default button.
const std::string kDefaultKeys = "37\r\n39\r\n89\r\n88\r\n40\r\n32\r\n";

}  // namespace

// Each placement gives a control, its left, top, width, height and whether it is visible. The
// hidden pictures at left 352 and beyond lie past the window's 302-pixel width, so they never show
// even if made visible.
TEST(MainWindow, EveryControlStandsWhereTheLayoutPutsIt) {
  Harness h;
  MainWindow& f = h.mainWindow;
  ExpectPlacements({
      {&f.titleBar, 1, 1, 300, 20, true},          {&f.icon, 1, 1, 20, 20, true},
      {&f.minimizeButton[0], 260, 1, 20, 20, true},        {&f.closeButton[0], 281, 1, 20, 20, true},
      {&f.frame, 0, 0, 302, 451, true},        {&f.well, 16, 32, 182, 342, true},
      {&f.cellSprites[0], 152, 312, 20, 20, false},   {&f.gameOverTiles[0], 128, 312, 20, 20, false},
      {&f.gameOverText, 4, 16, 173, 39, false},         {&f.pauseOverlay, 0, 0, 180, 340, false},
      {&f.tableTitles[1], 8, 16, 33, 17, false},      {&f.tableTitles[2], 8, 40, 49, 17, false},
      {&f.tableTitles[3], 8, 64, 33, 17, false},      {&f.tableNames[1], 56, 16, 73, 17, false},
      {&f.tableNames[3], 56, 64, 73, 17, false},      {&f.tableScores[2], 128, 40, 41, 17, false},
      {&f.nameLabel, 8, 90, 73, 17, false},        {&f.nameBox, 88, 88, 81, 19, false},
      {&f.nextPieceCaption, 208, 40, 66, 17, true},       {&f.previewBox, 216, 64, 62, 82, true},
      {&f.previewCells[1], 64, 56, 20, 20, true},     {&f.previewCells[4], 80, 64, 20, 20, true},
      {&f.linesCaption, 208, 176, 33, 17, true},      {&f.linesCounter, 248, 176, 41, 17, true},
      {&f.fourRowClearsCaption, 208, 216, 33, 17, true},      {&f.fourRowClearsCounter, 248, 216, 41, 17, true},
      {&f.pointsCaption, 208, 256, 41, 17, true},      {&f.pointsCounter, 247, 257, 41, 17, true},
      {&f.levelCaption, 208, 296, 33, 17, true},      {&f.levelCounter, 248, 296, 41, 17, true},
      {&f.newButton[0], 22, 383, 108, 67, true},     {&f.newButtonHotArea, 32, 392, 89, 41, true},
      {&f.pauseButton[0], 131, 370, 136, 80, true},  {&f.pauseButtonHotArea, 136, 392, 121, 41, true},
      {&f.iconMenu, 168, 312, 41, 33, false},       {&f.keysEntry, 0, 0, 49, 17, true},
      {&f.aboutEntry, 0, 16, 49, 17, true},         {&f.cellPictures[1], 352, 224, 20, 20, false},
      {&f.cellPictures[7], 352, 368, 20, 20, false},    {&f.cellPictures[74], 472, 368, 20, 20, false},
      {&f.minimizeButton[2], 353, 193, 20, 20, false},     {&f.closeButton[1], 377, 169, 20, 20, false},
      {&f.newButton[2], 544, 280, 108, 67, false},   {&f.pauseButton[2], 544, 456, 136, 80, false},
  });
  // The edge line runs from 0 to 301, the whole 302-pixel width of the frame.
  EXPECT_EQ(f.titleBarEdge.X1(), 0);
  EXPECT_EQ(f.titleBarEdge.X2(), 301);
  EXPECT_EQ(f.iconEdge.Y2(), 22);
  // Only the indices of the layout exist in the picture holders.
  EXPECT_FALSE(f.cellPictures.Exists(0));
  // The holder is sparse: it has 42 entries, among them 1, 7 and 74, but not 0, 8 or 15. Stepping
  // through indices 0 to Count()-1 would therefore hit holes.
  EXPECT_FALSE(f.cellPictures.Exists(8));
  EXPECT_FALSE(f.cellPictures.Exists(15));
  EXPECT_EQ(f.cellPictures.Count(), 42u);
  // The hot areas lie over their faces, the picture boxes over every picture and label.
  EXPECT_EQ(f.HitTest(40, 400), &f.newButtonHotArea);
  EXPECT_EQ(f.HitTest(24, 385), &f.newButton[0]);
  EXPECT_EQ(f.HitTest(5, 5), &f.icon);
  EXPECT_EQ(f.HitTest(100, 10), &f.titleBar);
  EXPECT_EQ(f.HitTest(290, 10), &f.closeButton[0]);
}

TEST(MainWindow, StartUpShowsTheWindowWithItsCountersAndWritesTheDefaultFiles) {
  Harness h;
  const auto* window = h.backend.FindWindow(h.mainWindow.WindowId());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->shown);
  EXPECT_EQ(window->window.title, "Brixol");
  // These are the window's start position. The key dialog test expects the same 266,78 after a
  // drag on a disabled title bar, which shows that the drag did nothing.
  EXPECT_EQ(window->window.x, 266);
  EXPECT_EQ(window->window.y, 78);
  EXPECT_EQ(window->window.width, 302);
  EXPECT_EQ(window->window.height, 451);
  EXPECT_TRUE(window->window.taskbar);
  EXPECT_EQ(h.mainWindow.linesCounter.Caption(), "0");
  EXPECT_EQ(h.mainWindow.fourRowClearsCounter.Caption(), "0");
  EXPECT_EQ(h.mainWindow.pointsCounter.Caption(), "0");
  EXPECT_EQ(h.mainWindow.levelCounter.Caption(), "1");
  EXPECT_EQ(h.mainWindow.fourRowClearsCaption.Caption(), "Brixol :");
  EXPECT_EQ(h.mainWindow.pauseButton[0].GetPicture(), h.mainWindow.pauseButton[1].GetPicture());
  EXPECT_EQ(h.state.DropDelay, 17000);
  EXPECT_EQ(h.game.SpeedFactor(), 0.05);
  EXPECT_FALSE(h.game.Over());
  EXPECT_FALSE(h.game.Paused());
  EXPECT_EQ(h.session->keys[records::Action::HardDrop], "32");
  // An empty name is shown as "-", the same text the name box enters when left empty. The table
  // rows stay hidden until a game ends.
  EXPECT_EQ(h.mainWindow.tableNames[2].Caption(), "-");
  EXPECT_EQ(h.mainWindow.tableScores[3].Caption(), "0");
  EXPECT_FALSE(h.mainWindow.tableNames[2].Visible());
  EXPECT_EQ(ReadBytes("keys.brx"), kDefaultKeys);
  EXPECT_EQ(ReadBytes("sco.brx").size(), 180u);
}

TEST(MainWindow, StartUpReadsTheFilesIntoTheBindingsAndTheTable) {
  // The third argument turns off start-up, so the files can be written before Startup() reads
  // them.
  Harness h(200, 1, false);
  WriteBytes("keys.brx", "65\r\n68\r\n87\r\n83\r\n40\r\n13\r\n");
  records::HighScoreTable t;
  // Slot 0 is left empty. The table is used from index 1, as tableNames[1] and tableScores[3]
  // below show.
  t.HighScores = {"", "500", "400", "300"};
  t.HighNames = {"", "Ann", "Bob", "Cy"};
  ASSERT_TRUE(records::SaveRecords(t, h.dir.Path()));
  ASSERT_TRUE(h.session->Startup());
  EXPECT_EQ(h.state.keys[records::Action::MoveLeft], "65");
  EXPECT_EQ(h.state.keys[records::Action::HardDrop], "13");
  EXPECT_EQ(h.mainWindow.tableNames[1].Caption(), "Ann");
  EXPECT_EQ(h.mainWindow.tableScores[3].Caption(), "300");
}

TEST(MainWindow, TheCloseButtonSavesBothFilesAndEndsTheProgram) {
  Harness h;
  h.session->keys[records::Action::MoveLeft] = "65";
  // The table is changed directly in the game state, without playing a game, to check only what
  // the close button writes.
  h.state.table.HighNames[1] = "Zed";
  h.state.table.HighScores[1] = "90";
  h.Click(h.mainWindow.closeButton[0], 10, 10);
  h.Run();
  EXPECT_TRUE(h.rt.Ended());
  EXPECT_EQ(ReadBytes("keys.brx"), "65\r\n39\r\n89\r\n88\r\n40\r\n32\r\n");
  records::HighScoreTable read;
  records::LoadRecords(read, h.dir.Path());
  EXPECT_EQ(read.HighNames[1], "Zed");
  EXPECT_EQ(read.HighScores[1], "90");
}

TEST(MainWindow, ACloseRequestFromOutsideSavesLikeTheCloseButton) {
  Harness h;
  h.session->keys[records::Action::MoveRight] = "70";
  plat::RawEvent quit;
  quit.kind = plat::RawEvent::Kind::Quit;  // Ctrl+C, SIGTERM or the session ending
  h.backend.Push(quit);
  h.Run();
  EXPECT_TRUE(h.rt.Ended());
  EXPECT_EQ(ReadBytes("keys.brx"), "37\r\n70\r\n89\r\n88\r\n40\r\n32\r\n");
}

TEST(MainWindow, ACloseRequestBeforeTheFilesAreReadSavesNothing) {
  Harness h(200, 1, false);
  WriteBytes("keys.brx", "65\r\n68\r\n87\r\n83\r\n40\r\n13\r\n");
  // Startup never ran, so the bindings were never read from the file. The unchanged bytes show
  // that the program ends without writing keys.brx back.
  EXPECT_THROW(h.mainWindow.CloseRequest(), plat::ProgramEnd);
  EXPECT_EQ(ReadBytes("keys.brx"), "65\r\n68\r\n87\r\n83\r\n40\r\n13\r\n");
}

// After a game over, a Shift+click on tile 94 in the window switches the all-bars mode and
// the tile's frame, and a second one switches them back.
TEST(MainWindow, TheTilesOfTheWellTakeTheHiddenGesture) {
  Harness h;
  h.Deadline();
  h.PlayNewGame();
  ASSERT_TRUE(h.game.Over());
  // The first Shift+click turns all-bars on and frames the tile, the second turns both off. The
  // order true, false follows the two clicks.
  for (bool allBars : {true, false}) {
    h.Click(h.mainWindow.gameOverTiles[94], 5, 5, plat::kLeftButton, plat::kShiftMask);
    h.Run();
    EXPECT_EQ(h.state.AllBars, allBars);
    EXPECT_EQ(h.mainWindow.gameOverTiles[94].BorderStyle(), allBars ? 1 : 0);
  }
}

// Window lists (a task bar, Alt+Tab) name each window by what it is; each keeps its old
// form name as its name string.
TEST(Windows, EveryWindowIsTitledByWhatItIsAndKeepsItsOldName) {
  Harness h;
  // Each secondary window is opened first so that the backend holds a window for it, which
  // FindWindow can then look up.
  h.windows.keyDialog.Open(h.session->keys);
  h.windows.aboutBox.Open();
  h.windows.helpWindow.Open(h.session->keys, true);
  h.windows.speedWindow.Show();
  struct Case {
    plat::Form* window;
    const char* name;
    const char* title;
  };
  const Case cases[] = {
      {&h.mainWindow, "Form1", "Brixol"},
      {&h.windows.keyDialog, "Form4", "Brixol: keys"},
      {&h.windows.aboutBox, "Form2", "About Brixol"},
      {&h.windows.speedWindow, "Form3", "Brixol: measuring speed"},
      {&h.windows.helpWindow, "Help", "Brixol: help"},
  };
  // The name is checked on the form, the title on the window the backend shows, since the two
  // differ for every window.
  for (const Case& c : cases) {
    EXPECT_EQ(c.window->Name(), c.name);
    const auto* shown = h.backend.FindWindow(c.window->WindowId());
    ASSERT_NE(shown, nullptr) << c.name;
    EXPECT_EQ(shown->window.title, c.title) << c.name;
  }
}

// Docks group the game's windows with its menu entry by the class the windows carry.
TEST(Windows, TheMenuEntryNamesTheClassOfTheGamesWindows) {
  // BRIXOL_SOURCE_DIR points the test at the source tree. The whole desktop entry is read into one
  // string.
  std::ifstream in(std::string(BRIXOL_SOURCE_DIR) + "/desktop/org.brixol.Brixol.desktop");
  const std::string entry{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The newline on each side makes the key match a whole line, so a class name that only begins
  // with the same text would not pass.
  EXPECT_NE(entry.find(std::string("\nStartupWMClass=") + GameWindowClass() + "\n"), std::string::npos) << entry;
  EXPECT_STREQ(GameWindowClass(), "org.brixol.Brixol");  // the desktop's id for the game
}

}  // namespace brixol::test

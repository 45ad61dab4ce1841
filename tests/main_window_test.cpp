// The main window as the player first sees it, and the start-up and exit sequences.
#include "tests/harness.h"

namespace brixol::test {

namespace {

// The bindings written at first start-up, one key code per line with CRLF endings. The first line
// is the left key, the second the right key, the last the very-speed-down key.
const std::string kDefaultKeys = "37\r\n39\r\n89\r\n88\r\n40\r\n32\r\n";

}  // namespace

// Each placement gives a control, its left, top, width and height, and whether it is visible.
TEST(MainWindow, EveryControlStandsWhereTheLayoutPutsIt) {
  Harness h;
  Form1& f = h.f;
  ExpectPlacements({
      {&f.Barre, 1, 1, 300, 20, true},          {&f.icon, 1, 1, 20, 20, true},
      {&f.bar[0], 260, 1, 20, 20, true},        {&f.croix[0], 281, 1, 20, 20, true},
      {&f.Shape1, 0, 0, 302, 451, true},        {&f.cadre, 16, 32, 182, 342, true},
      {&f.piece[0], 152, 312, 20, 20, false},   {&f.lose[0], 128, 312, 20, 20, false},
      {&f.over, 4, 16, 173, 39, false},         {&f.brixolimage, 0, 0, 180, 340, false},
      {&f.texte[1], 8, 16, 33, 17, false},      {&f.texte[2], 8, 40, 49, 17, false},
      {&f.texte[3], 8, 64, 33, 17, false},      {&f.noms[1], 56, 16, 73, 17, false},
      {&f.noms[3], 56, 64, 73, 17, false},      {&f.scores[2], 128, 40, 41, 17, false},
      {&f.score3, 8, 90, 73, 17, false},        {&f.score2, 88, 88, 81, 19, false},
      {&f.Label1, 208, 40, 66, 17, true},       {&f.Picture1, 216, 64, 62, 82, true},
      {&f.pieceB[1], 64, 56, 20, 20, true},     {&f.pieceB[4], 80, 64, 20, 20, true},
      {&f.Label2, 208, 176, 33, 17, true},      {&f.lignes, 248, 176, 41, 17, true},
      {&f.Label4, 208, 216, 33, 17, true},      {&f.Brixol, 248, 216, 41, 17, true},
      {&f.Label3, 208, 256, 41, 17, true},      {&f.Points, 247, 257, 41, 17, true},
      {&f.Label5, 208, 296, 33, 17, true},      {&f.Level, 248, 296, 41, 17, true},
      {&f.niou[0], 22, 383, 108, 67, true},     {&f.n, 32, 392, 89, 41, true},
      {&f.break_[0], 131, 370, 136, 80, true},  {&f.b, 136, 392, 121, 41, true},
      {&f.menu, 168, 312, 41, 33, false},       {&f.Label7, 0, 0, 49, 17, true},
      {&f.Label6, 0, 16, 49, 17, true},         {&f.bloc[1], 352, 224, 20, 20, false},
      {&f.bloc[7], 352, 368, 20, 20, false},    {&f.bloc[74], 472, 368, 20, 20, false},
      {&f.bar[2], 353, 193, 20, 20, false},     {&f.croix[1], 377, 169, 20, 20, false},
      {&f.niou[2], 544, 280, 108, 67, false},   {&f.break_[2], 544, 456, 136, 80, false},
  });
  EXPECT_EQ(f.Line1.X1(), 0);
  EXPECT_EQ(f.Line1.X2(), 301);
  EXPECT_EQ(f.Line4.Y2(), 22);
  // Only the indices of the layout exist in the picture holders.
  EXPECT_FALSE(f.bloc.Exists(0));
  EXPECT_FALSE(f.bloc.Exists(8));
  EXPECT_FALSE(f.bloc.Exists(15));
  EXPECT_EQ(f.bloc.Count(), 42u);
  // The hot areas lie over their faces, the picture boxes over every picture and label.
  EXPECT_EQ(f.HitTest(40, 400), &f.n);
  EXPECT_EQ(f.HitTest(24, 385), &f.niou[0]);
  EXPECT_EQ(f.HitTest(5, 5), &f.icon);
  EXPECT_EQ(f.HitTest(100, 10), &f.Barre);
  EXPECT_EQ(f.HitTest(290, 10), &f.croix[0]);
}

TEST(MainWindow, StartUpShowsTheWindowWithItsCountersAndWritesTheDefaultFiles) {
  Harness h;
  const auto* window = h.backend.FindWindow(h.f.WindowId());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->shown);
  EXPECT_EQ(window->window.title, "BRIXOL");
  EXPECT_EQ(window->window.x, 266);
  EXPECT_EQ(window->window.y, 78);
  EXPECT_EQ(window->window.width, 302);
  EXPECT_EQ(window->window.height, 451);
  EXPECT_TRUE(window->window.taskbar);
  EXPECT_EQ(h.f.lignes.Caption(), "0");
  EXPECT_EQ(h.f.Brixol.Caption(), "0");
  EXPECT_EQ(h.f.Points.Caption(), "0");
  EXPECT_EQ(h.f.Level.Caption(), "1");
  EXPECT_EQ(h.f.Label4.Caption(), "Brixol :");
  EXPECT_EQ(h.f.break_[0].GetPicture(), h.f.break_[1].GetPicture());
  // Before any game, DropDelay is the unscaled 17000; SpeedFactor 0.05 comes from the default
  // count of 200.
  EXPECT_EQ(h.g.DropDelay, 17000);
  EXPECT_EQ(h.g.SpeedFactor, 0.05);
  EXPECT_EQ(h.g.GameOver, 0);
  EXPECT_EQ(h.g.Paused, 0);
  EXPECT_EQ(h.g.keys.KeyVerySpeedDown, "32");
  EXPECT_EQ(h.f.noms[2].Caption(), "-");
  EXPECT_EQ(h.f.scores[3].Caption(), "0");
  EXPECT_FALSE(h.f.noms[2].Visible());
  EXPECT_EQ(ReadBytes("keys.brx"), kDefaultKeys);
  EXPECT_EQ(ReadBytes("sco.brx").size(), 180u);
}

TEST(MainWindow, StartUpReadsTheFilesIntoTheBindingsAndTheTable) {
  // Start-up is held back so both files can be written into the fresh folder first and then read
  // by `Startup`.
  Harness h(200, 1, false);
  WriteBytes("keys.brx", "65\r\n68\r\n87\r\n83\r\n40\r\n13\r\n");
  records::HighScoreTable t;
  t.HighScores = {"", "500", "400", "300"};
  t.HighNames = {"", "Ann", "Bob", "Cy"};
  ASSERT_TRUE(records::SaveRecords(t));
  // Checks both the return value and that the written bindings and names reached the game and the
  // labels.
  ASSERT_TRUE(h.app->Startup());
  EXPECT_EQ(h.g.keys.KeyLeft, "65");
  EXPECT_EQ(h.g.keys.KeyVerySpeedDown, "13");
  EXPECT_EQ(h.f.noms[1].Caption(), "Ann");
  EXPECT_EQ(h.f.scores[3].Caption(), "300");
}

TEST(MainWindow, TheCloseButtonSavesBothFilesAndEndsTheProgram) {
  Harness h;
  h.g.keys.KeyLeft = "65";
  h.g.table.HighNames[1] = "Zed";
  h.g.table.HighScores[1] = "90";
  // The close button is clicked and the script runs to its end. The first line of the keys file
  // must then carry the changed left binding 65, and the table must hold the changed first entry.
  h.Click(h.f.croix[0], 10, 10);
  h.Run();
  EXPECT_TRUE(h.rt.Ended());
  EXPECT_EQ(ReadBytes("keys.brx"), "65\r\n39\r\n89\r\n88\r\n40\r\n32\r\n");
  records::HighScoreTable read;
  records::LoadRecords(read);
  EXPECT_EQ(read.HighNames[1], "Zed");
  EXPECT_EQ(read.HighScores[1], "90");
}

TEST(MainWindow, ACloseRequestFromOutsideSavesLikeTheCloseButton) {
  Harness h;
  h.g.keys.KeyRight = "70";
  plat::RawEvent quit;
  quit.kind = plat::RawEvent::Kind::Quit;  // Ctrl+C, SIGTERM or the session ending
  // Pushed straight onto the back end rather than at a pass. The second line of the saved file
  // must show the changed right binding 70.
  h.backend.Push(quit);
  h.Run();
  EXPECT_TRUE(h.rt.Ended());
  EXPECT_EQ(ReadBytes("keys.brx"), "37\r\n70\r\n89\r\n88\r\n40\r\n32\r\n");
}

TEST(MainWindow, ACloseRequestBeforeTheFilesAreReadSavesNothing) {
  Harness h(200, 1, false);
  WriteBytes("keys.brx", "65\r\n68\r\n87\r\n83\r\n40\r\n13\r\n");
  // Called directly, the close request ends the program by throwing `ProgramEnd`. The keys file
  // written beforehand must be left byte for byte as it was.
  EXPECT_THROW(h.f.CloseRequest(), plat::ProgramEnd);
  EXPECT_EQ(ReadBytes("keys.brx"), "65\r\n68\r\n87\r\n83\r\n40\r\n13\r\n");
}

}  // namespace brixol::test

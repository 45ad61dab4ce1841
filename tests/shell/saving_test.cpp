// When the game's two files are written: a file it cannot read is never written over, a
// name is kept as it enters the table, new bindings as the key dialog closes, and what a
// killed save left behind is cleared away.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "records/score_file.h"
#include "tests/support/harness.h"

namespace brixol::test {
namespace {

namespace fs = std::filesystem;

void OpenTheKeyDialog(Harness& h) {
  h.Click(h.mainWindow.icon, 4, 4);  // a click on the icon opens "Keys"
  h.Run();
  ASSERT_TRUE(h.windows.keyDialog.IsShown());
}

TEST(Saving, AFileThatCannotBeReadIsToldOnceAndNeverWrittenOver) {
  Harness h(200, 1, false);
  ASSERT_EQ(::mkfifo("keys.brx", 0600), 0);
  ASSERT_TRUE(h.session->Startup());
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_EQ(h.boxes[0].first, "BRIXOL");
  EXPECT_NE(h.boxes[0].second.find("keys.brx"), std::string::npos) << h.boxes[0].second;
  EXPECT_EQ(h.session->keys[records::Action::MoveLeft], "37");  // the defaults are played
  EXPECT_TRUE(fs::is_regular_file("sco.brx"));  // the other file is made as usual

  h.session->keys[records::Action::MoveLeft] = "65";
  h.state.table.HighNames[1] = "Zed";
  h.Click(h.mainWindow.closeButton[0], 10, 10);
  h.Run();
  ASSERT_TRUE(h.rt.Ended());
  EXPECT_EQ(fs::symlink_status("keys.brx").type(), fs::file_type::fifo);
  records::HighScoreTable read;
  records::LoadRecords(read, h.dir.Path());
  EXPECT_EQ(read.HighNames[1], "Zed");
  EXPECT_EQ(h.boxes.size(), 1u);  // once
}

TEST(Saving, GoodFilesShowNoMessage) {
  Harness h;
  EXPECT_TRUE(h.boxes.empty());
}

TEST(Saving, ANameIsKeptInTheFileAsItEntersTheTable) {
  Harness h;
  h.Deadline();
  h.PlayNewGame();  // 0 points reach the default table: the name box opens
  h.Type(h.mainWindow, "AMY");
  h.KeyDown(h.mainWindow, 13);  // the next game starts and the name enters the table
  h.Deadline();
  h.Run();
  ASSERT_FALSE(h.rt.Ended());  // nobody closed the game
  records::HighScoreTable read;
  records::LoadRecords(read, h.dir.Path());
  EXPECT_EQ(read.HighNames[1], "AMY");
  EXPECT_EQ(read.HighScores[1], "0");
}

TEST(Saving, TheKeyDialogKeepsNewBindingsAsItClosesAndWritesNothingWithoutAChange) {
  Harness h;
  KeyDialog& d = h.windows.keyDialog;
  OpenTheKeyDialog(h);
  h.Click(d.defineButtons[1], 10, 10);
  h.KeyDown(d, 65);
  h.Click(d.okButton[0], 40, 14);
  h.Run();
  ASSERT_FALSE(h.rt.Ended());
  EXPECT_EQ(ReadBytes("keys.brx"), "65\r\n39\r\n89\r\n88\r\n40\r\n32\r\n");

  std::ofstream("keys.brx", std::ios::binary) << "marker";  // any write would replace it
  OpenTheKeyDialog(h);
  h.Click(d.okButton[0], 40, 14);
  h.Run();
  EXPECT_EQ(ReadBytes("keys.brx"), "marker");
}

TEST(Saving, WhatAKilledSaveLeftBehindIsClearedAtStartUp) {
  Harness h(200, 1, false);
  for (const char* name : {"sco.brx.tmpAb3xYz", "keys.brx.tmp4242", "notes.tmpAb3xYz"})
    std::ofstream(name, std::ios::binary) << "partial";
  ASSERT_TRUE(h.session->Startup());
  EXPECT_FALSE(fs::exists("sco.brx.tmpAb3xYz"));
  EXPECT_FALSE(fs::exists("keys.brx.tmp4242"));
  EXPECT_TRUE(fs::exists("notes.tmpAb3xYz"));
}

TEST(Saving, AFolderThatCannotBeUsedIsToldAndTheGamePlaysWithoutTouchingAFile) {
  Harness h(200, 1, false, "The folder /nowhere cannot be used (Permission denied): your high scores and keys will not be kept.");
  std::ofstream("sco.brx", std::ios::binary) << "not read";
  ASSERT_TRUE(h.session->Startup());
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_NE(h.boxes[0].second.find("/nowhere"), std::string::npos);
  EXPECT_EQ(h.state.table.HighNames[1], "-");  // the defaults, not the file of the working folder
  h.PlayNewGame();
  h.Click(h.mainWindow.closeButton[0], 10, 10);
  h.Run();
  ASSERT_TRUE(h.rt.Ended());
  EXPECT_EQ(ReadBytes("sco.brx"), "not read");
  EXPECT_FALSE(fs::exists("keys.brx"));
  EXPECT_EQ(h.boxes.size(), 1u);
}

TEST(Saving, ASaveThatFailsDuringPlayIsToldOnceAndKeepsNothingWorse) {
  Harness h;
  ASSERT_TRUE(h.boxes.empty());
  // sco.brx turned into a folder: no save can replace it, whoever runs the game.
  fs::remove("sco.brx");
  fs::create_directories("sco.brx/inside");
  h.Deadline();
  h.PlayNewGame();
  h.Type(h.mainWindow, "AMY");
  h.KeyDown(h.mainWindow, 13);  // the name enters the table and its save fails
  h.Deadline();
  h.Run();
  h.PlayNewGame();
  h.Type(h.mainWindow, "BOB");
  h.KeyDown(h.mainWindow, 13);  // a second failure says nothing more
  h.Deadline();
  h.Run();
  ASSERT_FALSE(h.rt.Ended());
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_NE(h.boxes[0].second.find("cannot be saved in the folder " + fs::current_path().string()),
            std::string::npos)
      << h.boxes[0].second;
  EXPECT_TRUE(fs::is_directory("sco.brx/inside"));
}

}  // namespace
}  // namespace brixol::test

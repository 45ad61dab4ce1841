// The data folder is handed to everything that uses it: the game started with one that is
// not the working folder reads, writes, clears up and looks for the player's own sounds
// there, and leaves the working folder as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/cues.h"
#include "platform/headless_backend.h"
#include "platform/sound_file.h"
#include "records/data_files.h"
#include "tests/support/harness.h"

namespace brixol::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataFiles, EachFileIsNamedOnceAndSaysHowTheGameComesBackFromIt) {
  std::vector<std::string> names;
  for (const records::DataFile& file : records::kDataFiles) {
    EXPECT_EQ(std::count(names.begin(), names.end(), file.name), 0) << file.name;
    names.emplace_back(file.name);
    EXPECT_STRNE(file.holds, "") << file.name;
    // What the game plays with is said of the files it reads at start-up, and of no other.
    EXPECT_EQ(std::string(file.playsWith).empty(), file.recovery == records::Recovery::WrittenAnew) << file.name;
  }
  EXPECT_EQ(records::DataFileNames(), names);
  for (const int place : {1, 2, 3})
    EXPECT_EQ(records::PlaceFile(place).name, "place" + std::to_string(place) + ".replay") << place;
}

TEST(DataFolder, TheGameKeepsEveryFileThereAndNothingInTheWorkingFolder) {
  Harness h(200, 1, /*startUp=*/false);  // its folder is the data folder
  const fs::path data = h.dir.Path();
  WriteBytes(data / "keys.brx", "65\r\n68\r\n87\r\n83\r\n40\r\n32\r\n");
  WriteBytes(data / "sco.brx.tmpAb3xYz", "a save cut short");
  TempDir working;  // started from another folder
  WriteBytes("sco.brx.tmpAb3xYz", "not the game's");
  ASSERT_TRUE(h.session->Startup());
  EXPECT_EQ(h.state.keys[records::Action::MoveLeft], "65");
  h.Deadline();
  h.PlayNewGame();
  h.Type(h.mainWindow, "AMY");
  h.KeyDown(h.mainWindow, 13);  // the name enters the table; the next game starts
  h.Deadline();
  h.Run();
  h.Click(h.mainWindow.closeButton[0], 10, 10);
  h.Run();
  ASSERT_TRUE(h.rt.Ended());
  h.session->recorder.WaitForSaves();

  EXPECT_EQ(Entries(data),
            (std::vector<std::string>{"keys.brx", "last.replay", "place1.replay", "sco.brx", "settings.brx"}));
  EXPECT_EQ(ReadBytes(data / "keys.brx"), "65\r\n68\r\n87\r\n83\r\n40\r\n32\r\n");
  EXPECT_EQ(h.state.table.HighNames[1], "AMY");
  EXPECT_EQ(fs::current_path(), working.Path());
  EXPECT_EQ(Entries(working.Path()), std::vector<std::string>{"sco.brx.tmpAb3xYz"});
}

TEST(DataFolder, AFailedSaveNamesTheDataFolder) {
  Harness h(200, 1, /*startUp=*/false);
  TempDir working;
  ASSERT_TRUE(h.session->Startup());
  ASSERT_TRUE(h.boxes.empty());
  // sco.brx turned into a folder: no save can replace it, whoever runs the game.
  fs::remove(h.dir.Path() / "sco.brx");
  fs::create_directories(h.dir.Path() / "sco.brx/inside");
  h.Deadline();
  h.PlayNewGame();
  h.Type(h.mainWindow, "AMY");
  h.KeyDown(h.mainWindow, 13);
  h.Deadline();
  h.Run();
  ASSERT_EQ(h.boxes.size(), 1u);
  EXPECT_NE(h.boxes[0].second.find("cannot be saved in the folder " + h.dir.Path().string() + " ("),
            std::string::npos)
      << h.boxes[0].second;
  EXPECT_TRUE(Entries(working.Path()).empty());
}

// A back end that keeps the samples it was last given to play.
class ListeningBackend : public plat::HeadlessBackend {
 public:
  void PlaySound(const plat::Sound& sound) override { played = sound.samples; }
  std::vector<int16_t> played;
};

std::vector<int16_t> SamplesOf(const std::string& path) {
  const auto sound = plat::LoadSound(path);
  return sound ? sound->samples : std::vector<int16_t>{};
}

TEST(DataFolder, ThePlayersOwnSoundIsFoundThereAndNotInTheWorkingFolder) {
  TempDir data;
  TempDir working;
  // The player's own landing sound sounds like the game's lost game; another lies in the
  // working folder.
  fs::copy_file(plat::AssetPath("perd.wav"), data.Path() / "pose.wav");
  fs::copy_file(plat::AssetPath("enl\xC3\xA8ve.wav"), working.Path() / "pose.wav");
  const std::vector<int16_t> own = SamplesOf(plat::AssetPath("perd.wav"));
  ASSERT_FALSE(own.empty());
  ASSERT_NE(own, SamplesOf(plat::AssetPath("pose.wav")));

  ListeningBackend backend;
  plat::CuePlayer cues(backend);
  cues.SetOwnSoundsFolder(data.Path());
  cues.PlayCue("pose");
  EXPECT_EQ(backend.played, own);
  cues.PlayCue("enl\xC3\xA8ve");  // none of the player's own: the game's
  EXPECT_EQ(backend.played, SamplesOf(plat::AssetPath("enl\xC3\xA8ve.wav")));
}

}  // namespace
}  // namespace brixol::test

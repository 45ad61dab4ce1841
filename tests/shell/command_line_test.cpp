// The game's command line: what each argument asks for and what the game answers.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/runtime.h"
#include "shell/windows.h"
#include "shell/command_line.h"
#include "shell/data_folder.h"

namespace brixol {
namespace {

using Action = CommandLine::Action;

// An unknown option or a stray argument refuses the whole line, even after a valid action, and the
// error quotes it. --data-dir takes its folder either as the next argument or after '='. An empty
// folder is refused in the same words as a missing one, and --version followed by --help gives
// ShowHelp.
TEST(CommandLine, EachArgumentAsksForItsAction) {
  struct Case { std::vector<std::string> arguments; Action action; std::string error; };
  const Case cases[] = {
      {{}, Action::Play, ""},
      {{"--version"}, Action::ShowVersion, ""},
      {{"--help"}, Action::ShowHelp, ""},
      {{"-h"}, Action::ShowHelp, ""},
      {{"--version", "--help"}, Action::ShowHelp, ""},
      {{"--frobnicate"}, Action::Refuse, "unknown option '--frobnicate'"},
      {{"--version", "-x"}, Action::Refuse, "unknown option '-x'"},
      {{"sco.brx"}, Action::Refuse, "unexpected argument 'sco.brx'"},
      {{""}, Action::Refuse, "unexpected argument ''"},
      {{"--data-dir", "/tmp/d"}, Action::Play, ""},
      {{"--data-dir=/tmp/d"}, Action::Play, ""},
      {{"--desktop"}, Action::Play, ""},
      {{"--data-dir"}, Action::Refuse, "option '--data-dir' needs a folder"},
      {{"--data-dir="}, Action::Refuse, "option '--data-dir' needs a folder"},
      {{"--data-dir", ""}, Action::Refuse, "option '--data-dir' needs a folder"},
      {{"--data-dir", "d", "x"}, Action::Refuse, "unexpected argument 'x'"},
  };
  for (const Case& c : cases) {
    const CommandLine got = ParseCommandLine(c.arguments);
    EXPECT_EQ(got.action, c.action) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(got.error, c.error) << ::testing::PrintToString(c.arguments);
  }
}

// A scale of 0 means none was asked for. A value outside 1..4, with trailing characters or missing
// entirely refuses with the single message in refusal. --scale may stand beside --version, which
// still decides the action.
TEST(CommandLine, ScaleTakesOneToFour) {
  struct Case { std::vector<std::string> arguments; Action action; int scale; };
  const std::string refusal = "--scale takes a whole number from 1 to 4";
  const Case cases[] = {
      {{}, Action::Play, 0},
      {{"--scale", "2"}, Action::Play, 2},
      {{"--scale=4"}, Action::Play, 4},
      {{"--scale", "1", "--version"}, Action::ShowVersion, 1},
      {{"--scale", "5"}, Action::Refuse, 0},
      {{"--scale", "0"}, Action::Refuse, 0},
      {{"--scale", "2x"}, Action::Refuse, 0},
      {{"--scale"}, Action::Refuse, 0},
  };
  for (const Case& c : cases) {
    const CommandLine got = ParseCommandLine(c.arguments);
    EXPECT_EQ(got.action, c.action) << ::testing::PrintToString(c.arguments);
    if (c.action == Action::Refuse) EXPECT_EQ(got.error, refusal) << ::testing::PrintToString(c.arguments);
    else EXPECT_EQ(got.scale, c.scale) << ::testing::PrintToString(c.arguments);
  }
}

// The scale asked for is kept where it fits the screen and lowered, in one line, where not.
TEST(CommandLine, AScaleThatDoesNotFitTheScreenIsLowered) {
  // This fake screen answers every size question with fits, so only the asked scale and fits
  // decide each case.
  struct Screen : plat::HeadlessBackend {
    int fits = 1;
    int ScaleToFit(int, int, int) const override { return fits; }
  };
  // Asking for 0 takes what fits, silently. Asking at or below fits is kept. Asking above fits is
  // lowered to fits and writes one line to notices, so fits 2 with asked 3 gives 2 and "--scale 3
  // does not fit this screen; using 2".
  struct Case { int fits, asked, scale; bool told; };
  const Case cases[] = {
      {2, 0, 2, false}, {2, 1, 1, false}, {2, 2, 2, false}, {2, 3, 2, true}, {2, 4, 2, true},
      {1, 0, 1, false}, {1, 2, 1, true},  {3, 4, 3, true},  {4, 4, 4, false},
  };
  plat::HeadlessRuntime headless = plat::MakeHeadlessRuntime();
  // A form of 302 by 451 under the name Form1 stands as the main window for every case.
  plat::Form mainWindow(*headless.rt, "Form1", 302, 451);
  for (const Case& c : cases) {
    Screen screen;
    screen.fits = c.fits;
    std::ostringstream notices;
    EXPECT_EQ(ScaleFor(screen, c.asked, mainWindow, notices), c.scale) << c.asked << " where " << c.fits << " fits";
    const std::string told = c.told ? "brixol: --scale " + std::to_string(c.asked) +
                                          " does not fit this screen; using " + std::to_string(c.fits) + "\n"
                                    : "";
    EXPECT_EQ(notices.str(), told);
  }
}

// --replay and --check each take a file, either as the next argument or after '='. The speed
// defaults to 1 and is accepted only with --replay, as a whole number from 1 to 16. --version
// still wins over --check, while naming both --replay and --check refuses.
TEST(CommandLine, RecordedGamesAreWatchedOrChecked) {
  struct Case { std::vector<std::string> arguments; Action action; std::string file; int speed; std::string error; };
  const Case cases[] = {
      {{"--replay", "g.replay"}, Action::Watch, "g.replay", 1, ""},
      {{"--replay=g.replay", "--speed", "16"}, Action::Watch, "g.replay", 16, ""},
      {{"--speed=4", "--scale", "2", "--replay", "g"}, Action::Watch, "g", 4, ""},
      {{"--check", "g.replay"}, Action::Check, "g.replay", 1, ""},
      {{"--check", "g", "--version"}, Action::ShowVersion, "g", 1, ""},
      {{"--replay"}, Action::Refuse, "", 1, "option '--replay' needs a file"},
      {{"--check="}, Action::Refuse, "", 1, "option '--check' needs a file"},
      {{"--replay", "a", "--check", "b"}, Action::Refuse, "", 1, "give one of --replay and --check, once"},
      {{"--speed", "2"}, Action::Refuse, "", 1, "--speed goes with --replay FILE"},
      {{"--replay", "a", "--speed", "17"}, Action::Refuse, "", 1, "--speed takes a whole number from 1 to 16"},
      {{"--replay", "a", "--speed", "0"}, Action::Refuse, "", 1, "--speed takes a whole number from 1 to 16"},
      {{"--replay", "a", "--speed", "-1"}, Action::Refuse, "", 1, "--speed takes a whole number from 1 to 16"},
      {{"--replay", "a", "--speed", "2.5"}, Action::Refuse, "", 1, "--speed takes a whole number from 1 to 16"},
      {{"--replay", "a", "--speed"}, Action::Refuse, "", 1, "--speed takes a whole number from 1 to 16"},
  };
  for (const Case& c : cases) {
    const CommandLine got = ParseCommandLine(c.arguments);
    EXPECT_EQ(got.action, c.action) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(got.error, c.error) << ::testing::PrintToString(c.arguments);
    // File and speed are compared only for accepted lines; on a refusal only the action and error
    // are checked.
    if (c.action != Action::Refuse) {
      EXPECT_EQ(got.recordingFile, c.file) << ::testing::PrintToString(c.arguments);
      EXPECT_EQ(got.speed, c.speed) << ::testing::PrintToString(c.arguments);
    }
  }
}

TEST(CommandLine, TheHelpOpensWithTheUsageLineAndNamesEveryOption) {
  const std::string help = HelpText();
  // The help must open with exactly the usage line, and each option must appear somewhere in the
  // help.
  EXPECT_EQ(help.substr(0, help.find('\n')), UsageLine());
  EXPECT_EQ(UsageLine(), "Usage: brixol [--help] [--version] [--scale N] [--data-dir DIR] [--desktop]"
                         " [--replay FILE [--speed N] | --check FILE]");
  for (const char* option : {"--help", "--version", "--scale", "--data-dir", "--desktop", "--replay", "--speed", "--check"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // The version the game reports must be filled in, not left as "unknown".
  EXPECT_STRNE(GameVersion(), "unknown");
}

// Without options the folder is empty, meaning the working folder. --data-dir is taken as given,
// even when relative, and beats --desktop. --desktop uses c.xdg plus "/brixol" only when c.xdg is
// an absolute path, else c.home plus "/.local/share/brixol", and gives empty when neither is set.
TEST(CommandLine, TheFilesFolderComesFromTheOptionsAndTheDesktopsVariables) {
  struct Case { std::vector<std::string> arguments; const char* xdg; const char* home; std::string folder; };
  const Case cases[] = {
      {{}, "/x", "/h", ""},  // from a terminal: the working folder, as always
      {{"--data-dir", "d/e"}, "/x", "/h", "d/e"},
      {{"--data-dir=/abs"}, nullptr, nullptr, "/abs"},
      {{"--desktop"}, "/x", "/h", "/x/brixol"},
      {{"--desktop"}, nullptr, "/h", "/h/.local/share/brixol"},
      {{"--desktop"}, "", "/h", "/h/.local/share/brixol"},
      {{"--desktop"}, "relative", "/h", "/h/.local/share/brixol"},
      {{"--desktop"}, nullptr, nullptr, ""},
      {{"--desktop", "--data-dir", "d"}, "/x", "/h", "d"},
  };
  for (const Case& c : cases) {
    const CommandLine line = ParseCommandLine(c.arguments);
    ASSERT_EQ(line.action, Action::Play) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(DataFolderFor(line, c.xdg, c.home), c.folder) << ::testing::PrintToString(c.arguments);
  }
}

// The folder is made and handed on as an absolute path (links resolved, as the system
// names it); the working folder never changes.
TEST(CommandLine, TheFilesFolderIsMadeAndHandedOnOrSaysWhyNot) {
  namespace fs = std::filesystem;
  // The working folder is kept so the test can check that MakeDataFolder never moves it, and so
  // the test can return to it after its own change below.
  const fs::path old = fs::current_path();
  // The process id keeps concurrent runs apart, and remove_all clears whatever an earlier run left
  // under that name.
  const fs::path base = fs::temp_directory_path() / ("brixol-folder-" + std::to_string(::getpid()));
  fs::remove_all(base);
  const DataFolder made = MakeDataFolder((base / "a/b").string());
  EXPECT_EQ(made.problem, "");
  // The path handed on is compared with the canonical form, because links are resolved and the
  // result is absolute.
  EXPECT_EQ(made.path, fs::canonical(base / "a/b"));
  EXPECT_EQ(fs::current_path(), old);
  // Made for the player alone, parents and all, whatever the umask lets others have.
  for (const fs::path& folder : {base, base / "a", base / "a/b"})
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
  // These permissions are set after the folder exists, so the next call shows that an existing
  // folder's permissions are left alone.
  const fs::perms shared = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
  fs::permissions(base / "a/b", shared);
  EXPECT_EQ(MakeDataFolder((base / "a/b").string()).problem, "");  // already there
  EXPECT_EQ(fs::status(base / "a/b").permissions(), shared) << "a folder that is there keeps its permissions";
  // A link to the folder, and a relative name, stand for the folder the link leads to.
  fs::create_directory_symlink(base / "a/b", base / "link");
  EXPECT_EQ(MakeDataFolder((base / "link").string()).path, made.path);
  fs::current_path(base);
  // A relative name with "." and a trailing slash, read from base, resolves to the same folder.
  EXPECT_EQ(MakeDataFolder("a/./b/").path, made.path);
  fs::current_path(old);
  // From a terminal: the working folder, by its absolute path.
  EXPECT_EQ(MakeDataFolder(""), (DataFolder{fs::current_path(), ""}));

  // The regular file is used once as a parent and once as the folder itself. Both are refused as
  // "Not a directory", with an empty path.
  std::ofstream((base / "file").string()) << "x";
  for (const fs::path& unusable : {base / "file/c", base / "file"}) {
    const DataFolder refused = MakeDataFolder(unusable.string());
    EXPECT_NE(refused.problem.find("The folder " + unusable.string() + " cannot be used (Not a directory)"),
              std::string::npos) << refused.problem;
    EXPECT_EQ(refused.path, fs::path()) << unusable;
  }
  // One the player may not enter is refused as entering it was. (Root enters any.)
  fs::create_directory(base / "closed");
  // Without owner_exec the folder can be listed but not entered, which is what the refusal below
  // expects.
  fs::permissions(base / "closed", fs::perms::owner_read | fs::perms::owner_write);
  // The check is skipped for root, since root can enter the folder despite its permissions.
  if (::geteuid() != 0) {
    EXPECT_NE(MakeDataFolder((base / "closed").string()).problem.find("cannot be used (Permission denied)"),
              std::string::npos);
  }
  // None of the refused calls moved the working folder either.
  EXPECT_EQ(fs::current_path(), old);  // a failure stays where it was
  // Removes everything under base, including the link and the closed folder.
  fs::remove_all(base);
}

}  // namespace
}  // namespace brixol

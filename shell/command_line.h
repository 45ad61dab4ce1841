// What the game's command line asks for. Every option of the game is read here, so the
// help text and the parser cannot drift apart.
#pragma once
#include <string>
#include <vector>

namespace brixol {

struct CommandLine {
  enum class Action { Play, Watch, Check, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Play;
  std::string error;  // Refuse: one line that says what was wrong
  int scale = 0;      // --scale N: 1 to 4; 0: chosen from the display
  // Where keys.brx and sco.brx are kept: the working folder (neither set), the folder
  // of --data-dir DIR, or the desktop's data folder (--desktop, as the menu entry starts it).
  std::string dataDir;
  bool desktop = false;
  // --replay FILE (Watch) or --check FILE (Check): a recorded game.
  std::string recordingFile;
  int speed = 1;  // --speed N: a replay plays 1 to 16 times as fast
};

// Reads the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The version, as the build gives it ("1.0.0").
const char* GameVersion();

// The help text; its first line is the usage line that a refusal repeats.
std::string HelpText();
std::string UsageLine();

// What main() does for a command line that does not start the game: prints the help, the
// version or the refusal (stdout for the first two, stderr for the last) and gives the
// exit status (0, 0, 2).
int Answer(const CommandLine& commandLine);

}  // namespace brixol

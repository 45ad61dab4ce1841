// What the game's command line asks for. Every option of the game is one row of the table
// below: the parser reads it, and --help, the manual page's options and the README's list
// are made from it (shell/option_docs.h), so they cannot drift apart.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brixol {

struct CommandLine {
  enum class Action { Play, Watch, Check, ShowHelp, ShowVersion, Refuse };
  Action action = Action::Play;
  std::string error;  // Refuse: one line that says what was wrong
  int scale = 0;      // --scale N: 1 to 4; 0: chosen from the display
  // Where the data files are kept: the working folder (neither set), the folder of
  // --data-dir DIR, or the desktop's data folder (--desktop, as the menu entry starts it).
  std::string dataDir;
  bool desktop = false;
  // --replay FILE (Watch) or --check FILE (Check): a recorded game.
  std::string recordingFile;
  int speed = 1;  // --speed N: a replay plays 1 to 16 times as fast
};

struct Option {
  // How the usage line shows the option: in brackets of its own, in brackets inside the
  // previous option's ("[--replay FILE [--speed N]"), or as the other choice in them
  // ("| --check FILE").
  enum class Usage { Alone, WithPrevious, OrPrevious };

  const char* name;                 // "--scale"
  const char* shortName = nullptr;  // "-h"; nullptr when it has none
  const char* value = nullptr;      // what follows it ("--scale N" or "--scale=N"); nullptr: nothing
  Usage usage = Usage::Alone;
  // --help's words, one line each: the lines after the first stand under it.
  const char* help;
  // The manual page's and the README's, in sentences: *N* in italics (what the player
  // puts), **--replay** in bold (what is typed as it stands).
  const char* manual;
  // Given anywhere on the line, this option alone is taken (--help).
  bool overridesAll = false;
  // Takes the option into the command line (`value`: what came with it, if anything);
  // gives what is wrong with it, or "".
  std::string (*read)(CommandLine& line, const std::optional<std::string>& value);
  // Once the whole line is read, what is wrong with the option's place in it, or "";
  // nullptr when it goes anywhere.
  std::string (*fits)(const CommandLine& line) = nullptr;
};

// Every option, in the order --help and the documents list them.
std::span<const Option> Options();

// "--scale N", "--help".
std::string Spelled(const Option& option);

// Reads the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The version, as the build gives it ("1.0.0").
const char* GameVersion();
// The class every window of the game carries: the desktop's id for the game, which its
// menu entry names (StartupWMClass), so that a dock groups the windows with the entry.
const char* GameWindowClass();

// The help text; its first line is the usage line that a refusal repeats.
std::string HelpText();
std::string UsageLine();

// What main() does for a command line that does not start the game: prints the help, the
// version or the refusal (stdout for the first two, stderr for the last) and gives the
// exit status (0, 0, 2).
int Answer(const CommandLine& commandLine);

}  // namespace brixol

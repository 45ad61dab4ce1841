/*
 * Turns the program's arguments into a CommandLine through one table of options, kOptions, where
 * each row carries its spellings, its help words and a read function that stores its value.
 * ParseCommandLine works in three passes. First, an option that overrides all is honoured. Then
 * every argument is matched and read in order. Only then does each given option's fits check see
 * the finished line. The same table builds the usage line and the --help text, and Answer prints
 * whichever of help, version or refusal the parse chose.
 */
#include "shell/command_line.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "records/data_files.h"
#include "shell/controls.h"

#ifndef BRIXOL_VERSION
#define BRIXOL_VERSION "unknown"
#endif
#ifndef BRIXOL_APP_ID
#define BRIXOL_APP_ID "org.brixol.Brixol"
#endif

namespace brixol {

namespace {

using Action = CommandLine::Action;
using Value = std::optional<std::string>;

// Shared reader of --replay and --check: once recordingFile is filled, any second one is refused,
// so "--replay a --check b" fails. The action changes only from Play, so with "--version --replay
// a" the file is stored but ShowVersion stays.
std::string ReadRecording(CommandLine& line, const Value& value, Action action, const std::string& name) {
  if (!value || value->empty()) return "option '" + name + "' needs a file";
  if (!line.recordingFile.empty()) return "give one of --replay and --check, once";
  line.recordingFile = *value;
  if (line.action == Action::Play) line.action = action;
  return "";
}

// Rows are tried in this order when matching, and --help and the usage line list them in it; only
// a row with a value ever receives one from OptionAt.
constexpr Option kOptions[] = {
    {.name = "--help",
     .shortName = "-h",
     .help = "show this help and exit",
     .manual = "Print the options and exit.",
     .overridesAll = true,
     .read = [](CommandLine& line, const Value&) -> std::string {
       line.action = Action::ShowHelp;
       return "";
     }},
    {.name = "--version",
     .help = "show the version and exit",
     .manual = "Print the version and exit.",
     .read = [](CommandLine& line, const Value&) -> std::string {
       line.action = Action::ShowVersion;
       return "";
     }},
    {.name = "--scale",
     .value = "N",
     .help = "show every window N times larger (1 to 4); by default the\n"
             "largest scale at which the main window fits in 70 % of the\n"
             "screen's usable height; a larger N is lowered to that one",
     .manual = "Show every window *N* times larger (1 to 4). By default the game takes the largest scale at "
               "which its main window fits in about 70 % of the usable height of the screen it opens on "
               "(1 at 768 and 1080 lines, 2 at 1440, 3 at 2160); a scale that does not fit is lowered to "
               "that one, with a line on the standard error.",
     .read = [](CommandLine& line, const Value& value) -> std::string {
       // Exactly one character from '1' to '4', so "04", "2.0" and a missing value are refused; 0
       // stays free to mean "chosen from the display".
       if (!value || value->size() != 1 || (*value)[0] < '1' || (*value)[0] > '4')
         return "--scale takes a whole number from 1 to 4";
       line.scale = (*value)[0] - '0';
       return "";
     }},
    {.name = "--data-dir",
     .value = "DIR",
     .help = "keep the files in DIR (made if missing)",
     .manual = "Keep the files in *DIR* (made, with its parents, when missing) instead of the working folder.",
     .read = [](CommandLine& line, const Value& value) -> std::string {
       if (!value || value->empty()) return "option '--data-dir' needs a folder";
       line.dataDir = *value;
       return "";
     }},
    {.name = "--desktop",
     .help = "keep the files in $XDG_DATA_HOME/brixol\n"
             "(~/.local/share/brixol), as the menu entry does",
     .manual = "Keep the files in *$XDG_DATA_HOME/brixol*, or *~/.local/share/brixol* when **XDG_DATA_HOME** "
               "is unset. The menu entry starts the game this way.",
     .read = [](CommandLine& line, const Value&) -> std::string {
       line.desktop = true;
       return "";
     }},
    {.name = "--replay",
     .value = "FILE",
     .help = "watch a recorded game (Pause, Escape or P pause watching)",
     .manual = "Play a recorded game again in the window, exactly as it went. Pause, Escape, P, the BREAK "
               "button or a controller's Start pause and resume watching; M turns the sound on or off while "
               "watching, F1 shows the help, and the cross closes the window. Watching writes no file.",
     .read = [](CommandLine& line, const Value& value) {
       return ReadRecording(line, value, Action::Watch, "--replay");
     }},
    {.name = "--speed",
     .value = "N",
     .usage = Option::Usage::WithPrevious,
     .help = "watch it N times as fast (1 to 16)",
     .manual = "With **--replay**, play the recorded game *N* times as fast (1 to 16).",
     .read = [](CommandLine& line, const Value& value) -> std::string {
       // With at most two characters, testing the first and last for digits tests them all, so
       // std::stoi cannot throw: "7" gives 7, "17" reaches the range check and is refused, "x" or
       // "123" becomes 0 and is refused.
       const bool twoDigitsAtMost = value && !value->empty() && value->size() <= 2 &&
                                    std::isdigit(static_cast<unsigned char>(value->front())) &&
                                    std::isdigit(static_cast<unsigned char>(value->back()));
       const int speed = twoDigitsAtMost ? std::stoi(*value) : 0;
       if (speed < 1 || speed > 16) return "--speed takes a whole number from 1 to 16";
       line.speed = speed;
       return "";
     },
     .fits = [](const CommandLine& line) -> std::string {
       // Runs after the whole line is read, so "--speed 4 --replay f" passes as well as "--replay
       // f --speed 4".
       return line.recordingFile.empty() ? "--speed goes with --replay FILE" : "";
     }},
    {.name = "--check",
     .value = "FILE",
     .usage = Option::Usage::OrPrevious,
     .help = "replay a recorded game without a window and tell whether it\n"
             "ends as recorded (exit status 0), differently (1), or the file\n"
             "cannot be read (2)",
     .manual = "Play a recorded game again without a window, at full speed, print the lines, four-row "
               "clears, points, level, pieces, ending and a digest of the well, and tell whether they are "
               "as recorded: exit status 0 when they are, 1 when they differ, 2 when the file cannot be read "
               "or played.",
     .read = [](CommandLine& line, const Value& value) {
       return ReadRecording(line, value, Action::Check, "--check");
     }},
};

bool Names(const Option& option, const std::string& argument) {
  return argument == option.name || (option.shortName != nullptr && argument == option.shortName);
}

// The option `arguments[i]` names, with the value it carries ("--name=VALUE") or that
// follows it ("--name VALUE": `i` moves past it); nullptr when it names none.
const Option* OptionAt(const std::vector<std::string>& arguments, size_t& i, Value& value) {
  const std::string& argument = arguments[i];
  for (const Option& option : kOptions) {
    if (Names(option, argument)) {
      // With the bare name the next argument is the value, whatever it looks like, and i moves
      // past it; "--scale --desktop" reads "--desktop" as the scale and is refused. At the end of
      // the line the value stays empty.
      if (option.value != nullptr) value = i + 1 < arguments.size() ? Value(arguments[++i]) : std::nullopt;
      return &option;
    }
    // Only options taking a value accept "--name=VALUE"; "--help=x" matches no row and is an
    // unknown option.
    const std::string withValue = std::string(option.name) + "=";
    if (option.value != nullptr && argument.rfind(withValue, 0) == 0) {
      value = argument.substr(withValue.size());
      return &option;
    }
  }
  return nullptr;
}

// Starts from a fresh CommandLine, so nothing read before the error reaches the caller.
CommandLine Refusal(const std::string& error) {
  CommandLine result;
  result.action = Action::Refuse;
  result.error = error;
  return result;
}

// Where --help's words start: after the widest option, spelled, and two spaces.
constexpr std::size_t kHelpColumn = 19;

}  // namespace

std::span<const Option> Options() { return kOptions; }

std::string Spelled(const Option& option) {
  return option.value != nullptr ? std::string(option.name) + " " + option.value : option.name;
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  for (const std::string& argument : arguments) {
    for (const Option& option : kOptions) {
      // First pass: an overriding option anywhere wins before anything is checked, so "--bogus
      // --help" shows the help instead of refusing.
      if (option.overridesAll && Names(option, argument)) {
        option.read(result, std::nullopt);
        return result;  // it wins over anything else on the line
      }
    }
  }
  std::vector<const Option*> given;
  // Second pass, left to right: a later value replaces an earlier one ("--scale 2 --scale 3" gives
  // 3), and the first error stops the parse.
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    Value value;
    const Option* option = OptionAt(arguments, i, value);
    if (option == nullptr) {
      // A word starting with '-' is an unknown option, anything else an unexpected argument.
      return Refusal(argument.rfind('-', 0) == 0 ? "unknown option '" + argument + "'"
                                                 : "unexpected argument '" + argument + "'");
    }
    const std::string error = option->read(result, value);
    if (!error.empty()) return Refusal(error);
    given.push_back(option);
  }
  // Third pass: fits checks run only now, in the order given, so they see values set further along
  // the line.
  for (const Option* option : given) {
    const std::string error = option->fits != nullptr ? option->fits(result) : "";
    if (!error.empty()) return Refusal(error);
  }
  return result;
}

const char* GameVersion() { return BRIXOL_VERSION; }

const char* GameWindowClass() { return BRIXOL_APP_ID; }

// Alone opens a new bracket and closes the previous one, WithPrevious nests inside the open one,
// OrPrevious adds an alternative to it; the table gives "Usage: brixol [--help] [--version]
// [--scale N] [--data-dir DIR] [--desktop] [--replay FILE [--speed N] | --check FILE]".
std::string UsageLine() {
  std::string line = "Usage: brixol";
  bool open = false;
  for (const Option& option : kOptions) {
    switch (option.usage) {
      case Option::Usage::Alone:
        line += (open ? "] [" : " [") + Spelled(option);
        open = true;
        break;
      case Option::Usage::WithPrevious:
        line += " [" + Spelled(option) + "]";
        break;
      case Option::Usage::OrPrevious:
        line += " | " + Spelled(option);
        break;
    }
  }
  // Closes the last open bracket; none is open if no Alone option came.
  return open ? line + "]" : line;
}

std::string HelpText() {
  std::string text = UsageLine() + "\nA falling-block puzzle game.\n\n";
  for (const Option& option : kOptions) {
    std::string spelled = "  ";
    if (option.shortName != nullptr) spelled += std::string(option.shortName) + ", ";
    spelled += Spelled(option);
    // Pads with spaces out to kHelpColumn so every help text starts in the same column.
    spelled.resize(kHelpColumn, ' ');
    text += spelled;
    // Each newline in the help is followed by kHelpColumn spaces, so continued lines stand under
    // the first.
    for (const char* c = option.help; *c != '\0'; ++c) {
      text += *c;
      if (*c == '\n') text.append(kHelpColumn, ' ');
    }
    text += '\n';
  }
  using records::kKeyFile, records::kScoreFile, records::kLastGameFile, records::kSettingsFile, records::PlaceFile;
  // File names and what they hold come from the records tables, so this text follows any change to
  // them.
  return text + "\n" + ControlsHelp() + "\nThe game keeps its " + kKeyFile.holds + " (" + kKeyFile.name + "), its " +
         kScoreFile.holds + " (" + kScoreFile.name + ")\nand its " + kSettingsFile.holds + " (" + kSettingsFile.name +
         "), and finds the player's own sounds, in the\n"
         "folder it is started from, unless --data-dir or --desktop names another. Every\n"
         "game is recorded there too: the last one as " +
         kLastGameFile.name + ", and those of the\ntable as " + PlaceFile(1).name + " to " + PlaceFile(3).name +
         ". Watching a replay writes none of\nthese files.\n";
}

// Play, Watch and Check print nothing and give 0; the caller acts on them.
int Answer(const CommandLine& commandLine) {
  switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
      std::fputs(HelpText().c_str(), stdout);
      return 0;
    case CommandLine::Action::ShowVersion:
      std::printf("brixol %s\n", GameVersion());
      return 0;
    case CommandLine::Action::Refuse:
      // The error, then the usage line, both on standard error, with exit status 2.
      std::fprintf(stderr, "brixol: %s\n%s\n", commandLine.error.c_str(), UsageLine().c_str());
      return 2;
    case CommandLine::Action::Play:
    case CommandLine::Action::Watch:
    case CommandLine::Action::Check:
      break;
  }
  return 0;
}

}  // namespace brixol

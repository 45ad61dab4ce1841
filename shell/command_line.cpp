#include "shell/command_line.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#ifndef BRIXOL_VERSION
#define BRIXOL_VERSION "unknown"
#endif

namespace brixol {

namespace {

// The value of an option that takes one, given as "--name VALUE" or "--name=VALUE"; false
// when `argument` is not that option. `i` moves past a separate value.
bool OptionValue(const std::vector<std::string>& arguments, size_t& i, const std::string& name,
                 std::optional<std::string>& value) {
  const std::string& argument = arguments[i];
  if (argument == name) {
    value = i + 1 < arguments.size() ? std::optional<std::string>(arguments[++i]) : std::nullopt;
    return true;
  }
  if (argument.rfind(name + "=", 0) == 0) {
    value = argument.substr(name.size() + 1);
    return true;
  }
  return false;
}

CommandLine Refusal(const std::string& error) {
  CommandLine result;
  result.action = CommandLine::Action::Refuse;
  result.error = error;
  return result;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  bool speedGiven = false;
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      result.action = CommandLine::Action::ShowHelp;
      return result;  // help wins over anything else on the line
    }
  }
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::optional<std::string> value;
    if (OptionValue(arguments, i, "--scale", value)) {
      if (!value || value->size() != 1 || (*value)[0] < '1' || (*value)[0] > '4') {
        return Refusal("--scale takes a whole number from 1 to 4");
      }
      result.scale = (*value)[0] - '0';
    } else if (OptionValue(arguments, i, "--data-dir", value)) {
      if (!value || value->empty()) return Refusal("option '--data-dir' needs a folder");
      result.dataDir = *value;
    } else if (OptionValue(arguments, i, "--replay", value) || OptionValue(arguments, i, "--check", value)) {
      const bool check = argument.rfind("--check", 0) == 0;
      if (!value || value->empty()) return Refusal(std::string("option '") + (check ? "--check" : "--replay") + "' needs a file");
      if (!result.recordingFile.empty()) return Refusal("give one of --replay and --check, once");
      result.recordingFile = *value;
      if (result.action == CommandLine::Action::Play) result.action = check ? CommandLine::Action::Check : CommandLine::Action::Watch;
    } else if (OptionValue(arguments, i, "--speed", value)) {
      const int speed = value && !value->empty() && value->size() <= 2 && std::isdigit(static_cast<unsigned char>((*value)[0])) &&
                                std::isdigit(static_cast<unsigned char>(value->back()))
                            ? std::stoi(*value)
                            : 0;
      if (speed < 1 || speed > 16) return Refusal("--speed takes a whole number from 1 to 16");
      result.speed = speed;
      speedGiven = true;
    } else if (argument == "--version") {
      result.action = CommandLine::Action::ShowVersion;
    } else if (argument == "--desktop") {
      result.desktop = true;
    } else {
      return Refusal(argument.rfind('-', 0) == 0 ? "unknown option '" + argument + "'"
                                                 : "unexpected argument '" + argument + "'");
    }
  }
  if (speedGiven && result.recordingFile.empty()) return Refusal("--speed goes with --replay FILE");
  return result;
}

const char* GameVersion() { return BRIXOL_VERSION; }

std::string UsageLine() {
  return "Usage: brixol [--help] [--version] [--scale N] [--data-dir DIR] [--desktop]"
         " [--replay FILE [--speed N] | --check FILE]";
}

std::string HelpText() {
  return UsageLine() +
         "\n"
         "A falling-block puzzle game.\n"
         "\n"
         "  -h, --help       show this help and exit\n"
         "  --version        show the version and exit\n"
         "  --scale N        show every window N times larger (1 to 4); by default the\n"
         "                   largest scale at which the game takes about half of the\n"
         "                   screen's height\n"
         "  --data-dir DIR   keep the files in DIR (made if missing)\n"
         "  --desktop        keep the files in $XDG_DATA_HOME/brixol\n"
         "                   (~/.local/share/brixol), as the menu entry does\n"
         "  --replay FILE    watch a recorded game (Pause, Escape or P pause watching)\n"
         "  --speed N        watch it N times as fast (1 to 16)\n"
         "  --check FILE     replay a recorded game without a window and tell whether it\n"
         "                   ends as recorded (exit status 0), differently (1), or the file\n"
         "                   cannot be read (2)\n"
         "\n"
         "The game keeps its key bindings (keys.brx) and its high-score table (sco.brx),\n"
         "and finds the player's own sounds, in the folder it is started from, unless\n"
         "--data-dir or --desktop names another. Every game is recorded there too: the\n"
         "last one as last.replay, and those of the table as place1.replay to place3.replay.\n"
         "Watching a replay reads and writes none of these files.\n";
}

int Answer(const CommandLine& commandLine) {
  switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
      std::fputs(HelpText().c_str(), stdout);
      return 0;
    case CommandLine::Action::ShowVersion:
      std::printf("brixol %s\n", GameVersion());
      return 0;
    case CommandLine::Action::Refuse:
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

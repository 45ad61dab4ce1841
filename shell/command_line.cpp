#include "shell/command_line.h"

#include <cstdio>
#include <iterator>

#ifndef BRIXOL_VERSION
#define BRIXOL_VERSION "unknown"
#endif

namespace brixol {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  for (auto it = arguments.begin(); it != arguments.end(); ++it) {
    const std::string& argument = *it;
    if (argument == "--help" || argument == "-h") {
      result.action = CommandLine::Action::ShowHelp;
      return result;  // help wins over anything else on the line
    }
    if (argument == "--version") {
      result.action = CommandLine::Action::ShowVersion;
    } else if (argument == "--desktop") {
      result.desktop = true;
    } else if (argument == "--data-dir" || argument.rfind("--data-dir=", 0) == 0) {
      const bool joined = argument != "--data-dir";
      if (!joined && std::next(it) == arguments.end()) {
        result.action = CommandLine::Action::Refuse;
        result.error = "option '--data-dir' needs a folder";
        return result;
      }
      result.dataDir = joined ? argument.substr(argument.find('=') + 1) : *++it;
      if (result.dataDir.empty()) {
        result.action = CommandLine::Action::Refuse;
        result.error = "option '--data-dir' needs a folder";
        return result;
      }
    } else {
      result.action = CommandLine::Action::Refuse;
      result.error = argument.rfind('-', 0) == 0 ? "unknown option '" + argument + "'"
                                                 : "unexpected argument '" + argument + "'";
      return result;
    }
  }
  return result;
}

const char* GameVersion() { return BRIXOL_VERSION; }

std::string UsageLine() { return "Usage: brixol [--help] [--version] [--data-dir DIR] [--desktop]"; }

std::string HelpText() {
  return UsageLine() +
         "\n"
         "A falling-block puzzle game.\n"
         "\n"
         "  -h, --help       show this help and exit\n"
         "  --version        show the version and exit\n"
         "  --data-dir DIR   keep the files in DIR (made if missing)\n"
         "  --desktop        keep the files in $XDG_DATA_HOME/brixol\n"
         "                   (~/.local/share/brixol), as the menu entry does\n"
         "\n"
         "The game keeps its key bindings (keys.brx) and its high-score table (sco.brx),\n"
         "and finds the player's own sounds, in the folder it is started from, unless\n"
         "--data-dir or --desktop names another.\n";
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
      break;
  }
  return 0;
}

}  // namespace brixol

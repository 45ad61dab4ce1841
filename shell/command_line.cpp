#include "shell/command_line.h"

#include <cstdio>

#ifndef BRIXOL_VERSION
#define BRIXOL_VERSION "unknown"
#endif

namespace brixol {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      result.action = CommandLine::Action::ShowHelp;
      return result;  // help wins over anything else on the line
    }
  }
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--scale" || argument.rfind("--scale=", 0) == 0) {
      const std::string value = argument == "--scale" ? (i + 1 < arguments.size() ? arguments[++i] : "")
                                                      : argument.substr(8);
      if (value.size() != 1 || value[0] < '1' || value[0] > '4') {
        result.action = CommandLine::Action::Refuse;
        result.error = "--scale takes a whole number from 1 to 4";
        return result;
      }
      result.scale = value[0] - '0';
    } else if (argument == "--version") {
      result.action = CommandLine::Action::ShowVersion;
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

std::string UsageLine() { return "Usage: brixol [--help] [--version] [--scale N]"; }

std::string HelpText() {
  return UsageLine() +
         "\n"
         "A falling-block puzzle game.\n"
         "\n"
         "  -h, --help   show this help and exit\n"
         "  --version    show the version and exit\n"
         "  --scale N    show every window N times larger (1 to 4); by default the largest\n"
         "               scale at which the game takes about half of the screen's height\n"
         "\n"
         "The game keeps its key bindings (keys.brx) and its high-score table (sco.brx)\n"
         "in the folder it is started from.\n";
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

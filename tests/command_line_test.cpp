// The game's command line: what each argument asks for and what the game answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"

namespace brixol {
namespace {

using Action = CommandLine::Action;

// Each row pairs an argument list with the action and error the parser must return: no arguments
// plays, --help or -h asks for help even after --version, and any unknown option or stray word
// refuses, naming it in quotes, even after a valid option. The empty string is refused as an
// unexpected argument, not as an option.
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
  };
  for (const Case& c : cases) {
    const CommandLine got = ParseCommandLine(c.arguments);
    // The loop has no SCOPED_TRACE, so each failure prints the argument list to show which row
    // failed.
    EXPECT_EQ(got.action, c.action) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(got.error, c.error) << ::testing::PrintToString(c.arguments);
  }
}

// --scale takes its value either as the next argument or after "=", and keeps it alongside
// --version. Values above 4 or below 1, trailing characters such as "2x", or a missing value all
// refuse with the one fixed message. A scale of 0 in a row means none was given.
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
    // Refused rows check only the message; the scale is compared only when parsing succeeded.
    if (c.action == Action::Refuse) EXPECT_EQ(got.error, refusal) << ::testing::PrintToString(c.arguments);
    else EXPECT_EQ(got.scale, c.scale) << ::testing::PrintToString(c.arguments);
  }
}

// The help must start with exactly the usage line, and name each listed option somewhere. The
// version string must be set rather than left at "unknown".
TEST(CommandLine, TheHelpOpensWithTheUsageLineAndNamesEveryOption) {
  const std::string help = HelpText();
  EXPECT_EQ(help.substr(0, help.find('\n')), UsageLine());
  for (const char* option : {"--help", "--version", "--scale"}) EXPECT_NE(help.find(option), std::string::npos) << option;
  EXPECT_STRNE(GameVersion(), "unknown");
}

}  // namespace
}  // namespace brixol

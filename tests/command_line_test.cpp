// The game's command line: what each argument asks for and what the game answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_line.h"

namespace brixol {
namespace {

using Action = CommandLine::Action;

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
    EXPECT_EQ(got.action, c.action) << ::testing::PrintToString(c.arguments);
    EXPECT_EQ(got.error, c.error) << ::testing::PrintToString(c.arguments);
  }
}

TEST(CommandLine, TheHelpOpensWithTheUsageLineAndNamesEveryOption) {
  const std::string help = HelpText();
  EXPECT_EQ(help.substr(0, help.find('\n')), UsageLine());
  for (const char* option : {"--help", "--version"}) EXPECT_NE(help.find(option), std::string::npos) << option;
  EXPECT_STRNE(GameVersion(), "unknown");
}

}  // namespace
}  // namespace brixol

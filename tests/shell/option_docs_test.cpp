// The manual page's and the README's options and controls say what the game's tables say;
// `cmake --build BUILD --target option_docs` writes them from the tables. --help names every
// control too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "records/actions.h"
#include "records/data_files.h"
#include "shell/command_line.h"
#include "shell/controls.h"
#include "shell/key_caption.h"
#include "shell/option_docs.h"

namespace brixol {
namespace {

// Reads the whole file, taken relative to BRIXOL_SOURCE_DIR, in binary mode so its line ends stay
// as stored. A file that cannot be opened reads as an empty string.
std::string SourceFile(const std::string& path) {
  std::ifstream in(std::string(BRIXOL_SOURCE_DIR) + "/" + path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text between two lines that start with `from` and `to`.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  // The marker is sought after a newline, so it must start a line, and a marker on the text's very
  // first line is not found. The result keeps that leading newline and the `from` line itself.
  const std::size_t begin = text.find("\n" + from);
  // The search starts one past `begin` so that a `to` that is a prefix of `from` (".SH" against
  // ".SH SYNOPSIS") skips the opening line and finds the next heading.
  const std::size_t end = text.find("\n" + to, begin + 1);
  // If either marker is missing the result is empty, and the callers assert on that. Otherwise it
  // runs up to, but not including, the newline before `to`.
  return begin == std::string::npos || end == std::string::npos ? "" : text.substr(begin, end - begin);
}

// Each table-made document must match, byte for byte, what `make` builds now. If this fails,
// regenerate the files with the option_docs target rather than editing them by hand.
TEST(OptionDocs, TheManualPageAndTheReadmeListTheOptionsAndControlsOfTheTables) {
  for (const OptionDoc& doc : OptionDocs()) {
    // PartOf returns nothing when a marker is missing or appears twice, as the last test pins
    // down.
    const std::optional<std::string> part = PartOf(SourceFile(doc.path), doc);
    ASSERT_TRUE(part.has_value()) << doc.path << " lacks the lines around its options:\n"
                                  << doc.begins << "\n" << doc.ends;
    EXPECT_EQ(*part, doc.make()) << doc.path << " does not say what the tables say after\n"
                                 << doc.begins << "\ncmake --build BUILD --target option_docs writes it there";
  }
}

TEST(OptionDocs, TheManualPageNamesEveryOptionAndEveryFileInItsOtherSections) {
  std::string manual = SourceFile("desktop/brixol.6.in");
  // Once the backslashes are removed, roff's escaped hyphens read as plain "--", so option names
  // can be found by a simple substring search.
  std::erase(manual, '\\');  // "\-\-scale" as it reads
  // The section runs from its heading to the next ".SH", whichever section that is.
  const std::string synopsis = Between(manual, ".SH SYNOPSIS", ".SH");
  ASSERT_FALSE(synopsis.empty());
  for (const Option& option : Options()) EXPECT_NE(synopsis.find(option.name), std::string::npos) << option.name;
  const std::string files = Between(manual, ".SH FILES", ".SH");
  ASSERT_FALSE(files.empty());
  // Every data file in the records table must be named in the FILES section.
  for (const records::DataFile& file : records::kDataFiles)
    EXPECT_NE(files.find(file.name), std::string::npos) << file.name;
}

TEST(OptionDocs, TheMarkupBecomesRoffAndMarkdown) {
  // Pins the roff form: each option starts a .TP entry, names are bold (\fB…\fR), arguments are
  // italic (\fI…\fR), and every hyphen is escaped.
  EXPECT_NE(ManualOptions().find(".TP\n\\fB\\-\\-data\\-dir\\fR \\fIDIR\\fR\nKeep the files in \\fIDIR\\fR (made,"),
            std::string::npos) << ManualOptions();
  EXPECT_NE(ManualOptions().find(".TP\n\\fB\\-h\\fR, \\fB\\-\\-help\\fR\nPrint the options and exit.\n.TP\n"),
            std::string::npos) << ManualOptions();
  EXPECT_NE(ReadmeOptions().find("\n- `--speed N`: with `--replay`, play the recorded game `N` times as fast"),
            std::string::npos) << ReadmeOptions();
  // rfind at position 0 is a starts-with test, so the help entry must be the README list's first
  // line.
  EXPECT_EQ(ReadmeOptions().rfind("- `-h`, `--help`: print the options and exit.\n", 0), 0u) << ReadmeOptions();
  for (const std::string& made : {ManualOptions(), ReadmeOptions()}) {
    // Neither generated text may contain an asterisk.
    EXPECT_EQ(made.find('*'), std::string::npos) << made;
    std::size_t start = 0;
    // end - start is a line's length without its newline. A last line with no trailing newline is
    // never measured.
    for (std::size_t end; (end = made.find('\n', start)) != std::string::npos; start = end + 1)
      EXPECT_LE(end - start, 90u) << made.substr(start, end - start);
  }
}

// Each key (as a US keyboard names it), controller button and place of the mouse is named by
// the manual page, the README and --help, and each action as the action table says it.
TEST(OptionDocs, TheManualPageTheReadmeAndTheHelpNameEveryControl) {
  records::KeyBindings keys;
  // The defaults fix which keys exist, so every caption can be looked for.
  records::SetDefaultKeys(keys);
  std::string manual = ManualControls();
  // Joining the lines lets a bold caption that roff's source splits across lines still be found.
  std::replace(manual.begin(), manual.end(), '\n', ' ');  // roff fills its lines again
  const std::string readme = ReadmeControls(), help = HelpText();
  const std::vector<ControlLine> lines = KeyControls(keys, PlainKeyCaption);
  // One line per action plus five more; a new action or control line changes this count.
  ASSERT_EQ(lines.size(), records::kActionCount + 5);
  for (const ControlLine& line : lines) {
    // A line with no key would pass the loop below without checking anything.
    ASSERT_FALSE(line.keys.empty()) << line.what;
    for (const std::string& key : line.keys) {
      EXPECT_NE(manual.find("\\fB" + key + "\\fR"), std::string::npos) << key;
      EXPECT_NE(readme.find(key), std::string::npos) << key;
      EXPECT_NE(help.find(key), std::string::npos) << key;
    }
    for (const std::string& document : {manual, readme, help}) EXPECT_NE(document.find(line.pad), std::string::npos) << line.pad;
    EXPECT_NE(readme.find(line.does), std::string::npos) << line.does;
    EXPECT_NE(help.find(line.what), std::string::npos) << line.what;
  }
  for (const records::ActionRow& row : records::kActions) {
    std::string description = row.description;
    // The README writes descriptions mid-sentence. The first letter is lowered and the last
    // character dropped, so a hypothetical "Abc." is sought as "abc".
    description[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(description[0])));
    EXPECT_NE(readme.find(description.substr(0, description.size() - 1)), std::string::npos) << row.description;
  }
  for (const MouseLine& line : MouseControls()) {
    EXPECT_NE(manual.find(std::string("\\fB") + line.what + "\\fR"), std::string::npos) << line.what;
    // The README form is exact: the bold place, a colon, a space, then the description.
    EXPECT_NE(readme.find(std::string("**") + line.what + "**: " + line.does), std::string::npos) << line.what;
    // In --help each mouse place is indented by two spaces.
    EXPECT_NE(help.find(std::string("  ") + line.what), std::string::npos) << line.what;
  }
  // --help's controls keep to a terminal's 80 columns.
  const std::string controls = ControlsHelp();
  // The controls block must appear whole inside --help, not just its pieces.
  EXPECT_NE(help.find(controls), std::string::npos);
  std::size_t start = 0;
  for (std::size_t end; (end = controls.find('\n', start)) != std::string::npos; start = end + 1)
    EXPECT_LE(end - start, 80u) << controls.substr(start, end - start);
}

TEST(OptionDocs, ThePartLiesBetweenItsMarkersEachFoundOnce) {
  // `make` is null because only PartOf and WithPart are tried here.
  const OptionDoc doc{"doc", "<<", ">>", nullptr};
  struct Case { std::string document; std::optional<std::string> part; };
  // The part is the lines strictly between the markers, newline included. Adjacent markers give an
  // empty part, a missing marker gives nothing, and markers appearing twice give nothing.
  const Case cases[] = {
      {"top\n<<\nold\nlines\n>>\nend\n", "old\nlines\n"},
      {"<<\n>>\n", ""},
      {"top\n<<\nold\n", std::nullopt},
      {"top\nold\n>>\n", std::nullopt},
      {"<<\na\n>>\n<<\nb\n>>\n", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PartOf(c.document, doc), c.part) << c.document;
    const std::optional<std::string> written = WithPart(c.document, doc, "new\n");
    // WithPart fails exactly where PartOf finds no part.
    ASSERT_EQ(written.has_value(), c.part.has_value()) << c.document;
    if (written) {
      EXPECT_EQ(PartOf(*written, doc), "new\n") << *written;
    }
  }
  // Only the text between the markers is replaced; the marker lines and everything around them
  // stay.
  EXPECT_EQ(WithPart("top\n<<\nold\n>>\nend\n", doc, "new\n"), "top\n<<\nnew\n>>\nend\n");
}

}  // namespace
}  // namespace brixol

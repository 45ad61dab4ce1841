#include "shell/option_docs.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "shell/command_line.h"
#include "shell/controls.h"
#include "shell/key_caption.h"

namespace brixol {

namespace {

enum class Font { Roman, Italic, Bold };

// Calls `put` with each run of `text` in one font: *italic*, **bold**, the rest roman.
template <typename Put>
void ForEachRun(std::string_view text, Put put) {
  Font font = Font::Roman;
  std::string run;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '*') {
      run += text[i];
      continue;
    }
    const bool bold = text.compare(i, 2, "**") == 0;
    if (bold) ++i;
    put(run, font);
    run.clear();
    const Font marked = bold ? Font::Bold : Font::Italic;
    font = font == marked ? Font::Roman : marked;
  }
  put(run, font);
}

// Roff for a run of text: a backslash is written as one, and the hyphens of what the
// player types are minus signs, so that they can be copied as typed.
std::string Roff(std::string_view run, Font font) {
  std::string out;
  for (char c : run) {
    if (c == '\\') out += "\\e";
    else if (c == '-' && font != Font::Roman) out += "\\-";
    else out += c;
  }
  if (font == Font::Roman || out.empty()) return out;
  return (font == Font::Bold ? "\\fB" : "\\fI") + out + "\\fR";
}

std::string RoffOf(std::string_view text) {
  std::string out;
  ForEachRun(text, [&](const std::string& run, Font font) { out += Roff(run, font); });
  return out;
}

// Words filled into lines of at most `width` characters (a longer word stands alone);
// `breakBefore` may start a new line before a word whatever room is left.
std::vector<std::string> Filled(const std::vector<std::string>& words, std::size_t width,
                                bool (*breakBefore)(const std::string& previous)) {
  std::vector<std::string> lines;
  for (const std::string& word : words) {
    if (lines.empty() || lines.back().size() + 1 + word.size() > width || breakBefore(lines.back())) {
      lines.push_back(word);
    } else {
      lines.back() += " " + word;
    }
  }
  return lines;
}

// The words of a text; `keep` tells the spaces that do not part words.
std::vector<std::string> Words(std::string_view text, bool (*keep)(std::string_view before)) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' && !keep(text.substr(0, i))) words.emplace_back();
    else words.back() += text[i];
  }
  return words;
}

constexpr std::size_t kLineWidth = 90;

// Sentences on lines of their own, as roff wants them, filled to the width; no line is
// taken for a request.
std::string RoffLines(const std::string& text) {
  const auto sentenceEnded = [](const std::string& line) { return line.ends_with('.'); };
  std::string out;
  const auto noneKept = [](std::string_view) { return false; };
  for (const std::string& line : Filled(Words(text, noneKept), kLineWidth, sentenceEnded)) {
    out += (line[0] == '.' || line[0] == '\'' ? "\\&" : "") + line + "\n";
  }
  return out;
}

std::string Markdown(std::string_view text) {
  std::string out;
  ForEachRun(text, [&](const std::string& run, Font font) { out += font == Font::Roman ? run : "`" + run + "`"; });
  return out;
}

// A list item filled to the README's width; a span in backticks is never broken.
std::string ListItem(const std::string& text) {
  const auto inCode = [](std::string_view before) { return std::count(before.begin(), before.end(), '`') % 2 == 1; };
  std::string out;
  const auto never = [](const std::string&) { return false; };
  for (const std::string& line : Filled(Words(text, inCode), kLineWidth - 2, never)) {
    out += (out.empty() ? "- " : "  ") + line + "\n";
  }
  return out;
}

// The option's names in the manual's markup: "**-h**, **--help**", "**--scale** *N*".
std::string Names(const Option& option) {
  std::string names = option.shortName != nullptr ? std::string("**") + option.shortName + "**, " : "";
  names += std::string("**") + option.name + "**";
  if (option.value != nullptr) names += std::string(" *") + option.value + "*";
  return names;
}

constexpr OptionDoc kDocs[] = {
    {"desktop/brixol.6.in",
     ".\\\" The options, written from the table in shell/command_line.cpp by the build target option_docs.",
     ".\\\" The end of the options.", ManualOptions},
    {"README.md",
     "<!-- The options, written from the table in shell/command_line.cpp by the build target option_docs. -->",
     "<!-- The end of the options. -->", ReadmeOptions},
    {"desktop/brixol.6.in",
     ".\\\" The controls, written from the tables in records/actions.h and shell/controls.cpp by the build target "
     "option_docs.",
     ".\\\" The end of the controls.", ManualControls},
    {"README.md",
     "<!-- The controls, written from the tables in records/actions.h and shell/controls.cpp by the build target "
     "option_docs. -->",
     "<!-- The end of the controls. -->", ReadmeControls},
};

// The game's controls with the default keys, named as a US keyboard names them.
std::vector<ControlLine> DefaultControls() {
  records::KeyBindings keys;
  records::SetDefaultKeys(keys);
  return KeyControls(keys, PlainKeyCaption);
}

// "**F2** or **Ctrl+N**": each key in bold.
std::string BoldKeys(const ControlLine& line) {
  ControlLine bold = line;
  for (std::string& key : bold.keys) key = "**" + key + "**";
  return KeysText(bold);
}

}  // namespace

std::span<const OptionDoc> OptionDocs() { return kDocs; }

std::string ManualOptions() {
  std::string out;
  for (const Option& option : Options()) {
    out += ".TP\n" + RoffOf(Names(option)) + "\n" + RoffLines(RoffOf(option.manual));
  }
  return out;
}

std::string ReadmeOptions() {
  std::string out;
  for (const Option& option : Options()) {
    std::string manual = option.manual;
    manual[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(manual[0])));
    // The option's names in one span: `--scale N` rather than `--scale` `N`.
    std::string names = Markdown(Names(option));
    for (std::size_t at; (at = names.find("` `")) != std::string::npos;) names.replace(at, 3, " ");
    out += ListItem(names + ": " + Markdown(manual));
  }
  return out;
}

std::string ManualControls() {
  std::string out;
  for (const ControlLine& line : DefaultControls()) {
    std::string text = line.does;
    if (!line.pad.empty()) text += "; on a controller, " + line.pad;
    out += std::string(out.empty() ? ".TP 16\n" : ".TP\n") + RoffOf(BoldKeys(line)) + "\n" + RoffLines(RoffOf(text) + ".");
  }
  out += ".PP\nWith the mouse:\n";
  for (const MouseLine& line : MouseControls()) {
    out += ".TP\n" + RoffOf(std::string("**") + line.what + "**") + "\n" + RoffLines(RoffOf(line.does) + ".");
  }
  return out;
}

std::string ReadmeControls() {
  std::string out = "| Key | Game controller | Action |\n|---|---|---|\n";
  for (const ControlLine& line : DefaultControls()) {
    out += "| " + KeysText(line) + " | " + line.pad + (line.pad.empty() ? "| " : " | ") + line.does + " |\n";
  }
  out += "\nThe mouse:\n\n";
  for (const MouseLine& line : MouseControls()) out += ListItem(std::string("**") + line.what + "**: " + line.does + ".");
  return out;
}

std::optional<std::string> PartOf(const std::string& document, const OptionDoc& doc) {
  const std::string begins = std::string(doc.begins) + "\n", ends = "\n" + std::string(doc.ends) + "\n";
  const std::size_t begin = document.find(begins);
  if (begin == std::string::npos || document.find(begins, begin + 1) != std::string::npos) return std::nullopt;
  const std::size_t from = begin + begins.size();
  const std::size_t end = document.find(ends, from - 1);
  if (end == std::string::npos || document.find(ends, end + 1) != std::string::npos) return std::nullopt;
  return document.substr(from, end + 1 - from);
}

std::optional<std::string> WithPart(const std::string& document, const OptionDoc& doc, const std::string& part) {
  const std::optional<std::string> old = PartOf(document, doc);
  if (!old) return std::nullopt;
  const std::size_t from = document.find(std::string(doc.begins) + "\n") + std::string(doc.begins).size() + 1;
  return document.substr(0, from) + part + document.substr(from + old->size());
}

}  // namespace brixol

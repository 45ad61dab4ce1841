// The manual page's and the README's options, made from the game's table of options
// (shell/command_line.h), and their controls, made from the table of actions and the game's
// other controls (shell/controls.h). Each document keeps each part between two marker lines:
// tools/write_option_docs.cpp writes it there, and a test checks that it is the tables', so
// the documents say what the game does.
#pragma once
#include <optional>
#include <span>
#include <string>

namespace brixol {

struct OptionDoc {
  const char* path;    // in the sources: "desktop/brixol.6.in"
  const char* begins;  // the line before the table's part
  const char* ends;    // the line after it
  std::string (*make)();
};

// The manual page (roff) and the README (Markdown): their options and their controls.
std::span<const OptionDoc> OptionDocs();

// The options as the manual page's OPTIONS section lists them, and as the README's list.
std::string ManualOptions();
std::string ReadmeOptions();
// The controls (the default keys, the controller and the mouse) as the manual page's
// CONTROLS section lists them, and as the README's table and list.
std::string ManualControls();
std::string ReadmeControls();

// The part of `document` between the marker lines of `doc`, and the document with
// another part there; nothing when the markers are not there, each once and in order.
std::optional<std::string> PartOf(const std::string& document, const OptionDoc& doc);
std::optional<std::string> WithPart(const std::string& document, const OptionDoc& doc, const std::string& part);

}  // namespace brixol

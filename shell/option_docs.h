// The manual page's options and the README's list of options, made from the game's table
// of options (shell/command_line.h). Each document keeps the table's part between two
// marker lines: tools/write_option_docs.cpp writes it there, and a test checks that it is the
// table's, so the documents say what the game does.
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

// The manual page (roff) and the README (Markdown).
std::span<const OptionDoc> OptionDocs();

// The options as the manual page's OPTIONS section lists them, and as the README's list.
std::string ManualOptions();
std::string ReadmeOptions();

// The part of `document` between the marker lines of `doc`, and the document with
// another part there; nothing when the markers are not there, each once and in order.
std::optional<std::string> PartOf(const std::string& document, const OptionDoc& doc);
std::optional<std::string> WithPart(const std::string& document, const OptionDoc& doc, const std::string& part);

}  // namespace brixol

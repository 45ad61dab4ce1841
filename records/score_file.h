// The three-place high-score table and the score file "sco.brx" that keeps it between
// runs. Every character of a stored text is written as its decimal character code in a
// field of four, seven characters per text, so a line is 28 characters.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "records/load_report.h"

namespace records {

// Index 1 is the best place; index 0 is unused.
struct HighScoreTable {
  std::array<std::string, 4> HighScores, HighNames;
  bool operator==(const HighScoreTable&) const = default;
};

// "0" for the three scores and "-" for the three names.
void SetDefaultRecords(HighScoreTable& table);

// A text as 28 characters: its first seven characters, filled up with spaces, each as its
// code right-aligned in four places ("0" -> "  48  32  32  32  32  32  32").
std::string EncodeText(std::string_view text);

// The text of a stored line: each group of four characters (fewer at a short line's end)
// is read as a number and must be a whole number 0..255; otherwise RuntimeError. The
// result drops as many characters from its end as the seven decoded characters hold
// spaces. Characters past the 28th are ignored.
std::string DecodeLine(std::string_view line);

// Turn the six texts of the table into their stored lines and back, in place (names
// first, then scores). DecodeRecords throws RuntimeError on a bad group.
void EncodeRecords(HighScoreTable& table);
void DecodeRecords(HighScoreTable& table);

// Reads the six lines of the score file in `folder`: three scores, then three names. A missing file
// is replaced by the default one, which is read again, once; so is damaged content (fewer
// than six lines or a bad group), after the damaged file was kept aside as
// "sco.brx.damaged". Should that fail too, the table keeps the defaults and stderr says why. A
// file that is there but cannot be read is left alone: the table starts empty and the
// report says the file must not be written. Lines after the sixth are ignored.
LoadReport LoadRecords(HighScoreTable& table, const std::filesystem::path& folder);

// Writes the encoded table, replacing the file atomically; the table itself stays plain.
// On failure the old file stays, the reason goes to stderr and the result is false.
bool SaveRecords(const HighScoreTable& table, const std::filesystem::path& folder);

}  // namespace records

/*
 * Keeps the three-place high-score table in a file of six lines: three scores first, then three
 * names. Each text is cut or padded to seven characters and stored as decimal character codes,
 * four columns per code. Saving encodes a copy and writes it atomically. Loading reads and decodes
 * into a local table and assigns it only once all six lines decode. ReadOrMakeAnew is handed the
 * read, a rewrite of the defaults with one read-back, and a step that falls back to the defaults.
 */
#include "records/score_file.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

#include "platform/convert.h"
#include "platform/cp1252.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "records/data_files.h"

namespace records {
namespace {

// Seven codes of four columns each make a 28-column line.
constexpr std::size_t kStoredLength = 7;
constexpr std::size_t kGroupWidth = 4;

// The line order (scores at slots 1..3, then names) must match the order ReadFile reads in.
std::vector<std::string> Lines(const HighScoreTable& encoded) {
  return {encoded.HighScores[1], encoded.HighScores[2], encoded.HighScores[3],
          encoded.HighNames[1],  encoded.HighNames[2],  encoded.HighNames[3]};
}

bool WriteFile(const HighScoreTable& table, const std::filesystem::path& folder, std::string& error) {
  // Encodes a copy, so the caller's table keeps its plain texts.
  HighScoreTable encoded = table;
  EncodeRecords(encoded);
  return plat::WriteLinesAtomically(folder, kScoreFile.name, Lines(encoded), error);
}

// One try at reading the file into `table`; throws as plat::LineReader does, and
// RuntimeError for damaged content.
void ReadFile(HighScoreTable& table, const std::filesystem::path& folder) {
  plat::LineReader reader(folder, kScoreFile.name);
  // Decoding into a local table means a throw from ReadLine or DecodeRecords leaves `table`
  // untouched.
  HighScoreTable read;
  for (int i = 1; i <= 3; ++i) read.HighScores[i] = reader.ReadLine();
  for (int i = 1; i <= 3; ++i) read.HighNames[i] = reader.ReadLine();
  DecodeRecords(read);
  table = read;
}

}  // namespace

void SetDefaultRecords(HighScoreTable& table) {
  for (int i = 1; i <= 3; ++i) {
    // One character each, written as such: GCC 12 at -O3 mistakes the assignment of a
    // one-letter literal for an overlapping copy (a false -Wrestrict warning).
    table.HighScores[i].assign(1, '0');
    table.HighNames[i].assign(1, '-');
  }
}

std::string EncodeText(std::string_view text) {
  // Longer texts are cut: "Champion1" is stored as "Champio".
  std::string filled(text.substr(0, kStoredLength));
  filled.resize(kStoredLength, ' ');
  std::string line;
  for (char c : filled) {
    std::string code = plat::NumberToText(plat::Asc(c));
    line.append(kGroupWidth - code.size(), ' ');
    line += code;
  }
  return line;
}

std::string DecodeLine(std::string_view line) {
  std::string characters;
  for (std::size_t k = 0; k < kStoredLength; ++k) {
    // The start is clamped to the line's length, so substr does not throw on a short line; groups
    // past the end come out empty.
    std::size_t start = std::min(k * kGroupWidth, line.size());
    std::string_view group = line.substr(start, kGroupWidth);
    double code = plat::TextToNumber(group);
    // Only whole codes from 0 to 255 are accepted.
    if (code != std::floor(code) || code < 0.0 || code > 255.0) {
      throw plat::RuntimeError("Not a character code: \"" + std::string(group) + "\"");
    }
    characters += plat::Chr(static_cast<int>(code));
  }
  // Every space is counted, not just trailing ones. For example, "A B" is padded to "A B    ",
  // which has five spaces, so the result is cut to two characters, "A ".
  auto spaces = std::count(characters.begin(), characters.end(), ' ');
  characters.resize(kStoredLength - static_cast<std::size_t>(spaces));
  return characters;
}

void EncodeRecords(HighScoreTable& table) {
  for (int i = 1; i <= 3; ++i) table.HighNames[i] = EncodeText(table.HighNames[i]);
  for (int i = 1; i <= 3; ++i) table.HighScores[i] = EncodeText(table.HighScores[i]);
}

void DecodeRecords(HighScoreTable& table) {
  for (int i = 1; i <= 3; ++i) table.HighNames[i] = DecodeLine(table.HighNames[i]);
  for (int i = 1; i <= 3; ++i) table.HighScores[i] = DecodeLine(table.HighScores[i]);
}

LoadReport LoadRecords(HighScoreTable& table, const std::filesystem::path& folder) {
  const std::string path = kScoreFile.name;
  HighScoreTable defaults;
  SetDefaultRecords(defaults);
  // Writes the defaults and reads them back once. If the write fails or the read-back throws, the
  // table falls back to the defaults.
  auto makeAnew = [&] {
    std::string error;
    if (!WriteFile(defaults, folder, error)) {
      std::cerr << "brixol: " << path << " cannot be made anew (" << error
                << "); starting with an empty high-score table\n";
    } else {
      try {
        ReadFile(table, folder);  // once: the recovery never repeats
        return;
      } catch (const plat::RuntimeError& e) {
        std::cerr << "brixol: " << path << " cannot be read even after making it anew (" << e.what()
                  << "); starting with an empty high-score table\n";
      }
    }
    // Reached only when the rewrite failed or its read-back threw.
    table = defaults;
  };
  return ReadOrMakeAnew(kScoreFile, folder, [&] { ReadFile(table, folder); }, makeAnew, [&] { table = defaults; });
}

bool SaveRecords(const HighScoreTable& table, const std::filesystem::path& folder) {
  std::string error;
  if (WriteFile(table, folder, error)) return true;
  std::cerr << "brixol: cannot save the high scores (" << error << "); " << kScoreFile.name
            << " is unchanged\n";
  return false;
}

}  // namespace records

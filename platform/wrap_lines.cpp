#include "platform/wrap_lines.h"

#include <vector>

namespace plat {
namespace {

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t Characters(std::string_view text) {
  std::size_t n = 0;
  for (char byte : text) n += StartsCharacter(byte);
  return n;
}

// The byte offset just past the first `count` characters of `text`.
std::size_t ByteOffset(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    if (StartsCharacter(text[at]) && seen++ == count) break;
  }
  return at;
}

// A word too long for a line, as pieces that fit: each ends after its last '/' that
// fits (not a leading one, which would leave a piece of one character), or is cut hard.
std::vector<std::string_view> Pieces(std::string_view word, std::size_t most) {
  std::vector<std::string_view> pieces;
  while (Characters(word) > most) {
    std::size_t cut = ByteOffset(word, most);
    const std::size_t slash = word.find_last_of('/', cut - 1);
    if (slash != std::string_view::npos && slash > 0) cut = slash + 1;
    pieces.push_back(word.substr(0, cut));
    word.remove_prefix(cut);
  }
  pieces.push_back(word);
  return pieces;
}

void WrapLine(std::string_view line, std::size_t most, std::string& out) {
  if (Characters(line) <= most) {
    out += line;
    return;
  }
  std::string current;
  std::size_t currentLength = 0;
  const auto endLine = [&] {
    out += current;
    out += '\n';
    current.clear();
    currentLength = 0;
  };
  while (!line.empty()) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    if (word.empty()) continue;  // a run of spaces
    for (std::string_view piece : Pieces(word, most)) {
      const std::size_t length = Characters(piece);
      if (currentLength > 0 && currentLength + 1 + length > most) endLine();
      // A piece of a long word starts a line of its own; the last one may be followed.
      if (currentLength > 0 && piece.data() != word.data()) endLine();
      if (currentLength > 0) {
        current += ' ';
        ++currentLength;
      }
      current += piece;
      currentLength += length;
    }
  }
  out += current;
}

}  // namespace

std::string WrapLines(std::string_view text, std::size_t most) {
  if (most == 0) most = 1;
  std::string out;
  for (;;) {
    const std::size_t newline = text.find('\n');
    WrapLine(text.substr(0, newline), most, out);
    if (newline == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(newline + 1);
  }
}

}  // namespace plat

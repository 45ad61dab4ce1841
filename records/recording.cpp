/*
 * Writes a Recording as line-based text and reads it back. FormatRecording writes the header, one
 * line per input and the result. Parser walks the same lines in the same order (Header, Inputs,
 * Result) and throws Bad at the first fault; ParseRecording turns that into "line N: why" and
 * leaves the caller's Recording untouched. Input times are relative to the previous timed input,
 * counted in meetings plus leftover passes, so both directions track a running `previous` pass
 * that starts one meeting before nextMeeting. LoadRecording gathers a file's lines under size
 * limits before parsing, and SaveRecording splits the formatted text into lines for an atomic
 * write.
 */
#include "records/recording.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <sstream>

#include "platform/backend.h"
#include "platform/errors.h"
#include "platform/float_chars.h"
#include "platform/text_file.h"

namespace records {

namespace {

using Kind = RecordedInput::Kind;
using Ending = GameResult::Ending;

// Passes, counts and pass numbers stay far below the 64-bit range, so sums never wrap.
constexpr uint64_t kMostPasses = uint64_t{1} << 62;
// The largest passes per meeting a file may give. Meetings are checked against kMostPasses /
// passesPerMeeting so that their product stays within the pass bound.
constexpr uint64_t kMostPerMeeting = uint64_t{1} << 32;

// Indexed by the plat::PadButton value. Index 0 is never compared when reading, so a padButton of
// 0 still means no button was found; the static_assert ties the last index to Start.
constexpr const char* kPadNames[] = {"", "left", "right", "down", "up", "south", "east", "north", "start"};
static_assert(static_cast<int>(plat::PadButton::Start) == 8);

struct KindName {
  Kind kind;
  const char* name;
};
// Used in both directions. A Kind missing here would be written as "?", and a word listed twice
// could not tell two kinds apart when reading.
constexpr KindName kKindNames[] = {
    {Kind::KeyDown, "down"},  {Kind::KeyUp, "up"},        {Kind::PadDown, "pad-down"},
    {Kind::PadUp, "pad-up"},  {Kind::PauseToggle, "toggle-pause"}, {Kind::Pause, "pause"},
    {Kind::Tile, "tile"},     {Kind::Keys, "keys"},       {Kind::Name, "name"},
};

const char* KindText(Kind kind) {
  for (const KindName& k : kKindNames)
    if (k.kind == kind) return k.name;
  return "?";
}

// Appends the parts in turn. (Building texts with "literal" + string trips a false
// warning of GCC 12 about overlapping copies in optimised builds.)
template <typename... Parts>
void Append(std::string& out, const Parts&... parts) {
  (out.append(parts), ...);
}

// Keeps printable ASCII other than space and '%' as it is, and writes every other byte as '%' and
// two upper-case hex digits, so a text is always one word. Example: "A B" becomes "A%20B" and "%"
// becomes "%25". A non-empty text therefore never escapes to a lone '%', which leaves "%" free to
// mean the empty text.
std::string Escape(const std::string& text) {
  if (text.empty()) return "%";
  std::string out;
  for (unsigned char ch : text) {
    if (ch > 0x20 && ch < 0x7F && ch != '%') {
      out.push_back(static_cast<char>(ch));
    } else {
      char hex[4];
      // The four bytes hold '%', two digits and the terminating null.
      std::snprintf(hex, sizeof hex, "%%%02X", ch);
      out += hex;
    }
  }
  return out;
}

std::string DecimalText(double value) {
  char text[32];
  auto [ptr, ec] = plat::FloatToChars(text, text + sizeof text, value);
  // A value the converter cannot write goes out as "0" rather than failing the whole text.
  return ec == std::errc() ? std::string(text, ptr) : "0";
}

// The time of an input: meetings since the previous one, and the passes beyond them.
std::string TimeText(uint64_t passes, uint64_t perMeeting) {
  // Example with 63500 passes per meeting: 127000 passes give "2", and 127010 give "2+10". A whole
  // number of meetings leaves out the '+' part.
  std::string text = std::to_string(passes / perMeeting);
  if (passes % perMeeting != 0) Append(text, "+", std::to_string(passes % perMeeting));
  return text;
}

std::string KeysText(const KeyBindings& keys) {
  std::string text;
  // Each binding gets its own leading space, so the result follows "keys" or an input's kind word
  // directly.
  for (const std::string& binding : keys.texts) Append(text, " ", Escape(binding));
  return text;
}

// --- Reading ----------------------------------------------------------------------------

struct Bad {
  std::string why;
};

// Splits on whitespace. Escaped texts never contain spaces, so each one is a single word.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Accepts only decimal digits that fill the whole word: an unsigned from_chars refuses a sign, and
// the ptr check refuses anything trailing. A number past 64 bits is reported as not a whole
// number. Values above `most` are refused separately so that the message says "too large".
uint64_t Number(const std::string& word, uint64_t most, const char* what) {
  uint64_t value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (word.empty() || ec != std::errc() || ptr != end) throw Bad{std::string(what) + " is not a whole number: '" + word + "'"};
  if (value > most) throw Bad{std::string(what) + " is too large: " + word};
  return value;
}

// A finite, non-negative decimal number, written as the shortest text that reads back the same.
double Decimal(const std::string& word, const char* what) {
  double value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = plat::FloatFromChars(word.data(), end, value);
  // The test !(value >= 0) also refuses NaN, and the 1e15 cap keeps infinity and huge values out.
  if (word.empty() || ec != std::errc() || ptr != end || !(value >= 0) || value > 1e15)
    throw Bad{std::string(what) + " is not a number: '" + word + "'"};
  return value;
}

uint64_t HexNumber(const std::string& word, const char* what) {
  uint64_t value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value, 16);
  // Exactly 16 digits are required, the form HexText writes; digits of either case parse.
  if (word.size() != 16 || ec != std::errc() || ptr != end) throw Bad{std::string(what) + " is not 16 hexadecimal digits"};
  return value;
}

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

// A lone '%' is the empty text. Otherwise each '%' must be followed by two hex digits of either
// case, and every other character is kept as it is. Example: "A%20B" gives "A B".
std::string Unescape(const std::string& word) {
  if (word == "%") return "";
  std::string out;
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      out.push_back(word[i]);
      continue;
    }
    // Each index is checked before its digit is read, so a '%' near the end of a word throws
    // instead of reading past it.
    const int high = i + 1 < word.size() ? HexDigit(word[i + 1]) : -1;
    const int low = i + 2 < word.size() ? HexDigit(word[i + 2]) : -1;
    if (high < 0 || low < 0) throw Bad{"a text has a '%' not followed by two hexadecimal digits"};
    out.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  return out;
}

bool YesNo(const std::string& word, const char* what) {
  if (word == "yes") return true;
  if (word == "no") return false;
  throw Bad{std::string(what) + " must be yes or no"};
}

// Checks the line's keyword and that exactly `values` words follow it.
void Expect(const std::vector<std::string>& words, const char* name, size_t values) {
  if (words.empty() || words[0] != name) throw Bad{std::string("expected '") + name + "'"};
  if (words.size() != values + 1)
    throw Bad{std::string("'") + name + "' takes " + std::to_string(values) + (values == 1 ? " value" : " values")};
}

// Reads six words starting at `first`. Every caller has already checked the word count with Expect
// or `takes`, which keeps the indexing in range.
KeyBindings ReadKeys(const std::vector<std::string>& words, size_t first) {
  KeyBindings keys;
  size_t i = first;
  for (std::string& binding : keys.texts) {
    binding = Unescape(words[i++]);
    if (binding.size() > 255) throw Bad{"a key binding is longer than 255 characters"};
  }
  return keys;
}

// Reads one input line into `input` (its time already taken off).
void ReadInput(const std::vector<std::string>& words, RecordedInput& input, Recording& recording) {
  // words[0] is the time (or "-") and words[1] the kind. Inputs ensures there are at least two
  // words.
  const std::string& kindWord = words[1];
  bool known = false;
  for (const KindName& k : kKindNames)
    if (kindWord == k.name) input.kind = k.kind, known = true;
  if (!known) throw Bad{"unknown input '" + kindWord + "'"};
  // Counts the words after the time and the kind. Example: "12 down 39 1" has two.
  const size_t values = words.size() - 2;
  auto takes = [&](size_t least, size_t most) {
    if (values < least || values > most) throw Bad{"wrong number of values for '" + kindWord + "'"};
  };
  switch (input.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
      takes(1, 2);
      input.key = static_cast<int>(Number(words[2], 0xFFFF, "the key code"));
      // The shift word is optional and means 0 when absent; FormatRecording likewise leaves out a
      // zero shift.
      input.shift = values == 2 ? static_cast<int>(Number(words[3], 7, "the shift state")) : 0;
      break;
    case Kind::PadDown:
    case Kind::PadUp: {
      takes(1, 1);
      input.padButton = 0;
      for (int i = 1; i <= 8; ++i)
        if (words[2] == kPadNames[i]) input.padButton = i;
      // padButton stays 0 only when no name from 1 to 8 matched.
      if (input.padButton == 0) throw Bad{"unknown controller button '" + words[2] + "'"};
      break;
    }
    case Kind::PauseToggle:
    case Kind::Pause:
      takes(0, 0);
      break;
    case Kind::Tile:
      takes(3, 3);
      input.tile = static_cast<int>(Number(words[2], 153, "the tile"));
      input.mouseButton = static_cast<int>(Number(words[3], 7, "the mouse button"));
      input.shift = static_cast<int>(Number(words[4], 7, "the shift state"));
      break;
    case Kind::Keys:
      takes(6, 6);
      // The bindings go into recording.keyChanges, and the input keeps only their index. This is
      // why ReadInput takes the whole recording.
      input.keyChange = static_cast<int>(recording.keyChanges.size());
      recording.keyChanges.push_back(ReadKeys(words, 2));
      break;
    case Kind::Name:
      takes(1, 1);
      input.text = Unescape(words[2]);
      if (input.text.size() > 255) throw Bad{"the name is longer than 255 characters"};
      break;
  }
}

class Parser {
 public:
  explicit Parser(const std::string& text) : text_(text) {}

  // The sections must come in this order, with nothing but blank or comment lines after the
  // result.
  void Parse(Recording& r) {
    Header(r);
    Inputs(r);
    Result(r);
    if (NextLine()) throw Bad{"more lines after the end of the recording"};
  }

  size_t LineNumber() const { return lineNumber_; }

 private:
  // The next line that is not blank or a comment, split into words; false at the end.
  bool NextLine() {
    // lineNumber_ counts every physical line, blank and comment lines included, so an error names
    // the line an editor shows.
    while (position_ < text_.size()) {
      size_t end = text_.find('\n', position_);
      if (end == std::string::npos) end = text_.size();
      std::string line = text_.substr(position_, end - position_);
      position_ = end + 1;
      ++lineNumber_;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() > kLongestRecordingLine) throw Bad{"the line is too long"};
      words_ = Words(line);
      // A word is never empty, so looking at its first character is in range.
      if (!words_.empty() && words_[0][0] != '#') return true;
    }
    words_.clear();
    // At the end the count moves one past the last line, so a "file ends where ... should be"
    // error names the line where the missing one belonged.
    ++lineNumber_;
    return false;
  }

  const std::vector<std::string>& Need(const char* what) {
    if (!NextLine()) throw Bad{std::string("the file ends where ") + what + " should be"};
    return words_;
  }

  void Header(Recording& r) {
    const auto& first = Need("'brixol replay'");
    if (first.size() != 3 || first[0] != "brixol" || first[1] != "replay") throw Bad{"this is not a recorded game of brixol"};
    // The format number is read at the full 64-bit range first, so any larger number gets the
    // "newer version" message rather than "too large".
    const uint64_t version = Number(first[2], std::numeric_limits<uint64_t>::max(), "the format");
    if (version > static_cast<uint64_t>(kRecordingVersion))
      throw Bad{"recorded by a newer version of the game (format " + first[2] + "); this version reads format " +
                std::to_string(kRecordingVersion)};
    if (version < 1) throw Bad{"unknown format " + first[2]};

    Expect(Need("'calibration'"), "calibration", 1);
    r.calibrationCount = Number(words_[1], uint64_t{1} << 40, "the calibration count");
    Expect(Need("'speed-factor'"), "speed-factor", 1);
    r.start.speedFactor = Decimal(words_[1], "the speed factor");
    Expect(Need("'meeting'"), "meeting", 1);
    r.start.passesPerMeeting = Number(words_[1], kMostPerMeeting, "the passes per meeting");
    // A zero would divide by zero in Inputs.
    if (r.start.passesPerMeeting == 0) throw Bad{"the passes per meeting must be at least 1"};
    Expect(Need("'generator'"), "generator", 4);
    for (int i = 0; i < 4; ++i) r.start.generator[i] = HexNumber(words_[i + 1], "the generator's state");
    if ((r.start.generator[0] | r.start.generator[1] | r.start.generator[2] | r.start.generator[3]) == 0)
      throw Bad{"the generator's state cannot be all zero"};
    Expect(Need("'start'"), "start", 2);
    r.start.startPass = Number(words_[1], kMostPasses, "the start pass");
    r.start.nextMeeting = Number(words_[2], kMostPasses, "the next meeting");
    // Example: with 63500 passes per meeting and start 81234567, the next meeting may be from
    // 81234568 to 81298067. This also keeps nextMeeting - startPass small and positive for Inputs.
    if (r.start.nextMeeting <= r.start.startPass || r.start.nextMeeting - r.start.startPass > r.start.passesPerMeeting)
      throw Bad{"the next meeting must come within one meeting after the start"};
    Expect(Need("'drop-pending'"), "drop-pending", 1);
    r.start.dropPending = YesNo(words_[1], "drop-pending");
    Expect(Need("'all-bars'"), "all-bars", 1);
    r.start.allBars = YesNo(words_[1], "all-bars");
    Expect(Need("'keys'"), "keys", 6);
    r.start.keys = ReadKeys(words_, 1);
    Expect(Need("'table'"), "table", 6);
    // Entries 1 to 3 of the table are used, each given as a score word followed by a name word.
    for (int k = 1; k <= 3; ++k) {
      r.start.table.HighScores[k] = Unescape(words_[2 * k - 1]);
      r.start.table.HighNames[k] = Unescape(words_[2 * k]);
      if (r.start.table.HighScores[k].size() > 255 || r.start.table.HighNames[k].size() > 255)
        throw Bad{"a text of the table is longer than 255 characters"};
    }
  }

  void Inputs(Recording& r) {
    // Inputs come at meetings: the first meeting of the game is nextMeeting.
    int64_t previous = static_cast<int64_t>(r.start.nextMeeting - r.start.startPass) - static_cast<int64_t>(r.start.passesPerMeeting);
    bool after = false;
    for (;;) {
      const auto& words = Need("'end'");
      if (words[0] == "end") break;
      if (words.size() < 2) throw Bad{"an input needs a time and what came"};
      if (r.inputs.size() >= kMostInputs) throw Bad{"more than " + std::to_string(kMostInputs) + " inputs"};
      RecordedInput input;
      // An input marked "-" gets no pass, and once one has been seen no timed input may follow.
      if (words[0] == "-") {
        after = true;
      } else {
        if (after) throw Bad{"a timed input after the game's end"};
        const std::string& time = words[0];
        const size_t plus = time.find('+');
        const uint64_t meetings = Number(time.substr(0, plus), kMostPasses, "the time");
        const uint64_t extra = plus == std::string::npos ? 0 : Number(time.substr(plus + 1), kMostPasses, "the time");
        // Checked before multiplying so that meetings * passesPerMeeting cannot wrap.
        if (meetings > kMostPasses / r.start.passesPerMeeting) throw Bad{"the time is too large"};
        // Meetings and extra are never negative, so each timed input's pass is at least the
        // previous one.
        const int64_t pass = previous + static_cast<int64_t>(meetings * r.start.passesPerMeeting + extra);
        if (pass < 0) throw Bad{"the input comes before the game's start"};
        if (static_cast<uint64_t>(pass) > kMostPasses) throw Bad{"the time is too large"};
        input.pass = static_cast<uint64_t>(pass);
        previous = pass;
      }
      ReadInput(words, input, r);
      r.inputs.push_back(std::move(input));
    }
    // words_ still holds the "end" line that stopped the loop.
    if (words_.size() != 3) throw Bad{"'end' takes the passes and the reason"};
    r.result.endPass = Number(words_[1], kMostPasses, "the end");
    if (words_[2] == "game-over") r.result.ending = Ending::GameOver;
    else if (words_[2] == "restart") r.result.ending = Ending::NewGame;
    else if (words_[2] == "quit") r.result.ending = Ending::Quit;
    else throw Bad{"unknown ending '" + words_[2] + "'"};
    // `previous` is the pass of the last timed input. Only a game over may come before it.
    if (previous > static_cast<int64_t>(r.result.endPass) && r.result.ending != Ending::GameOver)
      throw Bad{"the game ends before its last input"};
  }

  void Result(Recording& r) {
    Expect(Need("'pieces'"), "pieces", 1);
    r.result.pieces = Number(words_[1], kMostPasses, "the pieces");
    // The four counters are read in this fixed order, each as one escaped text, by one loop that
    // also checks their keywords.
    struct Counter {
      const char* name;
      std::string* value;
    } counters[] = {{"lines", &r.result.lines},
                    {"four-row-clears", &r.result.fourRowClears},
                    {"points", &r.result.points},
                    {"level", &r.result.level}};
    for (const Counter& c : counters) {
      Expect(Need((std::string("'") + c.name + "'").c_str()), c.name, 1);
      *c.value = Unescape(words_[1]);
      if (c.value->size() > 255) throw Bad{"a counter is longer than 255 characters"};
    }
    Expect(Need("'well'"), "well", 1);
    r.result.wellDigest = HexNumber(words_[1], "the well's digest");
  }

  const std::string& text_;
  // text_ is held by reference, so the text must outlive the Parser, as it does in ParseRecording.
  size_t position_ = 0, lineNumber_ = 0;
  std::vector<std::string> words_;
};

}  // namespace

const char* EndingName(Ending ending) {
  switch (ending) {
    case Ending::GameOver: return "game-over";
    case Ending::NewGame: return "restart";
    case Ending::Quit: return "quit";
    case Ending::Unfinished: return "unfinished";
  }
  return "?";
}

std::string HexText(uint64_t word) {
  char text[17];
  // Writes lower-case digits, zero-padded to 16, the exact form HexNumber reads.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(word));
  return text;
}

// Each byte is XORed in before the multiply. An empty well gives the starting value.
uint64_t WellDigest(const std::vector<uint8_t>& cells) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (uint8_t cell : cells) {
    hash ^= cell;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string FormatRecording(const Recording& r) {
  std::string out;
  Append(out, "brixol replay ", std::to_string(kRecordingVersion), "\n");
  Append(out, "calibration ", std::to_string(r.calibrationCount), "\n");
  Append(out, "speed-factor ", DecimalText(r.start.speedFactor), "\n");
  Append(out, "meeting ", std::to_string(r.start.passesPerMeeting), "\n");
  out += "generator";
  for (uint64_t word : r.start.generator) Append(out, " ", HexText(word));
  Append(out, "\nstart ", std::to_string(r.start.startPass), " ", std::to_string(r.start.nextMeeting), "\n");
  Append(out, "drop-pending ", r.start.dropPending ? "yes" : "no", "\n");
  Append(out, "all-bars ", r.start.allBars ? "yes" : "no", "\n");
  Append(out, "keys", KeysText(r.start.keys), "\n");
  out += "table";
  for (int k = 1; k <= 3; ++k) Append(out, " ", Escape(r.start.table.HighScores[k]), " ", Escape(r.start.table.HighNames[k]));
  out += "\n";
  // Using 1 in place of 0 keeps TimeText from dividing by zero.
  const uint64_t per = r.start.passesPerMeeting == 0 ? 1 : r.start.passesPerMeeting;
  // The first meeting of the game is nextMeeting, one meeting after this one.
  int64_t previous = static_cast<int64_t>(r.start.nextMeeting - r.start.startPass) - static_cast<int64_t>(per);
  for (const RecordedInput& input : r.inputs) {
    if (input.pass) {
      const int64_t pass = static_cast<int64_t>(*input.pass);
      // Writes the distance from the previous timed input, not the pass itself.
      out += TimeText(static_cast<uint64_t>(pass - previous), per);
      previous = pass;
    } else {
      out += "-";
    }
    Append(out, " ", KindText(input.kind));
    switch (input.kind) {
      case Kind::KeyDown:
      case Kind::KeyUp:
        Append(out, " ", std::to_string(input.key));
        if (input.shift != 0) Append(out, " ", std::to_string(input.shift));
        break;
      case Kind::PadDown:
      case Kind::PadUp:
        // A button outside 1 to 8 is written as "?".
        Append(out, " ", input.padButton >= 1 && input.padButton <= 8 ? kPadNames[input.padButton] : "?");
        break;
      case Kind::Tile:
        Append(out, " ", std::to_string(input.tile), " ", std::to_string(input.mouseButton), " ",
               std::to_string(input.shift));
        break;
      case Kind::Keys:
        if (input.keyChange >= 0 && static_cast<size_t>(input.keyChange) < r.keyChanges.size())
          out += KeysText(r.keyChanges[input.keyChange]);
        break;
      case Kind::Name:
        Append(out, " ", Escape(input.text));
        break;
      case Kind::PauseToggle:
      case Kind::Pause:
        break;
    }
    out += "\n";
  }
  const GameResult& g = r.result;
  Append(out, "end ", std::to_string(g.endPass), " ", EndingName(g.ending), "\n");
  Append(out, "pieces ", std::to_string(g.pieces), "\n");
  Append(out, "lines ", Escape(g.lines), "\n");
  Append(out, "four-row-clears ", Escape(g.fourRowClears), "\n");
  Append(out, "points ", Escape(g.points), "\n");
  Append(out, "level ", Escape(g.level), "\n");
  Append(out, "well ", HexText(g.wellDigest), "\n");
  return out;
}

bool ParseRecording(const std::string& text, Recording& recording, std::string& error) {
  Recording parsed;
  Parser parser(text);
  try {
    parser.Parse(parsed);
  } catch (const Bad& bad) {
    // LineNumber is where the parser stopped, which is the line that caused the fault.
    error = "line " + std::to_string(parser.LineNumber()) + ": " + bad.why;
    return false;
  }
  // The caller's recording is replaced only after the whole text has parsed.
  recording = std::move(parsed);
  return true;
}

bool LoadRecording(const std::string& path, Recording& recording, std::string& error) {
  std::string text;
  try {
    plat::LineReader reader(path);
    // Each line is read with the longest-line limit and joined to the others with LF before the
    // text goes to ParseRecording.
    for (size_t line = 1; !reader.AtEnd(); ++line) {
      std::string content;
      try {
        content = reader.ReadLine(kLongestRecordingLine);
      } catch (const plat::FileUnreadable&) {
        // Rethrown to the outer handler for unreadable files instead of being reported as a line
        // that is too long.
        throw;
      } catch (const plat::RuntimeError&) {
        error = path + ": line " + std::to_string(line) + ": the line is too long";
        return false;
      }
      // The +1 is the LF each line gets. The check comes before appending, so the text never grows
      // past kMostRecordingBytes.
      if (text.size() + content.size() + 1 > kMostRecordingBytes) {
        error = path + ": the file is larger than a recorded game can be";
        return false;
      }
      text += content;
      text += '\n';
    }
  } catch (const plat::FileMissing&) {
    error = path + ": no such file";
    return false;
  } catch (const plat::FileUnreadable& e) {
    error = path + ": cannot be read (" + std::string(e.what()) + ")";
    return false;
  }
  if (!ParseRecording(text, recording, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool SaveRecording(const std::filesystem::path& folder, const std::string& name, const Recording& recording,
                   std::string& error) {
  std::vector<std::string> lines;
  std::istringstream in(FormatRecording(recording));
  // Splits the text at its LF ends. getline yields no empty line after the final LF, so
  // WriteLinesAtomically gets exactly the formatted lines.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return plat::WriteLinesAtomically(folder, name, lines, error);
}

}  // namespace records

/*
 * Builds a message box window from Windows-1252 title and text. It breaks the text into lines and
 * measures them with the host's text renderer, or at a fixed width per character when there is
 * none. It sizes the window to the widest of the text, the bold title and the button, then places
 * the frame, the title strip, one label per line and a centred OK button. The button, Enter,
 * Space, Escape and a close request all hide it, and Lines reads the labels' captions back.
 */
#include "platform/message_box.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/cp1252.h"
#include "platform/placement.h"
#include "platform/wrap_lines.h"

namespace plat {

namespace {

constexpr uint32_t kTitleBack = Rgb(0, 0, 128);
constexpr int kEnter = 13, kEscape = 27, kSpace = 32;
// Without a text renderer (no display) a line is measured at this many pixels a character.
constexpr int kCharacterWidth = 6, kLineHeight = 13;

// Every newline starts a new piece, so "a\nb\n" gives "a", "b" and an empty last line, and empty
// text gives one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(FormHost& rt, std::string title, std::string text)
    : Form(rt, "MessageBox", 100, 100), title_(std::move(title)), text_(std::move(text)) {
  caption = title_;
  showInTaskbar = false;
  keyPreview = true;
  SetBackColor(kButtonFace);

  TextRenderer* tr = rt.Text();
  const Font plain, bold{plain.family, plain.points, true};
  const auto measure = [tr](const Font& font, const std::string& cp1252) {
    return tr ? tr->Measure(font, Cp1252ToUtf8(cp1252)) : kCharacterWidth * static_cast<int>(cp1252.size());
  };
  // Clamped to at least 1 so the line labels never sit on top of each other.
  const int lineHeight = tr ? std::max(1, tr->LineHeight(plain)) : kLineHeight;

  // The lines are broken on the text as it reads (UTF-8), then kept in the game's page.
  std::vector<std::string> lines;
  for (const std::string& line : SplitLines(WrapLines(Cp1252ToUtf8(text_)))) lines.push_back(Utf8ToCp1252(line));

  int textWidth = 0;
  for (const std::string& line : lines) textWidth = std::max(textWidth, measure(plain, line));
  // Example: text 120 wide and title 100 wide (plus 8 is 108) against the button's 75 gives 120,
  // plus two margins of 12, so 144.
  const int width = std::max({textWidth, measure(bold, title_) + 8, kButtonWidth}) + 2 * kMargin;
  const int textTop = 1 + kTitleHeight + kMargin;
  // Example with two lines of height 13: textTop is 1 + 18 + 12 = 31, so the height is 31 + 26 +
  // 12 + 23 + 12 = 104.
  const int height = textTop + static_cast<int>(lines.size()) * lineHeight + kMargin + kButtonHeight + kMargin;
  SetInsideSize(width, height);

  Place(frame, 0, 0, width, height);
  Place(titleStrip, 1, 1, width - 2, kTitleHeight);
  titleStrip.SetBackColor(kTitleBack);
  const int titleLineHeight = tr ? tr->LineHeight(bold) : kLineHeight;
  // Centres the bold title vertically in the strip; when the title's line is taller than the
  // strip, std::max pins it to the strip's top.
  Place(titleText, 5, 1 + std::max(0, (kTitleHeight - titleLineHeight) / 2), width - 10, titleLineHeight);
  titleText.SetTransparent(true);
  titleText.SetForeColor(kWhite);
  titleText.SetFont(bold);
  titleText.SetCaption(title_);
  for (size_t i = 0; i < lines.size(); ++i) {
    auto label = std::make_unique<Label>(*this, "line", static_cast<int>(i));
    Place(*label, kMargin, textTop + static_cast<int>(i) * lineHeight, width - 2 * kMargin, lineHeight);
    label->SetTransparent(true);
    label->SetCaption(lines[i]);
    lines_.push_back(std::move(label));
  }
  // This is the fixed spot the header promises: centred, with its lower edge kMargin above the
  // window's bottom.
  Place(okButton, (width - kButtonWidth) / 2, height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight);
  okButton.SetCaption("OK");
  okButton.Click = [this] { Close(); };

  KeyDown = [this](int key, int) {
    if (key == kEnter || key == kSpace || key == kEscape) Close();
  };
  CloseRequest = [this] { Close(); };
}

std::vector<std::string> MessageBoxWindow::Lines() const {
  std::vector<std::string> lines;
  for (const auto& label : lines_) lines.push_back(label->Caption());
  return lines;
}

}  // namespace plat

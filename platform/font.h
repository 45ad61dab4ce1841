// Fonts as the layout names them; the text back end maps them onto installed faces.
#pragma once
#include <string>

namespace plat {

struct Font {
  std::string family = "MS Sans Serif";
  double points = 8.25;  // at 96 dots per inch
  bool bold = false;
  bool operator==(const Font&) const = default;
};

}  // namespace plat

#include "play/view.h"

#include <algorithm>
#include <limits>

#include "platform/convert.h"

namespace brixol {

namespace {

// A cell's place inside the well frame: column 1 at x = 0, row 1 at y = 0.
constexpr int CellLeft(int column) { return column * 20 - 20; }
constexpr int CellTop(int row) { return row * 20 - 20; }
// The preview places column 4 at x = 0, so every shape fits its box.
constexpr int PreviewLeft(int column) { return column * 20 - 80; }

}  // namespace

ViewMirror::ViewMirror(const PlayView& view) : view_(view), elements_(1) {
  // Whatever the counters show, the first Show writes them.
  std::fill(std::begin(counters_), std::end(counters_), std::numeric_limits<double>::quiet_NaN());
  for (int k = 1; k <= 3; ++k) {
    table_.HighNames[k] = view_.tableNames[k].Caption();
    table_.HighScores[k] = view_.tableScores[k].Caption();
  }
  name_ = view_.nameBox.Text();
}

void ViewMirror::Show(const GameState& state) {
  ShowTable(state.table);
  ShowSprites(state.Sprites);
  ShowTiles(state);
  ShowGameOver(state.GameOverShown);
  ShowPause(state);
  ShowNameBox(state);
  ShowCounters(state);
  ShowPreview(state);
}

void ViewMirror::ShowSprites(const SpriteRegistry& sprites) {
  if (sprites.Changes().empty()) return;
  changed_.assign(sprites.Changes().begin(), sprites.Changes().end());
  std::sort(changed_.begin(), changed_.end());
  changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
  if (elements_.size() <= static_cast<size_t>(changed_.back()))
    elements_.resize(static_cast<size_t>(changed_.back()) + 1 + elements_.size() / 2);

  // First the elements whose sprite went, or whose index a new game handed out again.
  for (int32_t k : changed_) {
    Sprite& shown = elements_[static_cast<size_t>(k)];
    if (shown.serial != 0 && (!sprites.Shown(k) || sprites[k].serial != shown.serial)) {
      view_.cellSprites.Unload(k);
      shown = Sprite{};
    }
  }
  // Then the sprites, made in the order the game handed them out: each new element lies
  // just above the template, so a newer cell lies below the older ones it overlaps.
  for (int32_t k : changed_) {
    if (!sprites.Shown(k)) continue;
    const Sprite& sprite = sprites[k];
    Sprite& shown = elements_[static_cast<size_t>(k)];
    if (shown.serial == 0) {
      view_.cellSprites.Load(k);
      plat::Image& image = view_.cellSprites[k];
      image.SetPicture(view_.cellPictures[sprite.picture].GetPicture());
      image.Move(CellLeft(sprite.column), CellTop(sprite.row));
      image.SetVisible(true);
      shown = sprite;
      continue;
    }
    plat::Image& image = view_.cellSprites[k];
    if (sprite.picture != shown.picture) image.SetPicture(view_.cellPictures[sprite.picture].GetPicture());
    if (sprite.column != shown.column) image.SetLeft(CellLeft(sprite.column));
    if (sprite.row != shown.row) image.SetTop(CellTop(sprite.row));
    shown = sprite;
  }
}

void ViewMirror::ShowTiles(const GameState& state) {
  if (state.TilesPlaced < tiles_) {  // a new game took them away
    for (int t = 1; t <= tiles_; ++t) view_.gameOverTiles.Unload(t);
    tiles_ = 0;
    gestureTileFramed_ = false;
  }
  // Each tile is raised over the cells beneath it as it is placed.
  for (int t = tiles_ + 1; t <= state.TilesPlaced; ++t) {
    view_.gameOverTiles.Load(t);
    plat::Image& tile = view_.gameOverTiles[t];
    tile.ZOrder();
    tile.Move(CellLeft(kColumns - (t - 1) % kColumns), CellTop(kRows - (t - 1) / kColumns));
    tile.SetVisible(true);
  }
  tiles_ = state.TilesPlaced;
  if (tiles_ >= kGestureTile && gestureTileFramed_ != state.GestureTileFramed) {
    view_.gameOverTiles[kGestureTile].SetBorderStyle(state.GestureTileFramed ? 1 : 0);
    gestureTileFramed_ = state.GestureTileFramed;
  }
}

void ViewMirror::ShowGameOver(bool shown) {
  if (shown == gameOverShown_) return;
  if (shown) view_.gameOverText.ZOrder();  // over the tiles
  view_.gameOverText.SetVisible(shown);
  gameOverShown_ = shown;
}

void ViewMirror::ShowPause(const GameState& state) {
  if (state.PauseButton == pauseFace_ && state.OverlayShown == overlayShown_ && state.TableShown == tableShown_) return;
  pauseFace_ = state.PauseButton;
  overlayShown_ = state.OverlayShown;
  tableShown_ = state.TableShown;
  view_.pauseButton[0].SetPicture(view_.pauseButton[pauseFace_ == PauseFace::Pressed ? 2 : 1].GetPicture());
  for (int i = 1; i <= 3; ++i) {
    view_.tableTitles[i].SetVisible(tableShown_);
    view_.tableNames[i].SetVisible(tableShown_);
    view_.tableScores[i].SetVisible(tableShown_);
  }
  // The overlay covers everything in the well; the table lies over the overlay.
  view_.pauseOverlay.ZOrder();
  view_.pauseOverlay.SetVisible(overlayShown_);
  for (int i = 1; i <= 3; ++i) {
    view_.tableTitles[i].ZOrder();
    view_.tableNames[i].ZOrder();
    view_.tableScores[i].ZOrder();
  }
}

void ViewMirror::ShowNameBox(const GameState& state) {
  plat::TextBox& box = view_.nameBox;
  if (state.Name != name_) {
    if (box.Text() != state.Name) box.SetText(state.Name);
    name_ = state.Name;
  }
  if (state.NameBoxShown != nameBoxShown_) {
    nameBoxShown_ = state.NameBoxShown;
    if (nameBoxShown_) {  // over everything in the well
      view_.nameLabel.ZOrder();
      view_.nameLabel.SetVisible(true);
      box.ZOrder();
      box.SetVisible(true);
    } else {
      box.SetVisible(false);
      view_.nameLabel.SetVisible(false);
    }
  }
  if (state.NameBoxOpenings != nameBoxOpenings_) {
    nameBoxOpenings_ = state.NameBoxOpenings;
    // The last name comes selected: typing replaces it, Enter keeps it. A read-only box
    // (a replay's) shows without a caret that would invite typing.
    if (nameBoxShown_ && box.Enabled()) {
      box.SetFocus();
      box.SetSelection(0, static_cast<int>(box.Text().size()));
    }
  }
}

void ViewMirror::ShowCounters(const GameState& state) {
  const double values[4] = {state.Lines, state.FourRowClears, state.Points, state.Level};
  plat::Label* labels[4] = {&view_.linesCounter, &view_.fourRowClearsCounter, &view_.pointsCounter, &view_.levelCounter};
  for (int i = 0; i < 4; ++i) {
    if (values[i] == counters_[i]) continue;
    labels[i]->SetCaption(plat::NumberToText(values[i]));
    counters_[i] = values[i];
  }
}

void ViewMirror::ShowPreview(const GameState& state) {
  if (state.NextColor == 0) return;  // no piece drawn yet: the layout's preview stays
  if (state.NextColor == nextColor_ && state.NextX == nextX_ && state.NextY == nextY_) return;
  for (int i = 1; i <= 4; ++i) {
    plat::Image& cell = view_.previewCells[i];
    cell.SetPicture(view_.cellPictures[state.NextColor].GetPicture());
    cell.Move(PreviewLeft(state.NextX[i]), CellTop(state.NextY[i]));
  }
  nextColor_ = state.NextColor;
  nextX_ = state.NextX;
  nextY_ = state.NextY;
}

void ViewMirror::ShowTable(const records::HighScoreTable& table) {
  if (table == table_) return;
  for (int k = 1; k <= 3; ++k) {
    view_.tableNames[k].SetCaption(table.HighNames[k]);
    view_.tableScores[k].SetCaption(table.HighScores[k]);
  }
  table_ = table;
}

}  // namespace brixol

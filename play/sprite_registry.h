// The sprite registry: every cell on screen is one sprite. A game hands out indices from 1
// up, never twice, and releases a sprite when its cell goes; index 0 is the hidden
// template that every sprite copies. The registry keeps each sprite's cell and picture as
// values, and which sprites changed, so that the view's mirror redraws those alone.
#pragma once
#include <cstdint>
#include <vector>

namespace brixol {

struct Sprite {
  bool shown = false;           // the sprite exists (ImageLoaded)
  int16_t column = 0, row = 0;  // the cell it stands on; row 0 is out of sight above the well
  int16_t picture = 0;          // a cell picture: colour 1..7, or a landing frame c*10 + k
  // The how-manieth sprite of the run this is: a new game hands out its indices again,
  // each to a new sprite.
  uint64_t serial = 0;
};

class SpriteRegistry {
 public:
  // The highest index handed out in this game (ImageCount).
  int32_t Count() const { return count_; }
  // Whether the sprite of an index exists (ImageLoaded); false for one never handed out.
  bool Shown(int32_t index) const;
  const Sprite& operator[](int32_t index) const;

  // The next index of the game (NewSprite): a sprite showing `picture` on a cell.
  int32_t Add(int column, int row, int picture);
  void Release(int32_t index);
  void ReleaseAll();  // every sprite of the game that is still shown
  // Indices start from 1 again; every sprite of the game must have been released.
  void Restart() { count_ = 0; }
  // Moving a sprite and changing its picture. The template (index 0) takes both unseen, as
  // it always did when moves came with no piece in the well.
  void Place(int32_t index, int column, int row);
  void SetPicture(int32_t index, int picture);

  // The indices changed since ClearChanges, in the order of their changes, possibly twice.
  const std::vector<int32_t>& Changes() const { return changed_; }
  void ClearChanges() { changed_.clear(); }

 private:
  Sprite& Existing(int32_t index);  // a shown sprite or the template; anything else is an error
  void Changed(int32_t index);

  std::vector<Sprite> sprites_ = std::vector<Sprite>(1);  // [0]: the template
  int32_t count_ = 0;
  uint64_t serials_ = 0;
  std::vector<int32_t> changed_;
};

}  // namespace brixol

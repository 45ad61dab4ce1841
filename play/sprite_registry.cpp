/*
 * Keeps each sprite's cell, picture and serial as plain values in a vector indexed from 1, with
 * slot 0 the template. Add, Place, SetPicture and Release each edit a sprite and then record its
 * index in the change list, so a reader can redraw those alone. Existing guards every edit: a
 * shown sprite or the template passes, and any other index goes to SubscriptOutOfRange.
 */
#include "play/sprite_registry.h"

#include "play/checked_array.h"

namespace brixol {

bool SpriteRegistry::Shown(int32_t index) const {
  // Index 0 never counts as shown, so ReleaseAll skips the template, and Existing needs its own
  // test for it.
  return index > 0 && static_cast<size_t>(index) < sprites_.size() && sprites_[static_cast<size_t>(index)].shown;
}

const Sprite& SpriteRegistry::operator[](int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= sprites_.size()) SubscriptOutOfRange("sprite", index);
  return sprites_[static_cast<size_t>(index)];
}

Sprite& SpriteRegistry::Existing(int32_t index) {
  // The template passes without the shown test, so Place and SetPicture can change it; Changed
  // leaves index 0 out of the change list.
  if (index != 0 && !Shown(index)) SubscriptOutOfRange("sprite", index);
  return sprites_[static_cast<size_t>(index)];
}

void SpriteRegistry::Changed(int32_t index) {
  if (index != 0) changed_.push_back(index);
}

int32_t SpriteRegistry::Add(int column, int row, int picture) {
  const int32_t index = ++count_;
  // Grows by half again: at size 8, index 8 resizes to 8 + 1 + 4 = 13.
  if (static_cast<size_t>(index) >= sprites_.size()) sprites_.resize(static_cast<size_t>(index) + 1 + sprites_.size() / 2);
  // Each Add takes a fresh serial, so after Restart a reused index carries a new serial.
  sprites_[static_cast<size_t>(index)] =
      Sprite{true, static_cast<int16_t>(column), static_cast<int16_t>(row), static_cast<int16_t>(picture), ++serials_};
  Changed(index);
  return index;
}

void SpriteRegistry::Release(int32_t index) {
  // Rejected here because Existing would accept the template.
  if (index == 0) SubscriptOutOfRange("sprite", index);  // the template stays
  Existing(index).shown = false;
  Changed(index);
}

void SpriteRegistry::ReleaseAll() {
  for (int32_t k = 1; k <= count_; ++k)
    if (Shown(k)) Release(k);
}

void SpriteRegistry::Place(int32_t index, int column, int row) {
  Sprite& sprite = Existing(index);
  sprite.column = static_cast<int16_t>(column);
  sprite.row = static_cast<int16_t>(row);
  Changed(index);
}

void SpriteRegistry::SetPicture(int32_t index, int picture) {
  Existing(index).picture = static_cast<int16_t>(picture);
  Changed(index);
}

}  // namespace brixol

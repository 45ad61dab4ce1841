// The name box in the well: a game that reaches the high-score table opens it, and the
// name typed there enters the table when the next game starts.
#pragma once
#include <functional>
#include <string>

#include "platform/controls.h"

namespace brixol {

class NameEntry {
 public:
  NameEntry(plat::Label& label, plat::TextBox& box) : label_(&label), box_(&box) {}

  // Shown over everything in the well. Open gives the box the keys, with the name it
  // holds selected; after a pause it comes back without them.
  void Open();
  void ShowWithoutFocus();
  void Hide();
  bool Shown() const { return box_->Visible(); }
  const std::string& Name() const { return box_->Text(); }

  // A replay shows the name as it was entered; the box then takes no keys.
  void SetName(const std::string& name) { box_->SetText(name); }
  void MakeReadOnly();

  // The box's keys: a space is refused, and Enter while the box shows calls `enter`.
  void HandleKeys(std::function<void()> enter);

 private:
  void Show();

  plat::Label* label_;  // "Your Name :"
  plat::TextBox* box_;  // disabled only by MakeReadOnly
};

}  // namespace brixol

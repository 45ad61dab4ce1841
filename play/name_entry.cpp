#include "play/name_entry.h"

namespace brixol {

namespace {

constexpr int kSpace = 32, kEnter = 13;

}  // namespace

void NameEntry::Show() {
  label_->ZOrder();
  label_->SetVisible(true);
  box_->ZOrder();
  box_->SetVisible(true);
}

void NameEntry::Open() {
  Show();
  if (!box_->Enabled()) return;  // read-only: shown, without a caret that would invite typing
  box_->SetFocus();
  // The last name comes selected: typing replaces it, Enter keeps it.
  box_->SetSelection(0, static_cast<int>(box_->Text().size()));
}

void NameEntry::ShowWithoutFocus() { Show(); }

void NameEntry::Hide() {
  box_->SetVisible(false);
  label_->SetVisible(false);
}

void NameEntry::MakeReadOnly() { box_->SetEnabled(false); }

void NameEntry::HandleKeys(std::function<void()> enter) {
  // Spaces never enter the box: the score file could not keep them.
  box_->KeyPress = [box = box_](int& keyAscii) { box->SetLocked(keyAscii == kSpace); };
  box_->KeyDown = [box = box_, enter = std::move(enter)](int keyCode, int) {
    if (keyCode == kEnter && box->Visible()) enter();
  };
}

}  // namespace brixol

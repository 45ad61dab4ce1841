/*
 * Keeps the registered forms, finds a form by its back end's window id, and paints each through
 * its own kept canvas so a frame repaints only what changed. PresentDue paints only once refresh_
 * seconds have passed since the last present, and only windows that are shown, dirty and not
 * minimized; NextFrameDue gives the caller that time to wait for.
 */
#include "platform/window_list.h"

#include <algorithm>

namespace plat {

namespace {

// A minimized window is not painted: its changes wait for the restore.
bool WantsFrame(const Form& f) {
  return f.IsShown() && f.Dirty() && f.GetWindowState() == WindowState::Normal;
}

}  // namespace

WindowList::WindowList(Backend& backend) : backend_(backend), refresh_(backend.RefreshInterval()) {}

void WindowList::Register(Form& f) { forms_.push_back(&f); }

void WindowList::Unregister(Form& f) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &f), forms_.end());
  // Forms it owned lose their owner, so ModalFor never points to the removed form.
  canvases_.erase(&f);
  for (Form* other : forms_)
    if (other->ModalFor() == &f) other->SetModalFor(nullptr);
}

Form* WindowList::OfWindow(int id) const {
  for (Form* f : forms_)
    if (f->WindowId() == id && id != 0) return f;
  return nullptr;
}

void WindowList::RaiseModalOver(Form& owner) {
  Form* over = &owner;
  // At most one step per form, so a cycle of owners cannot loop forever.
  for (size_t depth = 0; depth < forms_.size(); ++depth) {
    Form* front = nullptr;
    for (Form* f : forms_)
      if (f->ModalFor() == over && f->IsShown()) front = f;
    if (!front) return;
    front->ZOrder();
    if (front->Enabled()) return;
    over = front;
  }
}

Form* WindowList::OwnerOfBox(const Form* handling) const {
  for (Form* f : forms_)
    if (f == handling && f->IsShown()) return f;
  Form* owner = nullptr;
  for (Form* f : forms_)
    if (f->IsShown() && f->Enabled() && !f->toolTipWindow) owner = f;
  return owner;
}

void WindowList::Present(Form& f) {
  if (!f.IsShown() || !f.WindowId()) return;
  if (backend_.Draws()) {
    const int scale = backend_.Scale();
    std::unique_ptr<Canvas>& canvas = canvases_[&f];
    if (!canvas || canvas->Width() != f.Width() || canvas->Height() != f.Height() || canvas->Scale() != scale) {
      canvas = std::make_unique<Canvas>(f.Width(), f.Height(), scale);
      // A new canvas holds nothing, so the whole window must be painted.
      f.MarkDirty();
    }
    const std::vector<Rect> areas = f.Paint(*canvas);
    backend_.Present(f.WindowId(), *canvas, areas);
  } else {
    // Without drawing, changes still count as done; otherwise FrameWanted would stay true and a
    // frame would fall due at every refresh.
    f.MarkClean();
  }
  ++frames_;
  lastPresent_ = backend_.Now();
}

void WindowList::PresentDue() {
  // lastPresent_ starts at -1e9, so the first frame is due at once.
  if (backend_.Now() < lastPresent_ + refresh_ || !FrameWanted()) return;
  // Painting may show or close a window: go through a copy of the list.
  for (Form* f : std::vector<Form*>(forms_))
    if (WantsFrame(*f)) Present(*f);
}

std::optional<double> WindowList::NextFrameDue() const {
  if (!FrameWanted()) return std::nullopt;
  return lastPresent_ + refresh_;
}

bool WindowList::FrameWanted() const {
  return std::any_of(forms_.begin(), forms_.end(), [](const Form* f) { return WantsFrame(*f); });
}

}  // namespace plat

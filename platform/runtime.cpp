/*
 * Back-end events pass through Handle: quit, controller and unplug events go to the program's
 * callbacks, and all others go to the input router. After each batch, ShowDue reports a focus
 * loss, shows due tool tips and presents due frames. NextChangeDue gives the pump the earlier of
 * the tip and frame deadlines. MsgBox places a box, disables its owner and runs a modal loop, and
 * a scope guard restores the owner however that loop ends.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <utility>


namespace plat {

// Bases are built before members, so Pump gets the back end from the parameter while it still
// holds it; the members then follow their declaration order.
Runtime::Runtime(std::unique_ptr<Backend> backend)
    : Pump(*backend, *this),
      backend_(std::move(backend)),
      windows_(*backend_),
      router_(*backend_, windows_, tips_),
      tips_(*this) {}

Runtime::~Runtime() = default;

void Runtime::HandlePendingEvents() {
  while (auto e = backend_->PollEvent()) Handle(*e);
  ShowDue();
}

void Runtime::ShowDue() {
  // NoteFocusLoss is called first, so it is asked on every pass even when no FocusLeft handler is
  // set.
  if (router_.NoteFocusLoss() && FocusLeft) FocusLeft();
  tips_.ShowWhenDue();
  windows_.PresentDue();
}

// The program's own events here; a window's go to the router.
void Runtime::Handle(const RawEvent& e) {
  using K = RawEvent::Kind;
  switch (e.kind) {
    case K::Quit:
      if (QuitRequest) QuitRequest();
      else EndProgram();
      return;
    case K::PadDown:
    case K::PadUp:
      if (PadInput) PadInput(static_cast<PadButton>(e.key), e.kind == K::PadDown);
      return;
    case K::PadRemoved:
      if (PadRemoved) PadRemoved();
      return;
    default:
      router_.Dispatch(e);
      return;
  }
}

std::optional<double> Runtime::NextChangeDue() const {
  const std::optional<double> tip = tips_.Due(), frame = windows_.NextFrameDue();
  // For example, a tip due at 2.5 and a frame at 1.2 give 1.2; with one set, that one; with
  // neither, nullopt.
  if (tip && frame) return std::min(*tip, *frame);
  return tip ? tip : frame;
}

namespace {

// Centred over its owner (on the screen without one), and wholly on the screen.
void PlaceBox(MessageBoxWindow& box, const Form* owner, const Backend& backend) {
  const Rect screen = owner ? backend.UsableArea(owner->Left(), owner->Top()) : backend.UsableArea(0, 0);
  const Rect over = owner ? Rect{owner->Left(), owner->Top(), owner->Width(), owner->Height()} : screen;
  int x = over.x + (over.w - box.Width()) / 2;
  int y = over.y + (over.h - box.Height()) / 2;
  if (!screen.Empty()) {
    // The max is applied last, so a box wider than the screen keeps its left edge on the screen.
    x = std::max(screen.x, std::min(x, screen.x + screen.w - box.Width()));
    y = std::max(screen.y, std::min(y, screen.y + screen.h - box.Height()));
  }
  box.Move(x, y);
}

}  // namespace

void Runtime::MsgBox(const std::string& text, const std::string& title) {
  // The window of the event in hand picks the owner; with none, the box centres on the screen and
  // nothing is disabled.
  Form* owner = windows_.OwnerOfBox(router_.Handling());
  MessageBoxWindow box(*this, title, text);
  PlaceBox(box, owner, *backend_);
  box.SetModalFor(owner);
  // However the box ends (closed, or the program ending meanwhile), the owner takes input
  // again as before and gets the keyboard back.
  struct Closing {
    Runtime& rt;
    Form* owner;
    bool ownerEnabled;
    ~Closing() {
      rt.boxes_.pop_back();
      if (!owner) return;
      owner->SetEnabled(ownerEnabled);
      if (owner->Showing()) rt.backend_->FocusWindow(owner->WindowId());
    }
  } closing{*this, owner, owner && owner->Enabled()};
  // The pointer is pushed only once the guard exists, so the guard's pop_back always matches this
  // push and ShownBox stays right through nested boxes.
  boxes_.push_back(&box);
  box.Show();
  backend_->FocusWindow(box.WindowId());
  if (owner) owner->SetEnabled(false);
  if (BoxShown) BoxShown(box);
  RunModal([&box] { return box.Open(); });
}

void Runtime::Register(Form& f) { windows_.Register(f); }

void Runtime::Unregister(Form& f) {
  windows_.Unregister(f);
  router_.Unregister(f);
}

void Runtime::Present(Form& f) { windows_.Present(f); }

void Runtime::Forget(Control& c) {
  tips_.Forget(c);
  router_.Forget(c);
}

}  // namespace plat

#include "platform/runtime.h"

#include <algorithm>
#include <utility>

#include "platform/cp1252.h"

namespace plat {

Runtime::Runtime(std::unique_ptr<Backend> backend)
    : Pump(*backend, *this),
      backend_(std::move(backend)),
      windows_(*backend_),
      router_(*backend_, windows_, tips_),
      tips_(*this) {}

Runtime::~Runtime() = default;

void Runtime::HandlePendingEvents() {
  while (auto e = backend_->PollEvent()) Handle(*e);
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
  if (tip && frame) return std::min(*tip, *frame);
  return tip ? tip : frame;
}

void Runtime::MsgBox(const std::string& text, const std::string& title) {
  backend_->MessageBox(windows_.OwnerOfBox(router_.Handling()), Cp1252ToUtf8(title), Cp1252ToUtf8(text));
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

#include "platform/form.h"

#include "platform/runtime.h"

namespace plat {

Form::Form(Runtime& rt, std::string name, int width, int height)
    : rt_(&rt), name_(std::move(name)), width_(width), height_(height) {
  rt_->Register(*this);
}

Form::~Form() {
  if (window_) rt_->GetBackend().DestroyWindow(window_);
  rt_->Unregister(*this);
}

void Form::SetBackColor(uint32_t c) {
  back_ = c;
  dirty_ = true;
}

void Form::SetPicture(Picture p) {
  picture_ = std::move(p);
  dirty_ = true;
}

void Form::Load() {
  if (loaded_) return;
  if (everLoaded_) Layout();
  loaded_ = everLoaded_ = true;
  dirty_ = true;
  if (OnLoad) OnLoad();
}

void Form::Show() {
  Load();
  if (!loaded_) return;  // the Load handler unloaded the window again
  if (!window_) {
    window_ = rt_->CreateWindowFor(*this);
    if (modalFor_ && modalFor_->window_) rt_->GetBackend().SetModalFor(window_, modalFor_->window_);
  }
  if (!shown_) {
    shown_ = true;
    rt_->GetBackend().ShowWindow(window_, true);
    rt_->Present(*this);
  } else {
    if (state_ == WindowState::Minimized) SetWindowState(WindowState::Normal);
    rt_->GetBackend().RaiseWindow(window_);
  }
}

void Form::Hide() {
  if (!shown_) return;
  shown_ = false;
  rt_->GetBackend().ShowWindow(window_, false);
}

void Form::Unload() {
  if (!loaded_) return;
  for (Control* c : std::vector<Control*>(Children())) rt_->Forget(*c);
  Hide();
  if (window_) {
    rt_->GetBackend().DestroyWindow(window_);
    window_ = 0;
  }
  loaded_ = false;
  enabled_ = true;
  state_ = WindowState::Normal;
  Unloaded();
}

void Form::Move(int left, int top) {
  Load();
  left_ = left;
  top_ = top;
  if (window_) rt_->GetBackend().MoveWindow(window_, left, top);
}

void Form::SetEnabled(bool e) { enabled_ = e; }

void Form::SetWindowState(WindowState s) {
  if (s == state_) return;
  state_ = s;
  if (window_) {
    if (s == WindowState::Minimized) rt_->GetBackend().MinimizeWindow(window_);
    else rt_->GetBackend().RestoreWindow(window_);
  }
  dirty_ = true;
  if (Resize) Resize();
}

void Form::NoteState(WindowState s) {
  if (s == state_) return;
  state_ = s;
  dirty_ = true;
  if (Resize) Resize();
}

void Form::ZOrder() {
  if (window_) rt_->GetBackend().RaiseWindow(window_);
}

void Form::SetModalFor(Form* owner) {
  modalFor_ = owner;
  if (owner && window_ && owner->window_) rt_->GetBackend().SetModalFor(window_, owner->window_);
}

void Form::Refresh() {
  if (shown_) rt_->Present(*this);
}

void Form::Paint(Canvas& canvas) {
  Rect all{0, 0, width_, height_};
  canvas.Fill(all, back_, all);
  if (picture_) canvas.Blit(*picture_, 0, 0, all);
  PaintChildren(canvas, all);
  dirty_ = false;
}

}  // namespace plat

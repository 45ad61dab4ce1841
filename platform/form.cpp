/*
 * A Form registers with its FormHost for its whole lifetime. Load, Show, Hide and Unload move it
 * through four stages: loaded, given a back-end window, shown, and back again. Show always loads
 * first, and Unload forgets the child controls and destroys the window. Repainting is tracked
 * either as the whole window or as a list of merged rectangles, and Paint consumes and clears that
 * record. SetWindowState pushes a change to the back end, while NoteState only records one the
 * back end reported; both raise Resize.
 */
#include "platform/form.h"

#include "platform/cp1252.h"

namespace plat {

namespace {

// What the back end is asked to make for a window.
WindowSpec SpecOf(const Form& f) {
  WindowSpec window;
  // Captions are kept as Windows-1252, so they are converted to UTF-8 for the back end.
  window.title = Cp1252ToUtf8(f.caption);
  window.x = f.Left();
  window.y = f.Top();
  window.width = f.Width();
  window.height = f.Height();
  window.taskbar = f.showInTaskbar;
  window.toolTip = f.toolTipWindow;
  window.icon = f.windowIcon;
  return window;
}

}  // namespace

Form::Form(FormHost& rt, std::string name, int width, int height)
    : rt_(&rt), name_(std::move(name)), width_(width), height_(height) {
  rt_->Register(*this);
}

Form::~Form() {
  if (window_) rt_->GetBackend().DestroyWindow(window_);
  rt_->Unregister(*this);
}

void Form::SetBackColor(uint32_t c) {
  back_ = c;
  MarkDirty();
}

void Form::SetPicture(Picture p) {
  picture_ = std::move(p);
  MarkDirty();
}

void Form::Load() {
  if (loaded_) return;
  // The first load skips Layout; a load after Unload re-applies it so the window starts again from
  // its designed state.
  if (everLoaded_) Layout();
  loaded_ = everLoaded_ = true;
  MarkDirty();
  // The handler runs with loaded_ already set and may unload the window, which Show checks right
  // after.
  if (OnLoad) OnLoad();
}

void Form::Show() {
  Load();
  if (!loaded_) return;  // the Load handler unloaded the window again
  if (!window_) {
    window_ = rt_->GetBackend().CreateWindow(SpecOf(*this));
    // Modality is re-applied each time a window is created, since Unload destroys the previous
    // one.
    if (modalFor_ && modalFor_->window_) rt_->GetBackend().SetModalFor(window_, modalFor_->window_);
  }
  if (!shown_) {
    shown_ = true;
    MarkDirty();  // the window shows nothing of an earlier frame
    rt_->GetBackend().ShowWindow(window_, true);
    rt_->Present(*this);
  } else {
    // Showing an already shown window restores it if minimized and raises it.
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
  // Iterates over a copy so the loop does not rely on Children() staying the same while each
  // control is forgotten.
  for (Control* c : std::vector<Control*>(Children())) rt_->Forget(*c);
  Hide();
  if (window_) {
    rt_->GetBackend().DestroyWindow(window_);
    window_ = 0;
  }
  loaded_ = false;
  // Enabled and state are reset here so the next load does not inherit them.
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
  MarkDirty();
  if (Resize) Resize();
}

void Form::NoteState(WindowState s) {
  if (s == state_) return;
  state_ = s;
  MarkDirty();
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

void Form::MarkDirty(const Rect& area) {
  if (whole_) return;
  Rect r = area.Intersect(Rect{0, 0, width_, height_});
  if (r.Empty()) return;
  // An area merges with any other whose common bounds cost no more pixels than the two
  // apart (touching or overlapping cells of a piece become one); what is left stays apart.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = areas_.begin(); it != areas_.end(); ++it) {
      const Rect both = r.Union(*it);
      // Example: two 10x10 squares side by side have 200-pixel bounds, equal to 100 + 100, so they
      // merge. The scan restarts because the grown area may now absorb others.
      if (both.Area() <= r.Area() + it->Area()) {
        r = both;
        areas_.erase(it);
        merged = true;
        break;
      }
    }
  }
  areas_.push_back(r);
  // Many scattered areas (a cleared row, the game-over tiles): one rectangle round them.
  constexpr size_t kMostAreas = 16;
  if (areas_.size() > kMostAreas) {
    Rect all;
    for (const Rect& a : areas_) all = all.Union(a);
    // Past 16 areas, they collapse into one bounding rectangle.
    areas_.assign(1, all);
  }
}

std::vector<Rect> Form::Paint(Canvas& canvas) {
  // Areas are taken before MarkClean clears them; a whole-window mark replaces the list with one
  // full rectangle.
  std::vector<Rect> areas = whole_ ? std::vector<Rect>{Rect{0, 0, width_, height_}} : std::move(areas_);
  MarkClean();
  for (const Rect& area : areas) {
    canvas.Fill(area, back_, area);
    if (picture_) canvas.Blit(*picture_, 0, 0, area);
    PaintChildren(canvas, area);
  }
  return areas;
}

}  // namespace plat

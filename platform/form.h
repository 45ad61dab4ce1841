// A window of the game: borderless, placed in pixels, holding controls (every kind of
// control comes with this header).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/controls.h"
#include "platform/picture_box.h"

namespace plat {

enum class WindowState { Normal, Minimized };

// What a window needs of the run time that shows it, beyond what its controls need: the
// back end's windows, a place among the program's windows, frames, and message boxes. The
// run time implements it; a window is given one when it is made.
class FormHost : public ControlHost {
 public:
  virtual Backend& GetBackend() = 0;
  virtual void Register(Form& f) = 0;
  virtual void Unregister(Form& f) = 0;
  virtual void Present(Form& f) = 0;  // paint and present now
  // Modal message box with one OK button (Windows-1252 texts).
  virtual void MsgBox(const std::string& text, const std::string& title) = 0;

 protected:
  ~FormHost() = default;
};

class Form : public Container {
 public:
  Form(FormHost& rt, std::string name, int width, int height);
  ~Form() override;

  // The run time that shows the window.
  FormHost& RT() const { return *rt_; }
  const std::string& Name() const { return name_; }

  // Design-time properties; set them before the window is first shown.
  std::string caption;
  bool showInTaskbar = true;
  bool toolTipWindow = false;
  bool keyPreview = false;
  Picture windowIcon;
  void SetBackColor(uint32_t c);
  void SetPicture(Picture p);

  bool Loaded() const { return loaded_; }
  // Loads the window if needed: re-applies the layout after an unload and raises OnLoad.
  void Load();
  void Show();  // loads first; shows, or brings up a window already shown
  void Hide();
  void Unload();  // closes the window; the next Show or Load starts from the layout
  bool IsShown() const { return shown_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Move(int left, int top);  // loads first
  void SetInsideSize(int width, int height) { width_ = width, height_ = height, MarkDirty(); }  // before it shows
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  WindowState GetWindowState() const { return state_; }
  void SetWindowState(WindowState s);  // raises Resize when it changes
  void ZOrder();                       // raise the window
  // The window belongs to `owner`, as a dialog does: the window manager keeps it above the
  // owner, and a press on the owner while the owner is disabled brings this window to the
  // front with the focus. Holds for every window this form opens from now on; null: the
  // window belongs to none from its next opening on.
  void SetModalFor(Form* owner);
  Form* ModalFor() const { return modalFor_; }
  void Refresh();                      // paint now

  std::function<void()> OnLoad, Resize, CloseRequest;
  KeyHandler KeyDown, KeyUp;
  MouseHandler MouseDown, MouseMove, MouseUp;

  // Container.
  Form& OwnerForm() override { return *this; }
  ControlHost& Host() override { return *rt_; }
  int InsideX() const override { return 0; }
  int InsideY() const override { return 0; }
  int InsideWidth() const override { return width_; }
  int InsideHeight() const override { return height_; }
  bool Showing() const override { return shown_ && state_ == WindowState::Normal; }

  // For the run time.
  int WindowId() const { return window_; }
  // The window keeps the areas, in its own pixels, that changed since it was last painted:
  // a control marks where it was and where it is. MarkDirty() marks the whole window (an
  // expose, a new window, a restore).
  void MarkDirty() { whole_ = true; }
  void MarkDirty(const Rect& area) override;
  bool Dirty() const { return whole_ || !areas_.empty(); }
  void MarkClean() {
    whole_ = false;
    areas_.clear();
  }
  // Paints the marked areas into `canvas`, which holds the window's last frame, and
  // returns them; clean afterwards. Each area is painted from the back colour up, so the
  // result is the same as a paint of the whole window.
  std::vector<Rect> Paint(Canvas& canvas);
  void NoteMoved(int left, int top) { left_ = left, top_ = top; }
  void NoteState(WindowState s);

 protected:
  // Sets every control to its designed state. Called when the window is built and at
  // every load after an unload.
  virtual void Layout() {}
  virtual void Unloaded() {}  // destroy run-time elements

 private:
  FormHost* rt_;
  std::string name_;
  int left_ = 0, top_ = 0, width_, height_;
  uint32_t back_ = kButtonFace;
  Picture picture_;
  bool loaded_ = false, everLoaded_ = false, shown_ = false, enabled_ = true, whole_ = true;
  std::vector<Rect> areas_;  // apart from one another as far as merging pays
  WindowState state_ = WindowState::Normal;
  int window_ = 0;
  Form* modalFor_ = nullptr;
};

}  // namespace plat

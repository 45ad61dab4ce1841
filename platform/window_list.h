// The program's windows as the run time keeps them: which are open, their frames (each
// painted from what changed since the last, at most once per display refresh), and which
// window comes forward or takes a message box.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/backend.h"
#include "platform/canvas.h"
#include "platform/form.h"

namespace plat {

class WindowList {
 public:
  explicit WindowList(Backend& backend);
  WindowList(const WindowList&) = delete;
  WindowList& operator=(const WindowList&) = delete;

  void Register(Form& f);
  void Unregister(Form& f);  // the windows it owned belong to none from now on
  Form* OfWindow(int id) const;  // the form of a back end's window; null: none of ours

  // A window shut out by a window open over it (a dialog) brings that window to the front
  // when it is pressed, and the one over that in turn while the one in front is shut out too.
  void RaiseModalOver(Form& owner);
  // The window a message box belongs to: the window whose event asks for it (a key typed
  // in a dialog puts it over that dialog); outside a handler, the last shown window that
  // takes input. Null: none.
  Form* OwnerOfBox(const Form* handling) const;

  // --- Frames ---------------------------------------------------------------------
  void Present(Form& f);  // paint and present now
  void PresentDue();      // every window that wants a frame, once a frame falls due
  // When the next frame falls due; none while no window wants one.
  std::optional<double> NextFrameDue() const;
  uint64_t FramesPresented() const { return frames_; }

 private:
  bool FrameWanted() const;

  Backend& backend_;
  std::vector<Form*> forms_;
  // Each window's last frame: the next one repaints only what changed.
  std::map<const Form*, std::unique_ptr<Canvas>> canvases_;
  double refresh_;  // seconds between two frames
  double lastPresent_ = -1e9;
  uint64_t frames_ = 0;
};

}  // namespace plat

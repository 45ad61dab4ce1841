/*
 * Stands in for a display back end. Windows are plain records in a map, and input is a script of
 * events and probes kept in a multimap keyed by pump pass. PollEvent hands out only the steps
 * whose pass has come, as told by the pass source that MakeHeadlessRuntime wires to the Runtime.
 * WaitEvent hands out the next step whatever its pass. Steps at the same pass come out in the
 * order they were added.
 */
#include "platform/headless_backend.h"

#include "platform/runtime.h"

namespace plat {

void HeadlessBackend::At(uint64_t pass, RawEvent e) { script_.emplace(pass, Step{std::move(e), nullptr}); }

void HeadlessBackend::Call(uint64_t pass, std::function<void()> probe) {
  script_.emplace(pass, Step{RawEvent{}, std::move(probe)});
}

std::optional<RawEvent> HeadlessBackend::Next(bool onlyDue) {
  while (!script_.empty()) {
    auto it = script_.begin();
    // With no pass source set, every step counts as due. A step at pass 5 while Passes() returns 3
    // stays queued.
    if (onlyDue && passes_ && it->first > passes_()) return std::nullopt;
    // The step is taken out and erased before its probe runs, so a probe that schedules or polls
    // never meets itself again.
    Step step = std::move(it->second);
    script_.erase(it);
    if (!step.probe) return step.event;
    step.probe();  // runs like a handler; the next scripted step follows
  }
  return std::nullopt;
}

const HeadlessBackend::Window* HeadlessBackend::FindWindow(int id) const {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second;
}

int HeadlessBackend::CreateWindow(const WindowSpec& window) {
  // Ids start at 1 and are never reused, leaving 0 free to mean no window.
  int id = nextId_++;
  windows_[id].window = window;
  return id;
}

void HeadlessBackend::DestroyWindow(int id) { windows_.erase(id); }
// operator[] creates a fresh record for an unknown or destroyed id rather than failing.
void HeadlessBackend::ShowWindow(int id, bool shown) { windows_[id].shown = shown; }

void HeadlessBackend::MoveWindow(int id, int x, int y) {
  windows_[id].window.x = x;
  windows_[id].window.y = y;
}

void HeadlessBackend::MinimizeWindow(int id) { windows_[id].minimized = true; }
void HeadlessBackend::RestoreWindow(int id) { windows_[id].minimized = false; }
void HeadlessBackend::RaiseWindow(int id) { ++windows_[id].raises; }
void HeadlessBackend::SetModalFor(int id, int owner) { windows_[id].modalFor = owner; }

std::optional<RawEvent> HeadlessBackend::PollEvent() { return Next(true); }

// Nothing is running that could reach a later pass: the next scripted step comes now.
std::optional<RawEvent> HeadlessBackend::WaitEvent(double) { return Next(false); }

void HeadlessBackend::SleepUntil(double when) {
  if (when > now_) now_ = when;  // the headless clock never waits: it jumps
}

HeadlessRuntime MakeHeadlessRuntime(bool skipQuietMeetings) {
  auto backend = std::make_unique<HeadlessBackend>(skipQuietMeetings);
  // The pointer is taken before ownership moves into Runtime, and stays valid while rt lives.
  HeadlessBackend* raw = backend.get();
  auto rt = std::make_unique<Runtime>(std::move(backend));
  Runtime* r = rt.get();
  // The lambda holds the Runtime's address, so the backend must not poll after rt is destroyed.
  raw->SetPassSource([r] { return r->Passes(); });
  return HeadlessRuntime{raw, std::move(rt)};
}

}  // namespace plat

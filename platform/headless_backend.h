// A back end without a display: windows are records, nothing is drawn, the clock is
// tied to nothing (a sleep returns at once and moves the clock), and input comes from a
// script of events, each waiting for a chosen pass of the pump.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/key_table.h"

namespace plat {

class Runtime;

class HeadlessBackend : public Backend {
 public:
  struct Window {
    WindowSpec window;
    bool shown = false, minimized = false;
    int raises = 0;
    int modalFor = 0;  // the window it belongs to, 0: none
  };

  // skipQuietMeetings: the pump may step over meetings at which nothing can happen, as it
  // does on a display (for replaying at full speed; scripted input wants every meeting).
  explicit HeadlessBackend(bool skipQuietMeetings = false) : skipQuietMeetings_(skipQuietMeetings) {}

  // Where the pump stands; events scheduled for a later pass wait until then.
  void SetPassSource(std::function<uint64_t()> passes) { passes_ = std::move(passes); }
  void At(uint64_t pass, RawEvent e);
  void Push(RawEvent e) { At(0, std::move(e)); }
  // Runs `probe` as if it were a handler, at the first meeting at or after `pass`.
  void Call(uint64_t pass, std::function<void()> probe);
  size_t PendingEvents() const { return script_.size(); }

  const Window* FindWindow(int id) const;
  int soundsPlayed = 0;  // sounds begun (an empty one only stops what plays)
  int soundsStopped = 0;
  int focusedWindow = 0;  // the window last given the keyboard focus
  Rect usableArea{0, 0, 1024, 768};  // the screen, less what the desktop keeps
  std::string clipboard;
  // The keyboard layout whose names KeyName gives: what it prints on the key at a usage.
  std::function<char32_t(int usage)> keyboardLayout = UsLayout;

  int CreateWindow(const WindowSpec& window) override;
  void DestroyWindow(int id) override;
  void ShowWindow(int id, bool shown) override;
  void MoveWindow(int id, int x, int y) override;
  void MinimizeWindow(int id) override;
  void RestoreWindow(int id) override;
  void RaiseWindow(int id) override;
  void SetModalFor(int id, int owner) override;
  void FocusWindow(int id) override { focusedWindow = id; }
  Rect UsableArea(int, int) const override { return usableArea; }
  void Present(int, const Canvas&, const std::vector<Rect>&) override {}
  bool Draws() const override { return false; }
  std::optional<RawEvent> PollEvent() override;
  std::optional<RawEvent> WaitEvent(double timeoutSeconds) override;
  double Now() override { return now_; }
  void SleepUntil(double when) override;
  bool WaitsForEvents() const override { return skipQuietMeetings_; }
  double RefreshInterval() override { return 1.0 / 60; }
  void PlaySound(const Sound& sound) override { ++(sound.samples.empty() ? soundsStopped : soundsPlayed); }
  std::string ClipboardText() override { return clipboard; }
  std::string KeyName(int virtualKey) override { return KeyNameOf(virtualKey, keyboardLayout); }
  TextRenderer* Text() override { return nullptr; }

 private:
  std::function<uint64_t()> passes_;
  struct Step {
    RawEvent event;
    std::function<void()> probe;
  };
  std::optional<RawEvent> Next(bool onlyDue);
  std::multimap<uint64_t, Step> script_;
  std::map<int, Window> windows_;
  int nextId_ = 1;
  double now_ = 0;
  bool skipQuietMeetings_ = false;
};

// A run time on the headless back end, wired so that scripted passes work.
struct HeadlessRuntime {
  HeadlessBackend* backend;
  std::unique_ptr<Runtime> rt;
};
HeadlessRuntime MakeHeadlessRuntime(bool skipQuietMeetings = false);

}  // namespace plat

#include "shell/replay_session.h"

#include <optional>

#include "calibration/measure_speed.h"
#include "records/settings.h"
#include "shell/controls.h"
#include "shell/replay_player.h"

namespace brixol {

namespace {

// The random generator starts where the recording says; this seed is never drawn from.
constexpr uint64_t kUnusedSeed = 1;

}  // namespace

ReplaySession::ReplaySession(plat::Runtime& runtime, const records::Recording& recording, ReplayOptions options)
    : rt(runtime),
      windows(runtime, options.scale),
      game(runtime, kUnusedSeed),
      recording_(recording),
      speed_(options.speed) {
  game.ShowIn(windows.mainWindow.ViewForPlay());
  game.UseOwnSounds(options.soundsFolder);
  // Heard as the player last chose; M changes it for this viewing alone.
  game.SetSoundOn(records::PeekSettings(options.soundsFolder).sound);
  windows.WireTitleBar([this] { rt.EndProgram(); });
  WireViewer();
}

std::string ReplaySession::Start() {
  game.Calibrate(SpeedFactorOf(recording_.calibrationCount));
  rt.SetPassRate(PassRateOf(recording_.calibrationCount));
  const std::string why = ReplayPlayer(rt, game, recording_).Unplayable();
  if (!why.empty()) return why;
  ShowStatus();
  windows.mainWindow.Show();
  return "";
}

records::GameResult ReplaySession::Play() {
  ReplayPlayer player(rt, game, recording_);
  const records::GameResult result = player.PlayGame(speed_);
  // What came after the game (a name typed in) follows at a pace a viewer can follow.
  player.PlayAfterGame(rt.GetBackend().Draws() ? 0.4 / speed_ : 0);
  ended_ = true;
  ShowStatus();
  return result;
}

void ReplaySession::Watch() {
  try {
    Play();
  } catch (const plat::ProgramEnd&) {
    return;  // the viewer closed the window
  }
  rt.Run();
}

void ReplaySession::ShowStatus() {
  std::string status = ended_ ? "Replay ended" : holds_ ? "Replay paused" : "Replay";
  const int speed = static_cast<int>(speed_);
  if (status == "Replay" && speed > 1) status += " x" + std::to_string(speed);
  windows.mainWindow.replayStatus.SetCaption(status);
  windows.mainWindow.replayStatus.SetVisible(true);
}

void ReplaySession::WireViewer() {
  MainWindow& mainWindow = windows.mainWindow;
  mainWindow.KeyDown = [this](int key, int shift) {
    if (key == kPauseKey || key == kEscapeKey || key == kPKey) ToggleHold();
    // The viewer's own keys, whatever the recorded bindings; no game starts while one is watched.
    const std::optional<Command> command = CommandOf(key, shift, records::KeyBindings{});
    if (command == Command::Help) windows.helpWindow.Open(game.Keys(), game.SoundOn());
    if (command == Command::Sound) {
      game.SetSoundOn(!game.SoundOn());
      windows.helpWindow.Update(game.Keys(), game.SoundOn());
    }
  };
  mainWindow.CloseRequest = [this] { rt.EndProgram(); };
  rt.QuitRequest = mainWindow.CloseRequest;
  rt.PadInput = [this](plat::PadButton button, bool down) {
    if (down && button == plat::PadButton::Start) ToggleHold();
  };
  rt.ClockHold = [this] { return holds_; };
  // The name shows as it was entered; the box takes no keys.
  mainWindow.nameBox.SetEnabled(false);
  mainWindow.pauseButtonHotArea.MouseDown = [this](int, int, int, int) { ToggleHold(); };
}

void ReplaySession::ToggleHold() {
  holds_ = !holds_;
  game.ShowPaused(holds_ || game.Paused());
  ShowStatus();
}

}  // namespace brixol

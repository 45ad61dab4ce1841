// Checking a recorded game: it is played again without a window, at full speed, and what
// it comes to is compared with what the recording says it came to.
#pragma once
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "platform/runtime.h"
#include "records/recording.h"

namespace brixol {

class ReplaySession;

// Reads the recorded game at `path`, makes the runtime it plays in with `makeRuntime` and
// readies a replay session there to play it (`scale`: as GameOptions::scale; `speed`: 1 to
// 16 times as fast; the player's own sounds from `soundsFolder`); then gives what `play`
// gives. 2, with why on `err`, when the file cannot be read or played. Shared by watching a
// recording and checking one.
int PlayRecordingFile(const std::string& path, std::ostream& err,
                      const std::function<std::unique_ptr<plat::Runtime>()>& makeRuntime, int scale, double speed,
                      const std::filesystem::path& soundsFolder,
                      const std::function<int(ReplaySession&, const records::Recording&)>& play);

// Shows the recorded game at `path` in the main window of a runtime made by `makeRuntime`
// until the viewer closes it (ReplaySession::Watch); `scale`, `speed` and `soundsFolder` as
// above. 2, with why on `err`, when the file cannot be read or played; otherwise 0.
int WatchRecordingFile(const std::string& path, std::ostream& err,
                       const std::function<std::unique_ptr<plat::Runtime>()>& makeRuntime, int scale, double speed,
                       const std::filesystem::path& soundsFolder);

// Prints the replay's lines, four-row clears, points, level, pieces, ending and well
// digest on `out`, and gives 0 when they are as recorded, 1 when they differ (each
// difference on `err`), 2 when the file cannot be read or played (why, on `err`).
int CheckRecordingFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace brixol

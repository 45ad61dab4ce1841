/*
 * Plays recording files through a ReplaySession: PlayRecordingFile loads the file, makes a runtime
 * from the given factory, starts the session and returns what the callback returns. Watching shows
 * the replay and ends with 0; checking plays it on a headless runtime and compares eight figures
 * of the result with those recorded, giving 1 when any differs. A file that fails to load or start
 * gives 2.
 */
#include "shell/replay_check.h"

#include <ostream>
#include <vector>

#include "platform/headless_backend.h"
#include "records/recording.h"
#include "shell/replay_session.h"

namespace brixol {

namespace {

// Each figure is held as text, so one comparison and one print line serve numbers, the ending's
// name and the well digest in hex.
struct Figure {
  const char* name;
  std::string replayed, recorded;
};

std::vector<Figure> Figures(const records::GameResult& got, const records::GameResult& want) {
  return {
      {"lines", got.lines, want.lines},
      {"four-row clears", got.fourRowClears, want.fourRowClears},
      {"points", got.points, want.points},
      {"level", got.level, want.level},
      {"pieces", std::to_string(got.pieces), std::to_string(want.pieces)},
      {"ending", records::EndingName(got.ending), records::EndingName(want.ending)},
      {"end pass", std::to_string(got.endPass), std::to_string(want.endPass)},
      {"well", records::HexText(got.wellDigest), records::HexText(want.wellDigest)},
  };
}

}  // namespace

int PlayRecordingFile(const std::string& path, std::ostream& err,
                      const std::function<std::unique_ptr<plat::Runtime>()>& makeRuntime, int scale, double speed,
                      const std::filesystem::path& soundsFolder,
                      const std::function<int(ReplaySession&, const records::Recording&)>& play) {
  records::Recording recording;
  std::string error;
  if (!records::LoadRecording(path, recording, error)) {
    err << "brixol: " << error << "\n";
    return 2;
  }
  // The session is declared after the runtime it uses, so it is destroyed first.
  const std::unique_ptr<plat::Runtime> rt = makeRuntime();
  ReplaySession session(*rt, recording, {.scale = scale, .speed = speed, .soundsFolder = soundsFolder});
  // An empty reason means the session started.
  const std::string why = session.Start();
  if (!why.empty()) {
    err << "brixol: " << path << ": " << why << "\n";
    return 2;
  }
  return play(session, recording);
}

int WatchRecordingFile(const std::string& path, std::ostream& err,
                       const std::function<std::unique_ptr<plat::Runtime>()>& makeRuntime, int scale, double speed,
                       const std::filesystem::path& soundsFolder) {
  return PlayRecordingFile(path, err, makeRuntime, scale, speed, soundsFolder,
                           [](ReplaySession& session, const records::Recording&) {
                             session.Watch();
                             return 0;
                           });
}

int CheckRecordingFile(const std::string& path, std::ostream& out, std::ostream& err) {
  const auto headless = [] { return plat::MakeHeadlessRuntime(true).rt; };
  return PlayRecordingFile(path, err, headless, 0, 1, {}, [&](ReplaySession& session, const records::Recording& recording) {
    const records::GameResult got = session.Play();
    int status = 0;
    // Every figure is printed even after a mismatch, and each mismatch is reported; status stays 1
    // once set.
    for (const Figure& f : Figures(got, recording.result)) {
      out << f.name << " " << f.replayed << "\n";
      if (f.replayed != f.recorded) {
        err << "brixol: " << path << ": " << f.name << " " << f.replayed << ", recorded " << f.recorded << "\n";
        status = 1;
      }
    }
    out << (status == 0 ? "the game ends as recorded\n" : "the game does not end as recorded\n");
    return status;
  });
}

}  // namespace brixol

// How the pump keeps time on real windows. Calibrates for real, then prints:
//   (a) the real duration of the opening row wait (17000 x SpeedFactor passes) against
//       its 0.85 s, as an error in percent (target: within 3 %);
//   (b) CPU seconds used per second of such waits (target: at most 0.02);
//   (c) frames presented per second while nothing changes (target: 0) and while a
//       sprite moves every 20 ms (target: at most one per display refresh).
// Needs a display: xvfb-run -a -s "-screen 0 1024x768x24" ./pass_clock_bench
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

#include "calibration/measure_speed.h"
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/convert.h"
#include "platform/form.h"
#include "platform/runtime.h"
#include "platform/sdl_backend.h"

namespace {

double RealNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuNow() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// One row wait as the fall loop makes it: the whole part of the delay plus one passes,
// stepped by the pump.
void RowWait(plat::Runtime& rt, double delay) {
  const double limit = delay;
  double counter = 0;
  while (counter <= limit) {
    const double left = std::floor(limit - counter) + 1;
    counter += static_cast<double>(rt.StepPasses(static_cast<uint64_t>(std::min(left, 1e18))));
  }
}

struct Span {
  double real, cpu;
  uint64_t frames;
};

template <typename F>
Span Measure(plat::Runtime& rt, F&& body) {
  const double r0 = RealNow(), c0 = CpuNow();
  const uint64_t f0 = rt.FramesPresented();
  body();
  return Span{RealNow() - r0, CpuNow() - c0, rt.FramesPresented() - f0};
}

plat::Picture Square(int size, uint32_t colour) {
  auto p = std::make_shared<plat::PictureData>();
  p->width = p->height = size;
  p->pixels.assign(static_cast<size_t>(size) * size, colour);
  p->name = "square";
  return p;
}

}  // namespace

int main() {
  try {
    plat::Runtime rt(plat::MakeSdlBackend());

    brixol::SpeedWindow speedWindow(rt);
    const uint64_t count = brixol::MeasureSpeed(speedWindow, rt, [] { return plat::TimeText(); });
    const double factor = brixol::SpeedFactorOf(count);
    rt.SetPassRate(brixol::PassRateOf(count));
    std::printf("calibration: %llu passes counted, SpeedFactor %.2f, %llu passes per meeting\n",
                static_cast<unsigned long long>(count), factor,
                static_cast<unsigned long long>(rt.PassesPerMeeting()));
    std::printf("display refresh: %.2f ms\n", rt.GetBackend().RefreshInterval() * 1000);

    plat::Form stage(rt, "Stage", 302, 451);
    plat::Image sprite(stage, "sprite");
    sprite.SetPicture(Square(20, 0x3050C0));
    sprite.SetSize(20, 20);
    stage.Show();
    RowWait(rt, factor * 17000 / 2);  // let the window settle (mapping, first exposure)

    // (a) and (b): the opening row wait, several times.
    const double delay = factor * 17000;
    const int rows = 8;
    std::vector<double> each;
    Span all{0, 0, 0};
    for (int i = 0; i < rows; ++i) {
      Span s = Measure(rt, [&] { RowWait(rt, delay); });
      each.push_back(s.real);
      all.real += s.real;
      all.cpu += s.cpu;
      all.frames += s.frames;
    }
    const double mean = all.real / rows;
    double worst = 0;
    for (double d : each) worst = std::max(worst, std::fabs(d - 0.85) / 0.85 * 100);
    std::printf("(a) row wait of %.0f passes: mean %.4f s, error %+.2f %% (worst row %.2f %%; target within 3 %%)\n",
                std::floor(delay) + 1, mean, (mean - 0.85) / 0.85 * 100, worst);
    std::printf("(b) CPU: %.4f s per second of waiting (target at most 0.02)\n", all.cpu / all.real);
    std::printf("(c) frames while nothing changes: %.2f per second (target 0)\n",
                static_cast<double>(all.frames) / all.real);

    // (c) a sprite moving every 20 ms: rows soft-dropped, each a wait of
    // SpeedFactor x 400 passes rounded, plus one.
    const int64_t shortWait = plat::RoundToCount(factor * 400) + 1;
    int moves = 0;
    Span moving = Measure(rt, [&] {
      for (int i = 0; i < 150; ++i) {
        RowWait(rt, static_cast<double>(shortWait - 1));
        sprite.SetTop((sprite.Top() + 20) % 440);
        ++moves;
      }
    });
    std::printf("(c) frames while a sprite moves every 20 ms: %.2f per second over %.2f s, %d moves "
                "(target at most %.1f per second)\n",
                static_cast<double>(moving.frames) / moving.real, moving.real, moves,
                1.0 / rt.GetBackend().RefreshInterval());
    std::printf("    CPU meanwhile: %.4f s per second\n", moving.cpu / moving.real);
    std::printf("meetings: %llu, frames: %llu\n", static_cast<unsigned long long>(rt.Meetings()),
                static_cast<unsigned long long>(rt.FramesPresented()));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pass_clock_bench: %s\n", e.what());
    return 1;
  }
}

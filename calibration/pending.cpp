// Temporary: the measurement is being built.
#include "calibration/measure_speed.h"

namespace brixol {

Form3::Form3(plat::Runtime& rt) : plat::Form(rt, "Form3", 335, 46) {}
void Form3::Layout() {}
uint64_t MeasureSpeed(Form3&, plat::Runtime&, const TimeSource&) { return 4000; }

}  // namespace brixol

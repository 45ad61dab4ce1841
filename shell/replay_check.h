// Checking a recorded game: it is played again without a window, at full speed, and what
// it comes to is compared with what the recording says it came to.
#pragma once
#include <iosfwd>
#include <string>

namespace brixol {

// Prints the replay's lines, four-row clears, points, level, pieces, ending and well
// digest on `out`, and gives 0 when they are as recorded, 1 when they differ (each
// difference on `err`), 2 when the file cannot be read or played (why, on `err`).
int CheckRecordingFile(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace brixol

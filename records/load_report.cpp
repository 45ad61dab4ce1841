/*
 * Turns the result of reading one start-up file into a LoadReport. ReadOrMakeAnew runs the
 * caller's `read` and sorts what it throws. A missing file goes on to `makeAnew`. Damaged content
 * is first kept aside and then made anew. An unreadable file, or damaged content that cannot be
 * kept aside, gets `useDefaults` and a report from LeftAlone that forbids writing the file.
 */
#include "records/load_report.h"

#include <iostream>

#include "platform/text_file.h"

namespace records {

namespace {

// Builds the Unreadable report: the player's message goes in `problem`, and the same reason goes
// to stderr on one line.
LoadReport LeftAlone(const DataFile& file, const std::string& why) {
  LoadReport report;
  report.outcome = LoadReport::Outcome::Unreadable;
  // Short lines: a message box does not wrap them.
  report.problem = std::string("The ") + file.holds + " in " + file.name + " cannot be read\n(" + why +
                   ").\nThe game plays with " + file.playsWith + "\nand leaves the file as it is.";
  std::cerr << "brixol: the " << file.holds << " in " << file.name << " cannot be read (" << why
            << "); playing with " << file.playsWith << " and leaving the file as it is\n";
  return report;
}

}  // namespace

LoadReport ReadOrMakeAnew(const DataFile& file, const std::filesystem::path& folder, const std::function<void()>& read,
                          const std::function<void()>& makeAnew, const std::function<void()>& useDefaults) {
  LoadReport report;
  try {
    read();
    // A clean read leaves the report at its default Read outcome with an empty `problem`.
    return report;
  } catch (const plat::FileMissing&) {
    // Not there yet: made below.
  } catch (const plat::FileUnreadable& e) {
    useDefaults();
    return LeftAlone(file, e.what());
  } catch (const plat::RuntimeError& damage) {
    // Damaged content: whatever the player had is kept before the file is made anew.
    std::string error;
    if (!plat::KeepAside(folder, file.name, error)) {
      useDefaults();
      return LeftAlone(file, "damaged, and " + error);
    }
    std::cerr << "brixol: " << file.name << " was damaged (" << damage.what() << "); it is kept as " << file.name
              << ".damaged and made anew\n";
  }
  report.outcome = LoadReport::Outcome::Made;
  makeAnew();
  return report;
}

}  // namespace records

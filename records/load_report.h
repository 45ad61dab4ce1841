// What reading one of the game's files at start-up came to, and what the player is told.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "records/data_files.h"

namespace records {

struct LoadReport {
  enum class Outcome {
    Read,        // the file was read as it stands
    Made,        // it was missing, or damaged and kept aside: it was made anew
    Unreadable,  // it is there but cannot be read (or kept aside): it is left alone
  };
  Outcome outcome = Outcome::Read;
  // For the player, in plain words: which file and why. Empty when there is nothing to say.
  std::string problem;

  // Whether the game may write the file: never over one it could not read.
  bool Writable() const { return outcome != Outcome::Unreadable; }
};

// Reads a file of `folder` with `read`, which throws plat::FileMissing, plat::FileUnreadable, or
// plat::RuntimeError for damaged content. A missing file is made with `makeAnew`; damaged
// content is kept aside first (and left alone when it cannot be); a file that cannot be
// read is left alone. `makeAnew` is also left to put the defaults in memory.
LoadReport ReadOrMakeAnew(const DataFile& file, const std::filesystem::path& folder, const std::function<void()>& read,
                          const std::function<void()>& makeAnew, const std::function<void()>& useDefaults);

}  // namespace records

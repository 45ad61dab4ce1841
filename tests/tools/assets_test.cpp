// The committed pictures and sounds are exactly what tools/make_assets draws, in the
// formats the game loads: 24-bit uncompressed BMP and 16-bit mono PCM WAV at 22050 Hz.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes readAll(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

uint32_t le16(const Bytes& b, size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; }
uint32_t le32(const Bytes& b, size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }
std::string tag(const Bytes& b, size_t at, size_t n) { return std::string(b.begin() + long(at), b.begin() + long(at + n)); }

// Every regular file of a folder, by name.
std::map<std::string, Bytes> readFolder(const fs::path& dir) {
  std::map<std::string, Bytes> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = readAll(entry.path());
  return files;
}

uint32_t be32(const Bytes& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// The RGB pixels of one of the generator's PNGs, whose deflate blocks are stored, not
// compressed: row by row, three bytes a pixel.
Bytes pngPixels(const Bytes& b, uint32_t width) {
  Bytes z;
  for (size_t at = 8; at + 12 <= b.size(); at += 12 + be32(b, at)) {
    const auto data = b.begin() + long(at + 8);
    if (tag(b, at + 4, 4) == "IDAT") z.insert(z.end(), data, data + long(be32(b, at)));
  }
  Bytes raw;
  for (size_t at = 2; at + 5 <= z.size();) {
    const uint32_t n = le16(z, at + 1);
    raw.insert(raw.end(), z.begin() + long(at + 5), z.begin() + long(at + 5 + n));
    if (z[at] & 1) break;
    at += 5 + n;
  }
  Bytes pixels;
  for (size_t row = 0; row + 1 + width * 3 <= raw.size(); row += 1 + width * 3)
    pixels.insert(pixels.end(), raw.begin() + long(row + 1), raw.begin() + long(row + 1 + width * 3));
  return pixels;
}

class Assets : public ::testing::Test {
 protected:
  // The generator runs once, into a fresh temporary folder.
  static void SetUpTestSuite() {
    std::string pattern = (fs::temp_directory_path() / "brixol-assets-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fresh_ = pattern;
    const std::string command = std::string("\"") + MAKE_ASSETS_EXE + "\" \"" + fresh_.string() + "\"";
    status_ = std::system(command.c_str());
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    if (!fresh_.empty()) fs::remove_all(fresh_, ec);
  }

  static inline fs::path fresh_;
  static inline int status_ = -1;
};

TEST_F(Assets, RegeneratingGivesTheCommittedFilesByteForByte) {
  ASSERT_EQ(status_, 0) << "generator failed: " << MAKE_ASSETS_EXE;
  const auto committed = readFolder(ASSETS_SOURCE_DIR);
  const auto fresh = readFolder(fresh_);
  ASSERT_FALSE(fresh.empty());
  for (const auto& [name, bytes] : fresh) {
    const auto it = committed.find(name);
    if (it == committed.end()) {
      ADD_FAILURE() << name << " is generated but not committed";
      continue;
    }
    EXPECT_TRUE(it->second == bytes) << name << " differs from the committed file";
  }
  for (const auto& [name, bytes] : committed)
    EXPECT_TRUE(fresh.count(name)) << name << " is committed but no longer generated";
}

TEST_F(Assets, FilesAreInTheFormatsTheGameLoads) {
  const fs::path dir = ASSETS_SOURCE_DIR;
  // Sizes the screens are laid out for, including widths whose rows need padding.
  struct Size {
    const char* name;
    uint32_t w, h;
  };
  const Size sizes[] = {
      {"barre.bmp", 300, 20},      {"background.bmp", 302, 450}, {"menu.bmp", 41, 33},
      {"keys_title.bmp", 62, 31},  {"overlay.bmp", 180, 340},    {"niou_rest.bmp", 108, 67},
      {"define_wait.bmp", 52, 28}, {"bloc74.bmp", 20, 20},       {"icon32.bmp", 32, 32},
      {"help_title.bmp", 62, 31},
  };
  for (const Size& s : sizes) {
    SCOPED_TRACE(s.name);
    const Bytes b = readAll(dir / s.name);
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(le32(b, 18), s.w);
    EXPECT_EQ(le32(b, 22), s.h);  // positive: rows stored bottom-up
  }

  int pictures = 0;
  for (const auto& [name, b] : readFolder(dir)) {
    if (fs::path(name).extension() != ".bmp") continue;
    SCOPED_TRACE(name);
    ++pictures;
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(tag(b, 0, 2), "BM");
    EXPECT_EQ(le32(b, 10), 54u);  // pixels right after the headers
    EXPECT_EQ(le32(b, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(le16(b, 28), 24u);
    EXPECT_EQ(le32(b, 30), 0u);   // uncompressed
    const uint32_t stride = (le32(b, 18) * 3 + 3) / 4 * 4;
    EXPECT_EQ(b.size(), 54u + stride * le32(b, 22));
    EXPECT_EQ(le32(b, 2), b.size());
  }
  EXPECT_EQ(pictures, 70);  // every picture of the main window, the key dialog, the help window and the about box

  // The desktop's icons: RGB PNGs, square, at the sizes of the icon theme.
  for (uint32_t size : {16u, 32u, 48u, 64u, 128u, 256u}) {
    SCOPED_TRACE(size);
    const Bytes b = readAll(dir / ("icon" + std::to_string(size) + ".png"));
    ASSERT_GE(b.size(), 33u);
    EXPECT_EQ(tag(b, 1, 3), "PNG");
    EXPECT_EQ(tag(b, 12, 4), "IHDR");
    EXPECT_EQ(be32(b, 16), size);
    EXPECT_EQ(be32(b, 20), size);
  }

  // The piece stands in the middle of each icon, as much room on the left as on the right
  // and above as below. The olive ground is far redder than blue; the grey piece is not.
  for (uint32_t size : {16u, 32u, 48u, 64u, 128u, 256u}) {
    SCOPED_TRACE(size);
    const Bytes pixels = pngPixels(readAll(dir / ("icon" + std::to_string(size) + ".png")), size);
    ASSERT_EQ(pixels.size(), size * size * 3);
    uint32_t left = size, right = 0, top = size, bottom = 0;
    for (uint32_t y = 0; y < size; ++y)
      for (uint32_t x = 0; x < size; ++x) {
        const uint8_t* p = &pixels[(y * size + x) * 3];
        if (p[0] - p[2] > 60) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    ASSERT_LT(left, right);
    EXPECT_GT(left, 0u);
    EXPECT_EQ(left, size - 1 - right);
    EXPECT_EQ(top, size - 1 - bottom);
  }

  for (const char* name : {"pose.wav", "enl\xC3\xA8ve.wav", "perd.wav"}) {
    SCOPED_TRACE(name);
    const Bytes b = readAll(dir / name);
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(tag(b, 0, 4), "RIFF");
    EXPECT_EQ(tag(b, 8, 8), "WAVEfmt ");
    EXPECT_EQ(le16(b, 20), 1u);  // PCM
    EXPECT_EQ(le16(b, 22), 1u);  // mono
    EXPECT_EQ(le32(b, 24), 22050u);
    EXPECT_EQ(le16(b, 34), 16u);
    EXPECT_EQ(tag(b, 36, 4), "data");
    EXPECT_EQ(le32(b, 40) + 44, b.size());
    EXPECT_GT(le32(b, 40), 0u);
  }
}

}  // namespace

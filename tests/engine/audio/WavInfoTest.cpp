// [audio] Reading a sound file's length from its WAV header.
#include <gtest/gtest.h>

#include <ostream>

#include "SoundFiles.h"
#include "engine/audio/WavInfo.h"
#include "tests/support/CaseNames.h"

using namespace eng;
using namespace testing_audio;

namespace {

// A whole file as bytes and the length it should give. The stream operator prints the label, so a
// failure does not dump the bytes.
struct LengthCase {
  const char* label;
  std::string bytes;
  double seconds;
  friend std::ostream& operator<<(std::ostream& os, const LengthCase& c) { return os << c.label; }
};

class WavLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(WavLength, SecondsComeFromDataSizeAndByteRate) {
  ScratchDir dir;
  writeFile(dir.path() / "a.wav", GetParam().bytes);
  // Filled with the reason on refusal, so a failed read explains itself in the assertion below.
  std::string why;
  auto info = WavInfo::read(dir.path() / "a.wav", &why);
  ASSERT_TRUE(info) << why;
  EXPECT_NEAR(info->seconds(), GetParam().seconds, 1e-9) << GetParam().label;
}

// 44100 frames of 4 bytes, two channels of two bytes each, which fill one second.
const std::string kSecondOfStereo = std::string(44100 * 4, '\0');

// The LIST case has 3 bytes and a pad byte, so a reader that skips only 3 would look for the data
// chunk one byte early. Its 2000 bytes at 8000 per second make 0.25 s. The last case claims
// 0xFFFFFFFF bytes but holds 4000, which make 0.5 s.
INSTANTIATE_TEST_SUITE_P(
    WavInfo, WavLength,
    ::testing::Values(
        LengthCase{"mono 16-bit", pcmWav(0.5), 0.5},
        LengthCase{"stereo 44.1 kHz", riff(fmtChunk(44100, 2, 16) + chunk("data", kSecondOfStereo)), 1.0},
        LengthCase{"odd-sized chunk before the data is padded",
                   riff(fmtChunk(8000, 1, 8) + chunk("LIST", "abc") + chunk("data", std::string(2000, '\0'))),
                   0.25},
        LengthCase{"data chunk longer than the file counts what is there",
                   riff(fmtChunk(8000, 1, 8) + "data" + le32(0xFFFFFFFF) + std::string(4000, '\0')), 0.5}),
    qtest::ByPrinted{});

TEST(WavInfo, HeaderFieldsAreRead) {
  ScratchDir dir;
  // An empty data chunk is still a data chunk: the file is accepted with a length of 0, unlike one
  // that has no such chunk.
  writeFile(dir.path() / "a.wav", riff(fmtChunk(22050, 2, 16) + chunk("data", "")));
  auto info = WavInfo::read(dir.path() / "a.wav", nullptr);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->format, 1);
  EXPECT_EQ(info->channels, 2);
  EXPECT_EQ(info->sampleRate, 22050);
  EXPECT_EQ(info->bitsPerSample, 16);
  // Two channels of 16 bits make 4 bytes per frame.
  EXPECT_EQ(info->byteRate, 22050u * 4);
  EXPECT_EQ(info->seconds(), 0.0);
}

struct BadCase {
  const char* label;
  std::string bytes;
  const char* why;
  friend std::ostream& operator<<(std::ostream& os, const BadCase& c) { return os << c.label; }
};

class WavRefused : public ::testing::TestWithParam<BadCase> {};

TEST_P(WavRefused, UnusableFileSaysWhy) {
  ScratchDir dir;
  writeFile(dir.path() / "bad.wav", GetParam().bytes);
  std::string why;
  EXPECT_FALSE(WavInfo::read(dir.path() / "bad.wav", &why)) << GetParam().label;
  // The reason is compared whole and holds no file name, so rewording a message in the reader
  // means changing its case here.
  EXPECT_EQ(why, GetParam().why) << GetParam().label;
}

// Each file gets past the earlier checks to fail at its own: the OggS bytes are long enough for a
// header, so the signature decides. The short format chunk holds 4 bytes where fmtChunk() writes
// 16. A sample rate of 0 makes the byte rate 0, which the length cannot be divided by.
INSTANTIATE_TEST_SUITE_P(
    WavInfo, WavRefused,
    ::testing::Values(BadCase{"empty", "", "is too short for a WAV header"},
                      BadCase{"another format", "OggS" + std::string(40, '\0'), "is not a RIFF/WAVE file"},
                      BadCase{"no data chunk", riff(fmtChunk(8000, 1, 16)), "has no data chunk"},
                      BadCase{"no format chunk", riff(chunk("data", "abcd")), "has no format chunk"},
                      BadCase{"short format chunk", riff(chunk("fmt ", "abcd") + chunk("data", "ab")),
                              "has a short format chunk"},
                      BadCase{"zero byte rate", riff(fmtChunk(0, 1, 16) + chunk("data", "abcd")),
                              "gives no byte rate"}),
    qtest::ByPrinted{});

TEST(WavInfo, MissingFileCannotBeOpened) {
  std::string why;
  EXPECT_FALSE(WavInfo::read("/nonexistent/dir/x.wav", &why));
  EXPECT_EQ(why, "cannot be opened");
}

}  // namespace

// The title screen's two pages on the headless display.
#include "veltrax/shell/title_screen.h"

#include <algorithm>
#include <set>

#include "platform/codepage.h"
#include "platform/graphics/graph.h"
#include "platform/graphics/stroked_text.h"
#include "tests/support/snapshot.h"
#include "veltrax/kit/screen_kit.h"
#include "veltrax/kit/tests/kit_fixture.h"

namespace {

struct TitleTest : ShellTest {
  void SetUp() override {
    ShellTest::SetUp();
    Backend.GraphicsAvailable = true;
  }
  int Count(const Framebuffer& fb, uint8_t colour, int x1 = 0, int y1 = 0, int x2 = 639, int y2 = 479) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += GetPixel(fb, x, y) == colour;
    return n;
  }
};

// The headless display keeps the last picture only: a display that also keeps each one.
struct RecordingBackend : HeadlessBackend {
  std::vector<std::unique_ptr<Framebuffer>> Shown;
  void PresentGraphics(const Framebuffer& picture) override {
    HeadlessBackend::PresentGraphics(picture);
    Shown.push_back(std::make_unique<Framebuffer>(picture));
  }
};

}  // namespace

TEST_F(TitleTest, AKeyOnTheFirstPageShowsTheSecondAndASecondKeyEndsIt) {
  RecordingBackend b;
  b.GraphicsAvailable = true;
  b.Keys("a");
  b.Pause(500);
  b.Keys("b");
  b.Keys("c");
  TitleScreen("C:\\", "2", "26");
  ASSERT_EQ(b.Shown.size(), 2u);
  EXPECT_EQ(b.FrameTimesMs, (std::vector<int64_t>{0, 0}));  // the first key skipped on at once
  const Framebuffer& first = *b.Shown[0];
  const Framebuffer& second = *b.Shown[1];
  SaveSnapshot(first, "title_page_1");
  SaveSnapshot(second, "title_page_2");

  // Page 1: the light-blue disc of radius 125 round (319, 196), the black emblem on it.
  EXPECT_EQ(GetPixel(first, 319 - 124, 196), LightBlue);
  EXPECT_EQ(GetPixel(first, 319 + 124, 196), LightBlue);
  EXPECT_EQ(GetPixel(first, 319, 196 - 124), LightBlue);
  EXPECT_EQ(GetPixel(first, 319, 196 + 124), LightBlue);
  EXPECT_EQ(GetPixel(first, 319 - 127, 196), Black);
  EXPECT_EQ(GetPixel(first, 319, 196 + 127), Black);
  EXPECT_EQ(Count(first, White), 0);
  const int emblem = Count(first, Black, 319 - 88, 196 - 88, 319 + 88, 196 + 88);
  EXPECT_GT(emblem, 8000);  // the filled point and the two bars
  EXPECT_LT(emblem, 20000);
  EXPECT_EQ(GetPixel(first, 320, 144), Black);  // the flood-filled point
  EXPECT_EQ(GetPixel(first, 320, 200), LightBlue);  // under the cut: the disc shows through
  EXPECT_EQ(GetPixel(first, 320, 246), Black);  // the first bar
  EXPECT_EQ(GetPixel(first, 320, 275), Black);  // the second

  // Page 2: white text only, the subtitle round row 192, the version round row 249.
  std::set<uint8_t> colours;
  for (auto& row : second.Pixels) colours.insert(row, row + GraphWidth);
  EXPECT_EQ(colours, (std::set<uint8_t>{Black, White}));
  EXPECT_GT(Count(second, White, 0, 192 - 25, 639, 192 + 25), 500);
  EXPECT_GT(Count(second, White, 250, 249 - 12, 390, 249 + 12), 100);
  EXPECT_EQ(Count(second, White, 0, 0, 639, 192 - 30), 0);
  EXPECT_EQ(Count(second, White, 0, 249 + 20, 639, 479), 0);
  EXPECT_EQ(Count(second, White, 0, 220, 639, 230), 0);  // the two lines apart

  EXPECT_FALSE(b.GraphicsOn);
  EXPECT_EQ(ReadKey(), 'c');  // the two keys were read, the third is left
}

TEST_F(TitleTest, WithoutKeysThePagesTakeTurnsEveryThreeSeconds) {
  Backend.Pause(7000);
  Backend.Keys("a");
  Backend.Pause(500);
  Backend.Keys("b");
  TitleScreen("C:\\", "2", "26");
  // Page 1, page 2, page 1 again; the key at 7 s brings page 2, the next ends it.
  EXPECT_EQ(Backend.FrameTimesMs, (std::vector<int64_t>{0, 3000, 6000, 7000}));
  EXPECT_FALSE(KeyPressed());
  EXPECT_FALSE(Backend.GraphicsOn);
}

TEST_F(TitleTest, TheSubtitleFitsTheScreenAndTheVersionComesFromItsWords) {
  const CharSize subtitle{9, 10, 3, 2};
  EXPECT_LT(StrokedTextWidth("Wystawianie rachunków i faktur VAT"_mz, subtitle), 600);
  RecordingBackend b;
  b.GraphicsAvailable = true;
  b.Keys("a");
  b.Keys("b");
  TitleScreen("C:\\", "3", "1");
  ASSERT_EQ(b.Shown.size(), 2u);
  // "wersja 3.1" is narrower than "wersja 2.26": the ink ends nearer the middle.
  auto inkWidth = [&](const Framebuffer& fb) {
    int left = 640, right = -1;
    for (int y = 249 - 12; y <= 249 + 12; ++y)
      for (int x = 0; x < 640; ++x)
        if (GetPixel(fb, x, y) == White) left = std::min(left, x), right = std::max(right, x);
    return std::pair{left, right};
  };
  auto [left, right] = inkWidth(*b.Shown[1]);
  const int expected = StrokedTextWidth("wersja 3.1", {2, 3, 2, 2});
  EXPECT_NEAR(right - left, expected, 6);
  EXPECT_NEAR((left + right) / 2.0, 319, 3);
}

TEST_F(TitleTest, WithoutAGraphicsAdapterOnlyTheFailureBeep) {
  Backend.GraphicsAvailable = false;
  Backend.Keys("a");
  TitleScreen("C:\\", "2", "26");
  EXPECT_EQ(RecordedTones(), (std::vector<Tone>{{100, 200}}));
  EXPECT_EQ(Backend.GraphicsStarts, 0);
  EXPECT_EQ(ReadKey(), 'a');
}

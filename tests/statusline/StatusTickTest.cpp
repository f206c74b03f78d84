// StatusTick: the date and time text, gauge levels, key texts and when the
// areas are measured.
#include <gtest/gtest.h>

#include "statusline/StatusTick.h"

namespace tw {
namespace {

// Every character 6 pixels wide.
int SixPerChar(const QString& s) { return 6 * static_cast<int>(s.size()); }

// The time text is made from `now` in 24-hour form. A test that wants another clock format
// overwrites longTimeText afterwards, since the two fields are independent.
StatusReadings At(const QDateTime& now) {
  StatusReadings r;
  r.now = now;
  r.longTimeText = now.time().toString(QStringLiteral("HH:mm:ss"));
  r.freeResources = 50;
  return r;
}

// The full text has 10 + 1 + 8 = 19 characters, and four blanks make 23, so 138 pixels. An empty
// text measures 0, not the four blanks. Midnight drops the time only when the date is shown with
// it and the milliseconds are zero too; the time alone shows as 00:00:00.
TEST(StatusTick, DateAndTimeTextFollowsTheShowFlags) {
  const QDate day(2026, 12, 22);
  struct Case {
    bool showDate, showTime;
    QDateTime now;
    QString text;
    int width;  // of the text with two blanks either side
  } cases[] = {
      {true, true, {day, QTime(13, 5, 7)}, "22-12-2026 13:05:07", 6 * 23},
      {true, true, {day, QTime(0, 0)}, "22-12-2026", 6 * 14},  // exact midnight: the date alone
      {true, true, {day, QTime(0, 0, 0, 1)}, "22-12-2026 00:00:00", 6 * 23},
      {true, true, {QDate(2027, 1, 5), QTime(9, 0)}, "05-01-2027 09:00:00", 6 * 23},
      {true, false, {day, QTime(13, 5, 7)}, "22-12-2026", 6 * 14},
      {false, true, {day, QTime(13, 5, 7)}, "13:05:07", 6 * 12},
      {false, true, {day, QTime(0, 0)}, "00:00:00", 6 * 12},
      {false, false, {day, QTime(13, 5, 7)}, "", 0},
  };
  for (const auto& c : cases) {
    // New flags for each case matter: they start with the request for widths set, and StatusTick
    // clears it in the object it is given.
    StatusFlags f;
    f.showDate = c.showDate;
    f.showTime = c.showTime;
    const StatusUpdate u = StatusTick(f, At(c.now), SixPerChar);
    EXPECT_EQ(u.dateTimeText, c.text) << c.now.toString(Qt::ISODateWithMs).toStdString();
    EXPECT_EQ(u.dateTimeWidth, c.width) << c.text.toStdString();
  }
}

TEST(StatusTick, WidthsAreMeasuredOnlyAtTheTickAfterARequest) {
  StatusFlags f;
  StatusReadings r = At({QDate(2026, 12, 22), QTime(9, 59, 59)});
  r.longTimeText = QStringLiteral("9:59:59 AM");
  const StatusUpdate first = StatusTick(f, r, SixPerChar);
  EXPECT_FALSE(f.recomputeWidths);
  // The text "22-12-2026 9:59:59 AM" has 21 characters, and the 4 are the blanks around it.
  EXPECT_EQ(first.dateTimeWidth, 6 * (4 + 21));
  EXPECT_EQ(first.resourceWidth, 6 * 20);
  EXPECT_EQ(first.numWidth, 6 * 5);
  EXPECT_EQ(first.insWidth, 6 * 5);
  EXPECT_EQ(first.capWidth, 6 * 5);

  // The time text grows by a digit; the area keeps its width.
  r.now = QDateTime(QDate(2026, 12, 22), QTime(10, 0));
  r.longTimeText = QStringLiteral("10:00:00 AM");
  const StatusUpdate later = StatusTick(f, r, SixPerChar);
  EXPECT_EQ(later.dateTimeText, "22-12-2026 10:00:00 AM");
  // No width at all tells the bar to keep the one it has, whereas a width of 0 would shrink the
  // area.
  EXPECT_FALSE(later.dateTimeWidth);
  EXPECT_FALSE(later.resourceWidth);
  EXPECT_FALSE(later.numWidth || later.insWidth || later.capWidth);

  // Asked again, the tick measures the text of that moment: 22 characters and 4 blanks, 156
  // pixels.
  f.recomputeWidths = true;
  EXPECT_EQ(StatusTick(f, r, SixPerChar).dateTimeWidth, 6 * (4 + 22));
}

TEST(StatusTick, GaugeLevelAndRangeOfTheReading) {
  struct Case {
    int percent;
    std::optional<GaugeLevel> level;  // nothing: the gauge is left as it is
  } cases[] = {
      {0, GaugeLevel::Red},      {19, GaugeLevel::Red},     {20, GaugeLevel::Yellow},
      {34, GaugeLevel::Yellow},  {35, GaugeLevel::Lime},    {100, GaugeLevel::Lime},
      {-1, std::nullopt},        {101, std::nullopt},
  };
  for (const auto& c : cases) {
    StatusFlags f;
    StatusReadings r = At({QDate(2026, 12, 22), QTime(12, 0)});
    r.freeResources = c.percent;
    const StatusUpdate u = StatusTick(f, r, SixPerChar);
    // ASSERT ends the test on a mismatch, before the lines below read a gauge update that isn't
    // there.
    ASSERT_EQ(u.gauge.has_value(), c.level.has_value()) << c.percent;
    if (c.level) {
      EXPECT_EQ(u.gauge->value, c.percent);
      EXPECT_EQ(u.gauge->level, *c.level) << c.percent;
    }
    EXPECT_EQ(u.resourceWidth, 6 * 20);  // measured whatever the reading
  }
}

TEST(StatusTick, HiddenAreasAreNotUpdatedAndMeasureZero) {
  StatusFlags f;
  f.showKeys = false;
  f.showResources = false;
  f.showDate = false;
  f.showTime = false;
  StatusReadings r = At({QDate(2026, 12, 22), QTime(12, 0)});
  // All toggles are on, so the absent key texts can only be due to the flags.
  r.toggles = {true, true, true};
  const StatusUpdate u = StatusTick(f, r, SixPerChar);
  EXPECT_EQ(u.dateTimeText, "");
  EXPECT_EQ(u.dateTimeWidth, 0);
  EXPECT_FALSE(u.gauge);
  EXPECT_EQ(u.resourceWidth, 0);
  // Absent texts leave the labels as they are. The date text above is different: it is given, and
  // empty.
  EXPECT_FALSE(u.numText || u.insText || u.capText);
  EXPECT_EQ(u.numWidth, 0);
  EXPECT_EQ(u.insWidth, 0);
  EXPECT_EQ(u.capWidth, 0);
}

TEST(StatusTick, EachKeyAreaShowsItsOwnToggle) {
  struct Case {
    // The toggles are listed as Caps Lock, Num Lock, Insert, but the expected texts as num, ins,
    // cap, so {true, false, false} fills the last column.
    KeyToggles toggles;
    QString num, ins, cap;
  } cases[] = {
      {{false, false, false}, "", "", ""},
      {{true, false, false}, "", "", "  Cap  "},
      {{false, true, false}, "  Num  ", "", ""},
      {{false, false, true}, "", "  Ins  ", ""},
      {{true, true, true}, "  Num  ", "  Ins  ", "  Cap  "},
  };
  for (const auto& c : cases) {
    StatusFlags f;
    StatusReadings r = At({QDate(2026, 12, 22), QTime(12, 0)});
    r.toggles = c.toggles;
    const StatusUpdate u = StatusTick(f, r, SixPerChar);
    // A toggle that is off gives an empty text, not an absent one, so that the area is cleared
    // when the key is switched off.
    EXPECT_EQ(u.numText, c.num);
    EXPECT_EQ(u.insText, c.ins);
    EXPECT_EQ(u.capText, c.cap);
  }
}

}  // namespace
}  // namespace tw

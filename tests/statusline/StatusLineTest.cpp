// StatusLine: its areas by name, their texts, widths and order, the gauge's
// value and colour, the Caption and the timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "statusline/StatusLine.h"
#include "support/FakePlatform.h"

namespace tw {
namespace {

using test::FakePlatform;

// A 12-hour clock, whose text grows by a digit at ten o'clock.
class TwelveHourPlatform : public FakePlatform {
 public:
  QString LongTimeText(const QTime& t) override { return t.toString(QStringLiteral("h:mm:ss AP")); }
};

// A shown status line over the test's platform. The line reads the platform again at later ticks,
// so the platform has to be declared before the Bar and outlive it; the tests then script a
// reading by changing the platform's fields between ticks.
struct Bar {
  explicit Bar(Platform& p) : bar(std::make_unique<StatusLine>(p)) {
    bar->resize(542, 17);
    bar->show();
  }
  QLabel* Area(const char* name) const { return bar->findChild<QLabel*>(QLatin1String(name)); }
  QProgressBar* Gauge() const { return bar->findChild<QProgressBar*>(QStringLiteral("ResourceGauge")); }
  // Measures in the bar's current font, so expected widths follow a font change as long as they
  // are computed after it.
  int Width(const QString& s) const { return QFontMetrics(bar->font()).horizontalAdvance(s); }
  std::unique_ptr<StatusLine> bar;
};

// The colour the gauge paints just inside its filled part.
QColor FilledColour(QProgressBar* gauge) {
  // grab() renders the widget itself, without waiting for a paint on screen. The sampled pixel is
  // at x = 1, halfway down, so the level must be high enough to fill at least two pixels; the
  // lowest level sampled this way is 19.
  const QImage img = gauge->grab().toImage();
  return img.pixelColor(1, img.height() / 2);
}

TEST(StatusLine, ConstructionBuildsTheAreasEmptyWithTheTimerRunning) {
  FakePlatform p;
  Bar b(p);
  QStringList names;
  // children() lists direct children in the order they were created, which is not their order on
  // screen. The gauge is missing from the names because it sits inside ResourcePanel, and the
  // timer because it is no widget.
  for (QObject* child : b.bar->children())
    if (child->isWidgetType()) names << child->objectName();
  EXPECT_EQ(names, QStringList({"DateTimePanel", "ResourcePanel", "CapPanel", "NumPanel", "InsPanel",
                                "FileNamePanel", "PositionPanel", "EncodingPanel", "LineEndsPanel",
                                "ModifiedPanel"}));
  ASSERT_TRUE(b.Gauge());
  EXPECT_EQ(b.Gauge()->parent(), b.Area("ResourcePanel"));
  // The platform already reports 50 here, so a value of 0 shows that construction takes no
  // reading; the empty texts below show the same for the clock and the keys.
  EXPECT_EQ(b.Gauge()->value(), 0);
  EXPECT_EQ(b.Gauge()->minimum(), 0);
  EXPECT_EQ(b.Gauge()->maximum(), 100);
  for (const char* n : {"DateTimePanel", "CapPanel", "NumPanel", "InsPanel", "FileNamePanel"})
    EXPECT_EQ(b.Area(n)->text(), "") << n;

  EXPECT_EQ(b.bar->height(), 17);
  EXPECT_EQ(b.bar->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(b.bar->frameShadow(), QFrame::Raised);
  EXPECT_EQ(b.Area("CapPanel")->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(b.bar->font().family(), "Arial");
  EXPECT_EQ(b.bar->font().pointSize(), 8);
  // The widths below are provisional, measured from fixed sample texts. The raised flag asks the
  // next tick to measure again.
  EXPECT_TRUE(b.bar->RecomputeWidths());

  EXPECT_EQ(b.Area("DateTimePanel")->width(), b.Width("  00-00-0000 00:00  "));
  EXPECT_EQ(b.Area("ResourcePanel")->width(), b.Width(QString(20, ' ')));
  EXPECT_EQ(b.Area("CapPanel")->width(), b.Width("  Cap  "));
  EXPECT_EQ(b.Area("NumPanel")->width(), b.Width("  Num  "));
  EXPECT_EQ(b.Area("InsPanel")->width(), b.Width("  Ins  "));

  // A timer fires from the event loop, which this test never enters, so it can be active while the
  // areas are still empty.
  auto* timer = b.bar->findChild<QTimer*>(QStringLiteral("UpdateTimer"));
  ASSERT_TRUE(timer);
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_TRUE(timer->isActive());
}

TEST(StatusLine, FirstTickFillsTheAreasLeftToRightInTheirOrder) {
  FakePlatform p;
  p.toggles = {.capsLock = true, .numLock = false, .insert = true};
  p.freeResources = 63;
  Bar b(p);
  // Called directly instead of waiting for the timer, so the result depends on no delay.
  b.bar->Tick();
  EXPECT_FALSE(b.bar->RecomputeWidths());

  EXPECT_EQ(b.Area("DateTimePanel")->text(), "22-12-2026 13:05:07");
  EXPECT_EQ(b.Area("CapPanel")->text(), "  Cap  ");
  EXPECT_EQ(b.Area("NumPanel")->text(), "");
  EXPECT_EQ(b.Area("InsPanel")->text(), "  Ins  ");
  EXPECT_EQ(b.Gauge()->value(), 63);
  // The gauge is a child of the panel, so its geometry and the panel's contentsRect() share one
  // coordinate system and can be compared directly.
  EXPECT_EQ(b.Gauge()->geometry(), b.Area("ResourcePanel")->contentsRect());

  // The width allows two blanks on each side that the text itself doesn't contain.
  EXPECT_EQ(b.Area("DateTimePanel")->width(), b.Width("  22-12-2026 13:05:07  "));
  EXPECT_EQ(b.Area("ResourcePanel")->width(), b.Width(QString(20, ' ')));
  // left(3) turns "CapPanel" into "Cap", measured as " Cap ": one blank on each side, although the
  // text shown has two. Num is off and its text empty, yet it keeps its full width, so toggling a
  // key moves nothing.
  for (const char* n : {"CapPanel", "NumPanel", "InsPanel"})
    EXPECT_EQ(b.Area(n)->width(), b.Width(QStringLiteral(" %1 ").arg(QString(n).left(3)))) << n;

  // Side by side inside the bevel, the file name area taking the rest.
  const QRect inner = b.bar->contentsRect();
  // x is where the next area has to start. QRect::right() is the last pixel inside, so an area at
  // 2 that is 10 wide has right() 11 and its neighbour starts at 12. Ending at inner.right() + 1
  // proves there is neither gap nor overlap.
  int x = inner.left();
  for (const char* n :
       {"FileNamePanel", "PositionPanel", "EncodingPanel", "LineEndsPanel", "ModifiedPanel", "ResourcePanel",
        "DateTimePanel", "NumPanel", "InsPanel", "CapPanel"}) {
    const QRect g = b.Area(n)->geometry();
    EXPECT_EQ(g.left(), x) << n;
    EXPECT_EQ(g.top(), inner.top()) << n;
    EXPECT_EQ(g.height(), inner.height()) << n;
    x = g.right() + 1;
  }
  EXPECT_EQ(x, inner.right() + 1);
  // The walk above would also pass with an area of width zero, so this is checked apart.
  EXPECT_GT(b.Area("FileNamePanel")->width(), 0);

  // A wider bar gives its gain to the file name area.
  const int before = b.Area("FileNamePanel")->width();
  // 100 pixels more than the 542 the bar starts with. The areas are laid out again by the resize,
  // with no tick in between.
  b.bar->resize(642, 17);
  EXPECT_EQ(b.Area("FileNamePanel")->width(), before + 100);
  EXPECT_EQ(b.Area("CapPanel")->geometry().right(), b.bar->contentsRect().right());
}

TEST(StatusLine, LongerTimeTextLaterKeepsTheWidth) {
  TwelveHourPlatform p;
  p.now = QDateTime(QDate(2026, 12, 22), QTime(9, 59, 59));
  Bar b(p);
  b.bar->Tick();
  const int width = b.Area("DateTimePanel")->width();
  EXPECT_EQ(width, b.Width("  22-12-2026 9:59:59 AM  "));

  // One second later the text is a character longer, "10:00:00 AM" after "9:59:59 AM". No new
  // measurement is due, so the area keeps its width and its neighbours don't shift.
  p.now = QDateTime(QDate(2026, 12, 22), QTime(10, 0));
  b.bar->Tick();
  EXPECT_EQ(b.Area("DateTimePanel")->text(), "22-12-2026 10:00:00 AM");
  EXPECT_EQ(b.Area("DateTimePanel")->width(), width);
}

TEST(StatusLine, FontChangeRemeasuresAtTheNextTick) {
  FakePlatform p;
  Bar b(p);
  b.bar->Tick();
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(20);
  b.bar->setFont(f);
  // Setting the font only raises the flag; the new widths come with the tick below.
  EXPECT_TRUE(b.bar->RecomputeWidths());
  EXPECT_EQ(b.Area("CapPanel")->font().pixelSize(), 20);  // the areas take the bar's font
  b.bar->Tick();
  EXPECT_EQ(b.Area("DateTimePanel")->width(), b.Width("  22-12-2026 13:05:07  "));
  EXPECT_EQ(b.Area("NumPanel")->width(), b.Width(" Num "));
}

TEST(StatusLine, HiddenAreasKeepTheirTextAndShrinkToZeroAfterTheNextTick) {
  FakePlatform p;
  p.toggles = {.capsLock = true, .numLock = true, .insert = true};
  p.freeResources = 40;
  Bar b(p);
  b.bar->Tick();

  b.bar->SetShowKeys(false);
  b.bar->SetShowResources(false);
  b.bar->SetShowDate(false);
  b.bar->SetShowTime(false);
  EXPECT_TRUE(b.bar->RecomputeWidths());
  // Nothing happens before the tick.
  EXPECT_GT(b.Area("CapPanel")->width(), 0);

  // Readings that differ from those on show: if a hidden area were still refreshed, its text or
  // the gauge's 40 would change.
  p.toggles = {};
  p.freeResources = 10;
  b.bar->Tick();
  for (const char* n : {"DateTimePanel", "ResourcePanel", "CapPanel", "NumPanel", "InsPanel"})
    EXPECT_EQ(b.Area(n)->width(), 0) << n;
  EXPECT_EQ(b.Area("CapPanel")->text(), "  Cap  ");
  EXPECT_EQ(b.Area("NumPanel")->text(), "  Num  ");
  EXPECT_EQ(b.Area("InsPanel")->text(), "  Ins  ");
  // The exception among the hidden areas: with both date and time off, the tick composes an empty
  // text instead of keeping the old one.
  EXPECT_EQ(b.Area("DateTimePanel")->text(), "");
  EXPECT_EQ(b.Gauge()->value(), 40);
  // The document's areas have no switch: the file name area takes the rest.
  int documentAreas = 0;
  for (const char* n : {"PositionPanel", "EncodingPanel", "LineEndsPanel", "ModifiedPanel"})
    documentAreas += b.Area(n)->width();
  EXPECT_EQ(b.Area("FileNamePanel")->width(), b.bar->contentsRect().width() - documentAreas);

  // Shown again, the keys catch up at the next tick: the kept "  Cap  " gives way to the current
  // state, which is off, and the width returns.
  b.bar->SetShowKeys(true);
  b.bar->Tick();
  EXPECT_EQ(b.Area("CapPanel")->text(), "");
  EXPECT_EQ(b.Area("CapPanel")->width(), b.Width(" Cap "));
}

TEST(StatusLine, GaugeColourShowsTheLevelAndUnknownReadingsLeaveIt) {
  const QColor red(255, 0, 0), yellow(255, 255, 0), lime(0, 255, 0);
  // The cases sit on both sides of each limit: 19 is red, 20 to 34 yellow, 35 and up lime.
  // Readings outside 0 to 100 count as unknown, so -1 after 19 leaves 19 in red and 101 after 34
  // leaves 34 in yellow. Reordering the rows would change what those two expect.
  struct Case {
    int percent;
    int value;  // the gauge afterwards
    QColor colour;
  } cases[] = {
      {50, 50, lime},   {19, 19, red},     {-1, 19, red},     {20, 20, yellow},
      {34, 34, yellow}, {101, 34, yellow}, {35, 35, lime},    {100, 100, lime},
  };
  FakePlatform p;
  Bar b(p);
  for (const auto& c : cases) {  // in sequence: an unknown reading keeps the one before
    p.freeResources = c.percent;
    b.bar->Tick();
    EXPECT_EQ(b.Gauge()->value(), c.value) << c.percent;
    EXPECT_EQ(FilledColour(b.Gauge()), c.colour) << c.percent;
  }
  EXPECT_EQ(b.Gauge()->text(), "100%");
}

// The gauge paints itself: it looks as a gauge of the same look drawn
// through a style sheet does, pixel for pixel, at every level and size, and
// it keeps the bar's font whatever level it shows.
TEST(StatusLine, GaugeLooksAsAStyleSheetGaugeInTheBarsFont) {
  struct Case {
    int percent;
    const char* colour;  // of the level
    int width;           // pixels
  } cases[] = {{0, "#00ff00", 100}, {1, "#ff0000", 100}, {19, "#ff0000", 37}, {20, "#ffff00", 100},
               {34, "#ffff00", 61}, {35, "#00ff00", 100}, {67, "#00ff00", 83}, {100, "#00ff00", 100}};
  FakePlatform p;
  Bar b(p);
  QProgressBar* gauge = b.Gauge();
  for (const auto& c : cases) {
    p.freeResources = c.percent;
    b.bar->Tick();
    ASSERT_EQ(gauge->value(), c.percent);
    EXPECT_EQ(gauge->font(), b.bar->font()) << c.percent;
    // Odd widths make the filled part end between pixels, as 19% of 37 is 7.03 and 67% of 83 is
    // 55.61, so the rounding has to match too.
    gauge->resize(c.width, gauge->height());
    // Created under the same panel to inherit the same font and palette, which palette(window) in
    // the style sheet relies on. It is never shown, as grab() can render a hidden widget, and it
    // is gone before the next case.
    QProgressBar reference(gauge->parentWidget());
    reference.setGeometry(gauge->geometry());
    reference.setRange(0, 100);
    reference.setValue(c.percent);
    reference.setFormat(QStringLiteral("%p%"));
    reference.setAlignment(Qt::AlignCenter);
    reference.setStyleSheet(QStringLiteral("QProgressBar { border: none; background: palette(window); "
                                           "text-align: center; } QProgressBar::chunk { background: %1; }")
                                .arg(QLatin1String(c.colour)));
    EXPECT_EQ(gauge->grab().toImage(), reference.grab().toImage()) << c.percent << "% at " << c.width << " px";
  }
}

TEST(StatusLine, CaptionPutsOneBlankBeforeTheValue) {
  struct Case {
    QString value, shown;
  } cases[] = {
      {"new file", " new file"},
      {" new file", "  new file"},
      {"", " "},
      {"<b>a&b.htm", " <b>a&b.htm"},
  };
  FakePlatform p;
  Bar b(p);
  for (const auto& c : cases) {
    b.bar->SetCaption(c.value);
    // Caption() returns the text with the added blank, so handing its result back to SetCaption()
    // would add another: " new file" becomes "  new file".
    EXPECT_EQ(b.bar->Caption(), c.shown);
    EXPECT_EQ(b.Area("FileNamePanel")->text(), c.shown);
    // Also readable by name through Qt's property system, with the same result as the getter.
    EXPECT_EQ(b.bar->property("Caption").toString(), c.shown);
  }
  EXPECT_EQ(b.Area("FileNamePanel")->textFormat(), Qt::PlainText);  // a name is never markup
}

// The areas a key changes are painted just after the key's own change, but
// hold their new text at once for whoever reads it; once the events are
// through, the screen shows what a full repaint shows.
TEST(StatusLine, AreasAKeyChangesHoldTheirTextAtOnceAndShowItRightAfter) {
  FakePlatform p;
  Bar b(p);
  // Two passes, so that work queued during the first is done as well. The picture is taken from
  // the screen, because grab() on the widget would paint it afresh and hide an area left
  // unpainted.
  auto shown = [&] {
    QApplication::processEvents();
    QApplication::processEvents();
    return b.bar->screen()->grabWindow(b.bar->winId()).toImage();
  };
  (void)shown();
  struct Case {
    const char* name;
    std::function<void()> change;
    const char* area;
    QString text;
  } cases[] = {
      {"a column", [&] { b.bar->SetPositionText(QStringLiteral("Ln 1, Col 2")); }, "PositionPanel", "Ln 1, Col 2"},
      {"a longer position, which widens its area",
       [&] { b.bar->SetPositionText(QStringLiteral("Ln 12345, Col 67890")); }, "PositionPanel", "Ln 12345, Col 67890"},
      {"the flag set", [&] { b.bar->SetModified(true); }, "ModifiedPanel", "Modified"},
      {"both at once",
       [&] {
         b.bar->SetPositionText(QStringLiteral("Ln 3, Col 4"));
         b.bar->SetModified(false);
       },
       "PositionPanel", "Ln 3, Col 4"},
  };
  // The cases run on one bar and build on each other: the third sets the flag that the fourth
  // clears.
  for (const Case& c : cases) {
    c.change();
    // Read before any event is processed, so the text can't depend on the delayed painting.
    EXPECT_EQ(b.Area(c.area)->text(), c.text) << c.name;
    EXPECT_EQ(b.bar->PositionText(), b.Area("PositionPanel")->text()) << c.name;
    const QImage after = shown();
    // Forces a full paint; any pixel that then differs from the earlier picture was left stale by
    // the partial one.
    b.bar->repaint();
    EXPECT_TRUE(after == shown()) << c.name;
  }
  // The last case clears the flag, but the loop checks just its position area.
  EXPECT_EQ(b.Area("ModifiedPanel")->text(), QString());
}

TEST(StatusLine, TimerRefreshesWithinASecondOrSo) {
  FakePlatform p;
  Bar b(p);
  EXPECT_EQ(b.Area("DateTimePanel")->text(), "");
  // qWait() runs the event loop, without which the timer could not fire. Polling every 50 ms ends
  // the wait soon after the first tick, due after 1000 ms, and the 3000 ms limit leaves room for a
  // slow machine.
  for (int waited = 0; waited < 3000 && b.Area("DateTimePanel")->text().isEmpty(); waited += 50)
    QTest::qWait(50);
  EXPECT_EQ(b.Area("DateTimePanel")->text(), "22-12-2026 13:05:07");
}

}  // namespace
}  // namespace tw

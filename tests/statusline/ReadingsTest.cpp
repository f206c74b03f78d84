// Readings: the time format without a zone, the meminfo percentage and the
// key toggles the program keeps from the presses it sees.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimeZone>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "ui/KeyboardWatcher.h"
#include "ui/Readings.h"

namespace tw {
namespace {

TEST(Readings, TimeZoneTokensLeaveTheFormat) {
  struct Case {
    QString format, expected;
  } cases[] = {
      {"HH:mm:ss t", "HH:mm:ss"},
      {"h:mm:ss AP t", "h:mm:ss AP"},
      {"h:mm:ss AP tttt", "h:mm:ss AP"},
      {"HH:mm:ss tt", "HH:mm:ss"},
      {"t HH:mm:ss", "HH:mm:ss"},
      {"ttt h:mm:ss", "h:mm:ss"},
      {"HH:mm:sst", "HH:mm:ss"},
      {"HH:mm:ss\u202Ft", "HH:mm:ss"},
      {"H:mm:ss (t)", "H:mm:ss"},
      {"AP h:mm:ss (tttt)", "AP h:mm:ss"},
      {"HH 'h' mm 'min' ss 's' t", "HH 'h' mm 'min' ss 's'"},
      {"HH 'at' mm", "HH 'at' mm"},  // quoted t is text
      {"HH 'o''t' mm t", "HH 'o''t' mm"},
      {"HH:mm:ss", "HH:mm:ss"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutTimeZone(c.format), c.expected) << c.format.toStdString();

  // Whatever the machine's zone, its name is not in the time text.
  const QString zone = QTimeZone::systemTimeZone().abbreviation(QDateTime::currentDateTime());
  const QString text = LongTimeText(QTime(13, 5, 7));
  EXPECT_FALSE(text.contains(zone)) << text.toStdString();
  EXPECT_EQ(text, text.trimmed());
}

TEST(Readings, FreePercentIsAvailableOfTotalRoundedDown) {
  struct Case {
    const char* meminfo;
    int percent;
  } cases[] = {
      {"MemTotal:        1000 kB\nMemFree:          100 kB\nMemAvailable:     250 kB\n", 25},
      {"MemTotal: 3 kB\nMemAvailable: 2 kB\n", 66},
      {"MemAvailable: 199 kB\nMemTotal: 1000 kB\n", 19},
      {"MemTotal: 1000 kB\nMemAvailable: 1000 kB\n", 100},
      {"MemTotal: 1000 kB\nMemAvailable: 0 kB\n", 0},
      {"MemTotal: 68719476736 kB\nMemAvailable: 34359738368 kB\n", 50},
      {"MemTotal: 1000 kB\nMemFree: 500 kB\n", -1},           // a kernel without MemAvailable
      {"MemAvailable: 500 kB\n", -1},
      {"MemTotal: 0 kB\nMemAvailable: 0 kB\n", -1},
      {"MemTotal: lots kB\nMemAvailable: 5 kB\n", -1},
      {"MemTotal: 1000 kB\nMemAvailable: -5 kB\n", -1},
      {"MemTotal: 1000 kB\nMemAvailableX: 500 kB\n", -1},
      {"", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FreePercentFromMeminfo(QString::fromLatin1(c.meminfo)), c.percent) << c.meminfo;

  const int real = ReadFreeResourcesPercent();
  EXPECT_GE(real, 0);
  EXPECT_LE(real, 100);
}

// A window with an edit inside a panel, as the program's windows have. A key
// the edit leaves alone visits the window, the edit, the panel and the window
// widget: an even number of visits, so counting each would cancel out.
struct KeyWindow {
  KeyWindow() {
    auto* panel = new QWidget(&window);
    (new QVBoxLayout(&window))->addWidget(panel);
    edit = new QLineEdit(panel);
    (new QVBoxLayout(panel))->addWidget(edit);
    window.show();
    window.activateWindow();
    edit->setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QWindow* Handle() { return window.windowHandle(); }
  QWidget window;
  QLineEdit* edit;
};

TEST(Readings, EachPressFlipsItsToggleOnce) {
  KeyWindow w;
  KeyToggleWatcher watcher;
  qApp->installEventFilter(&watcher);

  QTest::keyClick(w.Handle(), Qt::Key_Insert);
  EXPECT_TRUE(watcher.Kept().insert);
  QTest::keyClick(w.Handle(), Qt::Key_Insert);
  EXPECT_FALSE(watcher.Kept().insert);
  QTest::keyClick(w.Handle(), Qt::Key_CapsLock);
  QTest::keyClick(w.Handle(), Qt::Key_NumLock);
  QTest::keyClick(w.Handle(), Qt::Key_A);
  EXPECT_TRUE(watcher.Kept().capsLock);
  EXPECT_TRUE(watcher.Kept().numLock);
  EXPECT_FALSE(watcher.Kept().insert);

  // Holding Insert down repeats the press but is one press.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier, QString(), true);
  QCoreApplication::sendEvent(w.Handle(), &repeat);
  EXPECT_FALSE(watcher.Kept().insert);
  qApp->removeEventFilter(&watcher);
}

TEST(Readings, InstalledWatcherFeedsReadKeyToggles) {
  InstallKeyToggleWatcher(*qApp);
  InstallKeyToggleWatcher(*qApp);  // a second call changes nothing
  EXPECT_EQ(qApp->findChildren<KeyToggleWatcher*>().size(), 1);

  KeyWindow w;
  const KeyToggles before = ReadKeyToggles();
  QTest::keyClick(w.Handle(), Qt::Key_Insert);
  QTest::keyClick(w.Handle(), Qt::Key_CapsLock);
  const KeyToggles after = ReadKeyToggles();
  EXPECT_NE(after.insert, before.insert);
  // Offscreen there is no keyboard to ask, so Caps Lock is the program's own.
  EXPECT_NE(after.capsLock, before.capsLock);
  EXPECT_EQ(after.numLock, before.numLock);
}

}  // namespace
}  // namespace tw

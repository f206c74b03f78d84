// WindowCensus: counts what the real program builds once every window is
// made (its menu bar, every top-level window in creation order and the
// widgets of each, by the nearest Qt class) and writes it as the shape the
// bare comparison program rebuilds. The yardstick bench/startup.sh uses is
// a frozen census (bench/yardstick-shape.txt); run this offscreen only to
// refreeze it on purpose.
//   tw_census > shape.txt
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QComboBox>
#include <QMenuBar>
#include <algorithm>
#include <cstdio>
#include <map>

#include "CensusFormat.h"
#include "app/Program.h"
#include "app/MainWindow.h"
#include "support/FakePlatform.h"

namespace tw::bench {
namespace {

// The Qt class a widget is, seen from the toolkit: the first class of its
// ancestry the bare program knows how to build.
QString KindOf(const QWidget* w) {
  for (const QMetaObject* m = w->metaObject(); m; m = m->superClass()) {
    const QString name = QString::fromLatin1(m->className());
    if (name == QLatin1String("QComboBox") && static_cast<const QComboBox*>(w)->isEditable())
      return QStringLiteral("QComboBox:editable");
    if (census::IsBuildable(name)) return name;
  }
  return QStringLiteral("QWidget");
}

void Count(const QWidget* w, std::map<QString, int>& counts) {
  for (const QObject* o : w->children()) {
    const auto* child = qobject_cast<const QWidget*>(o);
    if (!child || child->isWindow()) continue;
    const QString kind = KindOf(child);
    if (kind == QLatin1String("QMenuBar")) continue;  // written as the menu lines
    ++counts[kind];
    // What a compound control makes of itself, the bare one makes too.
    if (census::HoldsOwnChildren(kind)) Count(child, counts);
  }
}

void WriteMenu(const QList<QAction*>& actions, int depth) {
  for (const QAction* a : actions) {
    if (a->isSeparator()) {
      std::printf("separator\t%d\n", depth);
      continue;
    }
    std::printf("menu\t%d\t%d\t%s\t%s\n", depth, a->menu() ? 1 : 0, qPrintable(a->text()),
                qPrintable(a->shortcut().toString(QKeySequence::PortableText)));
    if (a->menu()) WriteMenu(a->menu()->actions(), depth + 1);
  }
}

void WriteWindow(const QWidget* w) {
  std::printf("window\t%s\t%s\t%d\t%d\n", qPrintable(KindOf(w)), qPrintable(w->windowTitle()),
              w->width(), w->height());
  std::map<QString, int> counts;
  Count(w, counts);
  for (const auto& [kind, n] : counts) std::printf("widgets\t%s\t%d\n", qPrintable(kind), n);
}

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tagwright"));
  tw::test::FakePlatform platform;
  tw::Program program(platform);
  std::printf("# tw_census: the real program's start-up shape\n");
  tw::bench::WriteMenu(program.Main().menuBar()->actions(), 0);
  program.Main().Panel({});  // makes every panel, as it makes every window below
  const std::vector<QWidget*> listed = program.Windows().InCreationOrder();
  for (const QWidget* w : listed) tw::bench::WriteWindow(w);
  // Windows made by the program but not in its list (panels, say) are
  // windows at start-up all the same.
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (std::find(listed.begin(), listed.end(), w) != listed.end() || qobject_cast<const QMenu*>(w)) continue;
    tw::bench::WriteWindow(w);
  }
  return 0;
}

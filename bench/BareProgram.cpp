// BareProgram: the yardstick for start-up. A plain Qt 6 program that builds,
// all at start-up, what a census of the real program wrote (the same menu
// bar, the same top-level windows in the same order with as many widgets of
// each Qt class) and shows its main window; all it lacks is the real
// program's behaviour.
//   tw_bare SHAPE_FILE
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QWidget* Make(const QString& kind, QWidget* parent, int i) {
  const QString caption = QStringLiteral("Item %1").arg(i);
  if (kind == QLatin1String("QLabel")) return new QLabel(caption, parent);
  if (kind == QLatin1String("QLineEdit")) return new QLineEdit(parent);
  if (kind == QLatin1String("QPushButton")) return new QPushButton(caption, parent);
  if (kind == QLatin1String("QToolButton")) return new QToolButton(parent);
  if (kind == QLatin1String("QCheckBox")) return new QCheckBox(caption, parent);
  if (kind == QLatin1String("QRadioButton")) return new QRadioButton(caption, parent);
  if (kind == QLatin1String("QGroupBox")) return new QGroupBox(caption, parent);
  if (kind == QLatin1String("QSpinBox")) return new QSpinBox(parent);
  if (kind == QLatin1String("QDoubleSpinBox")) return new QDoubleSpinBox(parent);
  if (kind == QLatin1String("QProgressBar")) return new QProgressBar(parent);
  if (kind == QLatin1String("QListWidget")) return new QListWidget(parent);
  if (kind == QLatin1String("QSlider")) return new QSlider(parent);
  if (kind == QLatin1String("QScrollBar")) return new QScrollBar(parent);
  if (kind == QLatin1String("QTextEdit")) return new QTextEdit(parent);
  if (kind == QLatin1String("QFrame")) return new QFrame(parent);
  if (kind == QLatin1String("QComboBox") || kind == QLatin1String("QComboBox:editable")) {
    auto* c = new QComboBox(parent);
    c->setEditable(kind.endsWith(QLatin1String("editable")));
    c->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    return c;
  }
  // An editor of any kind stands as Qt's own plain-text editor.
  if (kind == QLatin1String("QPlainTextEdit") || kind == QLatin1String("QAbstractScrollArea"))
    return new QPlainTextEdit(parent);
  if (kind == QLatin1String("QSizeGrip") || kind == QLatin1String("QMenuBar") ||
      kind == QLatin1String("QStatusBar"))
    return nullptr;  // these come with the main window's own bars
  return new QWidget(parent);
}

struct Window {
  QString kind;
  QString title;
  QSize size;
  std::vector<std::pair<QString, int>> widgets;
};

struct Shape {
  struct Item {
    int depth;
    bool submenu;
    bool separator;
    QString text;
    QString shortcut;
  };
  std::vector<Item> menu;
  std::vector<Window> windows;
};

bool Read(const QString& path, Shape& shape) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  QTextStream in(&f);
  while (!in.atEnd()) {
    const QStringList p = in.readLine().split(QLatin1Char('\t'));
    if (p[0] == QLatin1String("menu") && p.size() >= 5)
      shape.menu.push_back({p[1].toInt(), p[2] == QLatin1String("1"), false, p[3], p[4]});
    else if (p[0] == QLatin1String("separator") && p.size() >= 2)
      shape.menu.push_back({p[1].toInt(), false, true, {}, {}});
    else if (p[0] == QLatin1String("window") && p.size() >= 5)
      shape.windows.push_back({p[1], p[2], QSize(p[3].toInt(), p[4].toInt()), {}});
    else if (p[0] == QLatin1String("widgets") && p.size() >= 3 && !shape.windows.empty())
      shape.windows.back().widgets.emplace_back(p[1], p[2].toInt());
  }
  return !shape.windows.empty();
}

void BuildMenus(QMenuBar* bar, const std::vector<Shape::Item>& items) {
  std::vector<QMenu*> open;  // the menu at each depth
  for (const auto& it : items) {
    open.resize(static_cast<std::size_t>(it.depth));
    if (it.separator) {
      if (!open.empty()) open.back()->addSeparator();
      continue;
    }
    if (it.submenu) {
      QMenu* m = open.empty() ? bar->addMenu(it.text) : open.back()->addMenu(it.text);
      open.push_back(m);
    } else {
      QAction* a = open.empty() ? bar->addAction(it.text) : open.back()->addAction(it.text);
      if (!it.shortcut.isEmpty()) a->setShortcut(QKeySequence(it.shortcut, QKeySequence::PortableText));
    }
  }
}

// The widgets side by side in rows, as a form designer places them.
void Fill(QWidget* into, const std::vector<std::pair<QString, int>>& widgets) {
  int i = 0;
  for (const auto& [kind, n] : widgets)
    for (int k = 0; k < n; ++k, ++i)
      if (QWidget* w = Make(kind, into, i)) w->setGeometry(8 + (i % 4) * 120, 8 + (i / 4) * 28, 112, 24);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Bare"));
  Shape shape;
  if (argc < 2 || !Read(QString::fromLocal8Bit(argv[1]), shape)) {
    std::fprintf(stderr, "usage: tw_bare SHAPE_FILE (as tw_census writes it)\n");
    return 2;
  }
  // The first window is the main one: menu bar, the editor as the central
  // widget, the rest of its widgets on a hidden panel as the real one keeps
  // its panels until asked.
  const Window& main = shape.windows.front();
  QMainWindow mainWindow;
  mainWindow.setWindowTitle(QStringLiteral("Bare"));
  BuildMenus(mainWindow.menuBar(), shape.menu);
  auto* editor = new QPlainTextEdit;
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(16);
  editor->setFont(font);
  mainWindow.setCentralWidget(editor);
  auto* panel = new QWidget(&mainWindow);
  panel->hide();
  // Its labels show in a status line, as the real one's do.
  auto rest = main.widgets;
  for (auto& [kind, n] : rest) {
    if (kind == QLatin1String("QAbstractScrollArea") || kind == QLatin1String("QPlainTextEdit")) n = std::max(0, n - 1);
    if (kind == QLatin1String("QLabel")) {
      for (int i = 0; i < n; ++i) mainWindow.statusBar()->addWidget(new QLabel(QStringLiteral("Item %1").arg(i)));
      n = 0;
    }
  }
  Fill(panel, rest);
  mainWindow.resize(main.size);

  std::vector<std::unique_ptr<QWidget>> windows;
  for (std::size_t i = 1; i < shape.windows.size(); ++i) {
    const Window& w = shape.windows[i];
    std::unique_ptr<QWidget> top(w.kind == QLatin1String("QDialog") ? new QDialog : new QWidget);
    top->setWindowTitle(w.title);
    top->resize(w.size);
    Fill(top.get(), w.widgets);
    windows.push_back(std::move(top));
  }
  mainWindow.show();
  return QApplication::exec();
}

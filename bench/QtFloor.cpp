// QtFloor: the floor of keystroke to screen for a Qt Widgets program on this
// display: one bare widget (title "QtFloor") that draws one glyph per key
// press and nothing else, so its time is the toolkit's path alone (event
// reader thread, key delivery, backing store, flush). It takes input
// methods, as every text-entry widget must (compose and dead keys go through
// them): the toolkit's path for typed text includes that filter.
//   tw_qtfloor
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class GlyphPerKey : public QWidget {
 public:
  GlyphPerKey() { setAttribute(Qt::WA_InputMethodEnabled); }

 protected:
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
    if (query == Qt::ImEnabled) return true;
    return QWidget::inputMethodQuery(query);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->text().isEmpty()) return;
    // The same places as the Xlib floor's: 60 columns of 8 pixels, 20 rows.
    update(QRect(8 + column_ * 8, 6 + row_ * 16, 10, 18));
    if (++column_ == 60) {
      column_ = 0;
      row_ = (row_ + 1) % 20;
    }
  }
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawText(event->rect(), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("x"));
  }

 private:
  int column_ = 0;
  int row_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  GlyphPerKey window;
  window.setWindowTitle(QStringLiteral("QtFloor"));
  window.resize(542, 429);
  window.show();
  return app.exec();
}

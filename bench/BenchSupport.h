// BenchSupport: the documents, geometry and helpers the benchmarks share, so
// our editor and its peer always get the same text, font and size.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <QSize>
#include <QString>
#include <string>
#include <vector>

namespace tw::bench {

// The editor's viewport in the main window at its start-up size (measured
// once from the real program by main()).
struct Geometry {
  QSize viewport{525, 340};  // pixels
};
Geometry& StartupGeometry();

// "Arial" 16 px, as the main window's editor has it.
QFont EditorFont();

// A plausible hand-written HTML page of exactly `bytes` bytes with CR LF line
// ends: headings, paragraphs long enough to wrap, lists and a table.
std::string HtmlDocument(std::size_t bytes);

// One line of `chars` characters without a line break, words and tags as a
// page squeezed onto one line has them.
std::string LongLine(std::size_t chars);

// A byte index in the middle of a line near the middle of the text.
std::size_t MiddleOfText(const std::string& text);

// The same position once every CR LF is one LF (what QPlainTextEdit holds).
int PositionWithoutCr(const std::string& text, std::size_t pos);
QString WithoutCr(const std::string& text);

// The 100 lines of a table snippet as the Table dialog builds one.
std::vector<std::string> TableSnippetLines();
std::string JoinCrLf(const std::vector<std::string>& lines);

// Lets every posted event through, paints included: what the event loop does
// before the user sees the result.
inline void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Counts the paint events a widget gets, so each benchmark can show it
// measured a repaint and not only an edit.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
  long paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace tw::bench

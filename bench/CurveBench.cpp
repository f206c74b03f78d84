// CurveBench: how each operation's cost grows with the document, ours
// (EditBuffer + MemoView) beside QPlainTextEdit on the same text, font,
// colours and viewport, word wrap on and off. Every benchmark is named
// <operation>/<document>/<wrap|nowrap>/<editor>, which report.py reads.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <functional>
#include <memory>

#include "BenchSupport.h"
#include "document/DocumentFile.h"
#include "commands/EditorSearch.h"
#include "editor/Clipboard.h"
#include "editor/EditBuffer.h"
#include "editor/Transfer.h"
#include "support/FakePlatform.h"
#include "ui/MemoView.h"
#include "ui/MemoViewAccessible.h"

namespace tw::bench {
namespace {

// Sizes a scroll area so its viewport is what the main window's editor has.
template <typename W>
void ShowAtEditorSize(W& w) {
  const QSize want = StartupGeometry().viewport;
  w.resize(want);
  w.show();
  Settle();
  const QSize got = w.viewport()->size();
  w.resize(w.size() + (want - got));
  Settle();
}

void Send(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// The two editors behind one interface; positions are our byte indexes.
class OurEditor {
 public:
  static constexpr const char* kName = "Tagwright";

  OurEditor(const std::string& text, bool wrap) : buffer_(text) {
    buffer_.SetLineWrap(wrap);
    view_ = std::make_unique<MemoView>(buffer_, platform_);
    view_->SetEditorFont(EditorFont());
    view_->SetTextColour(Qt::white);
    view_->SetBackgroundColour(QColor(0, 128, 0));
    ShowAtEditorSize(*view_);
    view_->setFocus();
  }
  QAbstractScrollArea* Widget() const { return view_.get(); }
  void SetCaret(std::size_t pos) { buffer_.SetCaret(static_cast<Pos>(pos)); }
  void CenterCaret() {
    QScrollBar* bar = view_->verticalScrollBar();
    const QRect caret = view_->CaretRect();
    bar->setValue(bar->value() + (caret.y() - view_->viewport()->height() / 2) / std::max(1, caret.height()));
  }
  bool Holds(const std::string& text) const { return buffer_.Text() == text; }
  // The scratch memo, the clipboard and a paste over the caret, as every
  // generator dialog delivers its lines.
  void InsertSnippet(const std::vector<std::string>& lines, const std::string&) {
    ScratchTransfer({buffer_, scratch_, clipboard_}, lines);
  }
  void Undo() { buffer_.UndoLast(); }
  // Reading, checking and normalising the file, then assigning it.
  bool Load(const QString& path) {
    LoadedDocument doc = LoadDocumentFile(path);
    buffer_.TakeText(std::move(doc.text), SupportedEncoding(doc.detected).value_or(TextEncoding::Windows1252));
    return true;
  }
  void Assign(const std::string& text) { buffer_.AssignText(text); }
  EditBuffer& Buffer() { return buffer_; }
  MemoView& View() { return *view_; }
  test::FakePlatform& Platform() { return platform_; }

 private:
  EditBuffer buffer_;
  EditBuffer scratch_;
  test::FakePlatform platform_;
  MemoryClipboard& clipboard_ = platform_.clipboard;
  std::unique_ptr<MemoView> view_;
};

// Ours with a screen reader listening: every event is taken, and what a
// reader asks at once (the caret, its line and its word) is asked.
class ListenedEditor : public OurEditor {
 public:
  static constexpr const char* kName = "Tagwright+reader";

  ListenedEditor(const std::string& text, bool wrap) : OurEditor(text, wrap) {
    MemoView* view = &View();
    view->AccessibleEvents().SetSink({[] { return true; }, [view](QAccessibleEvent*) {
                                        QAccessibleTextInterface* t =
                                            QAccessible::queryAccessibleInterface(view)->textInterface();
                                        int s = 0, e = 0;
                                        const int caret = t->cursorPosition();
                                        benchmark::DoNotOptimize(t->textAtOffset(caret, QAccessible::LineBoundary, &s, &e));
                                        benchmark::DoNotOptimize(t->textAtOffset(caret, QAccessible::WordBoundary, &s, &e));
                                      }});
  }
};

class PeerEditor {
 public:
  static constexpr const char* kName = "QPlainTextEdit";

  PeerEditor(const std::string& text, bool wrap) : text_(text) {
    edit_.setFont(EditorFont());
    QPalette pal = edit_.palette();
    pal.setColor(QPalette::Base, QColor(0, 128, 0));
    pal.setColor(QPalette::Text, Qt::white);
    edit_.setPalette(pal);
    edit_.setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    // The scroll bars ours shows, so both paint the same widgets.
    edit_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_.setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    edit_.setPlainText(WithoutCr(text));
    ShowAtEditorSize(edit_);
    edit_.setFocus();
  }
  QAbstractScrollArea* Widget() { return &edit_; }
  void SetCaret(std::size_t pos) {
    QTextCursor c(edit_.document());
    c.setPosition(PositionWithoutCr(text_, pos));
    edit_.setTextCursor(c);
    edit_.ensureCursorVisible();
  }
  void CenterCaret() { edit_.centerCursor(); }
  bool Holds(const std::string& text) const { return edit_.toPlainText() == WithoutCr(text); }
  void InsertSnippet(const std::vector<std::string>&, const std::string& joined) {
    edit_.insertPlainText(WithoutCr(joined));
  }
  void Undo() { edit_.undo(); }
  bool Load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    edit_.setPlainText(QString::fromLatin1(f.readAll()));
    return true;
  }
  void Assign(const std::string& text) { edit_.setPlainText(WithoutCr(text)); }

 private:
  std::string text_;
  QPlainTextEdit edit_;
};

struct Document {
  std::string name;
  std::string text;
  bool typingOnly = false;
};

// The page sizes up to the capacity less room for the snippet, and the worst
// cases other editors' users report: one line of 60 000 characters and one
// of a mebibyte, with the same words cut to one short line beside them,
// typed into only, as their yardstick.
const std::vector<Document>& Documents() {
  static const std::vector<Document> docs = [] {
    const std::size_t room = JoinCrLf(TableSnippetLines()).size() + 16;
    return std::vector<Document>{
        {"1K", HtmlDocument(1024)},
        {"8K", HtmlDocument(8 * 1024)},
        {"32K", HtmlDocument(32 * 1024)},
        {"64K", HtmlDocument(64 * 1024)},
        {"1M", HtmlDocument(1024 * 1024)},
        {"16M", HtmlDocument(static_cast<std::size_t>(kEditCapacity) - room)},
        {"short", LongLine(60), true},
        {"line", LongLine(60000)},
        {"line1M", LongLine(1024 * 1024)},
    };
  }();
  return docs;
}

enum class Where { Start, Middle, End };

std::size_t PositionIn(const std::string& text, Where where) {
  switch (where) {
    case Where::Start: return 0;
    case Where::Middle: return MiddleOfText(text);
    case Where::End: return text.size();
  }
  return 0;
}

// ------------------------------------------------------------ operations

// One key press and release, then the event loop until the viewport is
// repainted: key handling, the edit, the re-wrap, the view's bookkeeping and
// the paint. The Backspace that restores the text is not timed. The caret's
// line is in the middle of the viewport, so no editor has to scroll.
template <typename E>
void TypeCharacter(benchmark::State& state, const Document& doc, bool wrap, Where where) {
  E ed(doc.text, wrap);
  ed.SetCaret(PositionIn(doc.text, where));
  ed.CenterCaret();
  Settle();
  for (auto _ : state) {
    Send(ed.Widget(), Qt::Key_X, QStringLiteral("x"));
    Settle();
    state.PauseTiming();
    Send(ed.Widget(), Qt::Key_Backspace, {});
    Settle();
    state.ResumeTiming();
  }
  if (!ed.Holds(doc.text)) state.SkipWithError("the text did not come back");
}

// The 100 lines of a table in the middle of the text; undo (untimed) takes
// them out again.
template <typename E>
void TableSnippet(benchmark::State& state, const Document& doc, bool wrap) {
  E ed(doc.text, wrap);
  const auto lines = TableSnippetLines();
  const std::string joined = JoinCrLf(lines);
  const std::size_t mid = MiddleOfText(doc.text);
  ed.SetCaret(mid);
  Settle();
  for (auto _ : state) {
    ed.InsertSnippet(lines, joined);
    Settle();
    state.PauseTiming();
    ed.Undo();
    ed.SetCaret(mid);
    Settle();
    state.ResumeTiming();
  }
  if (!ed.Holds(doc.text)) state.SkipWithError("the text did not come back");
}

// A file read into the editor and its top painted.
template <typename E>
void Load(benchmark::State& state, const Document& doc, bool wrap) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/page.htm");
  const bool fromFile = true;
  if (fromFile) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) ||
        f.write(doc.text.data(), static_cast<qint64>(doc.text.size())) != static_cast<qint64>(doc.text.size())) {
      state.SkipWithError("cannot write the page");
      return;
    }
  }
  E ed("\r\n", wrap);
  for (auto _ : state) {
    if (fromFile) {
      if (!ed.Load(path)) {
        state.SkipWithError("cannot read the page");
        break;
      }
    } else {
      ed.Assign(doc.text);
    }
    Settle();
    state.PauseTiming();
    ed.Assign("\r\n");
    Settle();
    state.ResumeTiming();
  }
}

// The whole viewport painted, at the top of the text.
template <typename E>
void Repaint(benchmark::State& state, const Document& doc, bool wrap) {
  E ed(doc.text, wrap);
  Settle();
  for (auto _ : state) ed.Widget()->viewport()->repaint();
}

// The scroll bar's arrow or page area clicked, alternately down and up from
// the middle of the text, and the event loop until the viewport shows it.
template <typename E>
void Scroll(benchmark::State& state, const Document& doc, bool wrap, bool page) {
  E ed(doc.text, wrap);
  QScrollBar* bar = ed.Widget()->verticalScrollBar();
  if (bar->maximum() == bar->minimum()) {
    state.SkipWithError("the whole text is in view");
    for (auto _ : state) {}
    return;
  }
  bar->setValue((bar->minimum() + bar->maximum()) / 2);
  Settle();
  const auto down = page ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderSingleStepAdd;
  const auto up = page ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderSingleStepSub;
  bool goDown = true;
  for (auto _ : state) {
    bar->triggerAction(goDown ? down : up);
    Settle();
    goDown = !goDown;
  }
}

// Ctrl+End from the top: the caret to the end and the view with it.
template <typename E>
void CtrlEnd(benchmark::State& state, const Document& doc, bool wrap) {
  E ed(doc.text, wrap);
  ed.SetCaret(0);
  Settle();
  for (auto _ : state) {
    Send(ed.Widget(), Qt::Key_End, {}, Qt::ControlModifier);
    Settle();
    state.PauseTiming();
    Send(ed.Widget(), Qt::Key_Home, {}, Qt::ControlModifier);
    Settle();
    state.ResumeTiming();
  }
}

// ------------------------------------------ 16 MiB, wrapped: what shows

// Each of these times one operation on a 16 MiB page with wrap on until its
// result is painted (the posted paint sent), but not the idle layout of the
// rest, which runs untimed between the iterations as it runs between
// events in the program.
void UntilPainted() { QCoreApplication::sendPostedEvents(); }

const std::string& BigPage() { return Documents()[5].text; }

void BigOpen(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/page.htm");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(BigPage().data(), static_cast<qint64>(BigPage().size())) !=
                                           static_cast<qint64>(BigPage().size())) {
    state.SkipWithError("cannot write the page");
    return;
  }
  f.close();
  OurEditor ed("\r\n", true);
  for (auto _ : state) {
    ed.Load(path);
    UntilPainted();
    state.PauseTiming();
    ed.Assign("\r\n");
    Settle();
    state.ResumeTiming();
  }
}

void BigEncoding(benchmark::State& state) {
  OurEditor ed(BigPage(), true);
  Settle();
  bool utf8 = true;
  for (auto _ : state) {
    if (!ed.Buffer().SetEncoding(utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252))
      state.SkipWithError("not UTF-8");
    UntilPainted();
    state.PauseTiming();
    utf8 = !utf8;
    Settle();
    state.ResumeTiming();
  }
}

void BigWidth(benchmark::State& state) {
  OurEditor ed(BigPage(), true);
  Settle();
  QWidget& w = ed.View();
  const QSize wide = w.size(), narrow = w.size() - QSize(37, 0);
  bool toNarrow = true;
  for (auto _ : state) {
    w.resize(toNarrow ? narrow : wide);
    UntilPainted();
    state.PauseTiming();
    toNarrow = !toNarrow;
    Settle();
    state.ResumeTiming();
  }
}

void BigUndoReplaceAll(benchmark::State& state) {
  OurEditor ed(BigPage(), true);
  EditorSearch search(ed.Buffer(), ed.Platform());
  search.ReplaceAll({QStringLiteral("<TABLE BORDER=1>"), false, false}, QStringLiteral("<table border=0>"));
  Settle();
  for (auto _ : state) {
    ed.Undo();  // undo, redo, undo, ...
    UntilPainted();
    state.PauseTiming();
    Settle();
    state.ResumeTiming();
  }
}

void BigParagraphTyping(benchmark::State& state) {
  static const std::string paragraph = LongLine(static_cast<std::size_t>(kEditCapacity) - 16);
  OurEditor ed(paragraph, true);
  ed.SetCaret(0);
  Settle();
  for (auto _ : state) {
    Send(ed.Widget(), Qt::Key_X, QStringLiteral("x"));
    UntilPainted();
    state.PauseTiming();
    Send(ed.Widget(), Qt::Key_Backspace, {});
    Settle();
    state.ResumeTiming();
  }
  if (!ed.Holds(paragraph)) state.SkipWithError("the text did not come back");
}

// ------------------------------------------------------------ registration

using Operation = std::function<void(benchmark::State&, const Document&, bool)>;

template <typename E>
std::vector<std::pair<const char*, Operation>> Operations() {
  return {
      {"TypeAtStart", [](auto& s, auto& d, bool w) { TypeCharacter<E>(s, d, w, Where::Start); }},
      {"TypeInMiddle", [](auto& s, auto& d, bool w) { TypeCharacter<E>(s, d, w, Where::Middle); }},
      {"TypeAtEnd", [](auto& s, auto& d, bool w) { TypeCharacter<E>(s, d, w, Where::End); }},
      {"TableSnippet", [](auto& s, auto& d, bool w) { TableSnippet<E>(s, d, w); }},
      {"Load", [](auto& s, auto& d, bool w) { Load<E>(s, d, w); }},
      {"CtrlEnd", [](auto& s, auto& d, bool w) { CtrlEnd<E>(s, d, w); }},
      {"Repaint", [](auto& s, auto& d, bool w) { Repaint<E>(s, d, w); }},
      {"ScrollLine", [](auto& s, auto& d, bool w) { Scroll<E>(s, d, w, false); }},
      {"ScrollPage", [](auto& s, auto& d, bool w) { Scroll<E>(s, d, w, true); }},
  };
}

}  // namespace

void RegisterCurveBenchmarks() {
  const auto ours = Operations<OurEditor>();
  const auto peer = Operations<PeerEditor>();
  // Typing only: what a screen reader adds to each key.
  auto listened = Operations<ListenedEditor>();
  listened.resize(3);
  // Each pair side by side, so a drift of the machine touches both alike.
  for (std::size_t i = 0; i < ours.size(); ++i) {
    for (const Document& doc : Documents())
      for (bool wrap : {true, false}) {
        if (doc.typingOnly && std::string_view(ours[i].first).substr(0, 4) != "Type") continue;
        const std::string tail = std::string("/") + doc.name + "/" + (wrap ? "wrap" : "nowrap") + "/";
        auto add = [&](const char* who, const Operation& run) {
          benchmark::RegisterBenchmark((ours[i].first + tail + who).c_str(),
                                       [run, &doc, wrap](benchmark::State& s) { run(s, doc, wrap); })
              ->UseRealTime()
              ->Unit(benchmark::kMicrosecond);
        };
        add(OurEditor::kName, ours[i].second);
        add(PeerEditor::kName, peer[i].second);
        if (i < listened.size()) add(ListenedEditor::kName, listened[i].second);
      }
  }
  const struct {
    const char* name;
    void (*run)(benchmark::State&);
  } big[] = {
      {"BigOpen/16M/wrap/Tagwright", BigOpen},
      {"BigEncoding/16M/wrap/Tagwright", BigEncoding},
      {"BigWidth/16M/wrap/Tagwright", BigWidth},
      {"BigUndoReplaceAll/16M/wrap/Tagwright", BigUndoReplaceAll},
      {"BigParagraphTyping/16M/wrap/Tagwright", BigParagraphTyping},
  };
  for (const auto& b : big) benchmark::RegisterBenchmark(b.name, b.run)->UseRealTime()->Unit(benchmark::kMicrosecond);
  benchmark::AddCustomContext("documents", [] {
    std::string s;
    for (const Document& d : Documents()) s += d.name + " = " + std::to_string(d.text.size()) + " bytes; ";
    return s + "line = one line of that many characters, no line break";
  }());
}

}  // namespace tw::bench

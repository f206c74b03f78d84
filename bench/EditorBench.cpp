// EditorBench: our editor (EditBuffer + MemoView) and QPlainTextEdit side by
// side on the same page, font and viewport: typing, a snippet, loading a
// file and painting. Each pair is named <what>/Tagwright and <what>/QPlainTextEdit.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <memory>

#include "BenchSupport.h"
#include "document/DocumentFile.h"
#include "editor/Clipboard.h"
#include "editor/EditBuffer.h"
#include "editor/Transfer.h"
#include "ui/MemoView.h"

namespace tw::bench {
namespace {

constexpr std::size_t kPageBytes = 32000;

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

// Our editor as the main window has it: wrap on, Arial 16 px, white on green.
struct OurEditor {
  explicit OurEditor(const std::string& text) : buffer(text) {
    buffer.SetLineWrap(true);
    view = std::make_unique<MemoView>(buffer, clipboard);
    view->SetEditorFont(EditorFont());
    view->SetTextColour(Qt::white);
    view->SetBackgroundColour(QColor(0, 128, 0));
    ShowAtEditorSize(*view);
    counter = std::make_unique<PaintCounter>(view->viewport());
  }
  EditBuffer buffer;
  MemoryClipboard clipboard;
  std::unique_ptr<MemoView> view;
  std::unique_ptr<PaintCounter> counter;
};

// The peer with the same font, colours, wrap and viewport.
struct PeerEditor {
  explicit PeerEditor(const std::string& text) {
    edit.setFont(EditorFont());
    QPalette pal = edit.palette();
    pal.setColor(QPalette::Base, QColor(0, 128, 0));
    pal.setColor(QPalette::Text, Qt::white);
    edit.setPalette(pal);
    edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit.setPlainText(WithoutCr(text));
    ShowAtEditorSize(edit);
    counter = std::make_unique<PaintCounter>(edit.viewport());
  }
  void SetCursor(int pos) {
    QTextCursor c(edit.document());
    c.setPosition(pos);
    edit.setTextCursor(c);
    edit.ensureCursorVisible();
  }
  QPlainTextEdit edit;
  std::unique_ptr<PaintCounter> counter;
};

void Send(QWidget* w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

void ReportPaints(benchmark::State& state, const PaintCounter& c, long before) {
  state.counters["paints"] =
      benchmark::Counter(static_cast<double>(c.paints - before), benchmark::Counter::kAvgIterations);
}

// ------------------------------------------------ one typed character

// A key press and release delivered to the widget, then the event loop runs
// until the viewport is repainted: key handling, the edit, the re-wrap, what
// the view recomputes and the paint. The Backspace that restores the page is
// not timed.
void TypeCharacterOurs(benchmark::State& state) {
  const std::string page = HtmlDocument(kPageBytes);
  OurEditor ed(page);
  const Pos mid = static_cast<Pos>(MiddleOfText(page));
  ed.buffer.SetCaret(mid);
  Settle();
  const long before = ed.counter->paints;
  for (auto _ : state) {
    Send(ed.view.get(), Qt::Key_X, QStringLiteral("x"));
    Settle();
    state.PauseTiming();
    Send(ed.view.get(), Qt::Key_Backspace, {});
    Settle();
    state.ResumeTiming();
  }
  if (ed.buffer.Text() != page) state.SkipWithError("the page did not come back");
  // Half the paints are the untimed Backspace's.
  ReportPaints(state, *ed.counter, before);
}

void TypeCharacterPeer(benchmark::State& state) {
  const std::string page = HtmlDocument(kPageBytes);
  PeerEditor ed(page);
  ed.SetCursor(PositionWithoutCr(page, MiddleOfText(page)));
  Settle();
  const long before = ed.counter->paints;
  for (auto _ : state) {
    Send(&ed.edit, Qt::Key_X, QStringLiteral("x"));
    Settle();
    state.PauseTiming();
    Send(&ed.edit, Qt::Key_Backspace, {});
    Settle();
    state.ResumeTiming();
  }
  if (ed.edit.document()->characterCount() != WithoutCr(page).size() + 1)
    state.SkipWithError("the page did not come back");
  ReportPaints(state, *ed.counter, before);
}

// ------------------------------------------------ a 100-line table snippet

// Ours: the scratch transfer (scratch memo, clipboard, paste over the
// caret) and the repaint. Peer: insertPlainText of the same text at the
// same place and its repaint. Undo, untimed, restores the page.
void TableSnippetOurs(benchmark::State& state) {
  const std::string page = HtmlDocument(kPageBytes);
  OurEditor ed(page);
  EditBuffer scratch;
  MemoryClipboard clipboard;
  const auto lines = TableSnippetLines();
  const Pos mid = static_cast<Pos>(MiddleOfText(page));
  ed.buffer.SetCaret(mid);
  Settle();
  for (auto _ : state) {
    ScratchTransfer({ed.buffer, scratch, clipboard}, lines);
    Settle();
    state.PauseTiming();
    ed.buffer.UndoLast();
    ed.buffer.SetCaret(mid);
    Settle();
    state.ResumeTiming();
  }
  if (ed.buffer.Text() != page) state.SkipWithError("the page did not come back");
}

void TableSnippetPeer(benchmark::State& state) {
  const std::string page = HtmlDocument(kPageBytes);
  PeerEditor ed(page);
  const QString snippet = WithoutCr(JoinCrLf(TableSnippetLines()));
  const int mid = PositionWithoutCr(page, MiddleOfText(page));
  ed.SetCursor(mid);
  Settle();
  for (auto _ : state) {
    ed.edit.insertPlainText(snippet);
    Settle();
    state.PauseTiming();
    ed.edit.undo();
    ed.SetCursor(mid);
    Settle();
    state.ResumeTiming();
  }
}

// ------------------------------------------------ loading a file

// Ours: read, check and normalise the file, assign it, and the first paint
// of its top. Peer: QFile read, Latin-1 decoding, setPlainText (which makes
// the line ends paragraphs) and the same paint.
struct PageFile {
  PageFile() {
    path = dir.path() + QStringLiteral("/page.htm");
    QFile f(path);
    const std::string page = HtmlDocument(kPageBytes);
    if (!f.open(QIODevice::WriteOnly) || f.write(page.data(), static_cast<qint64>(page.size())) !=
                                             static_cast<qint64>(page.size()))
      path.clear();
  }
  QTemporaryDir dir;
  QString path;
};

void LoadFileOurs(benchmark::State& state) {
  PageFile file;
  OurEditor ed("\r\n");
  for (auto _ : state) {
    LoadedDocument doc = LoadDocumentFile(file.path);
    ed.buffer.AssignText(doc.text);
    Settle();
    state.PauseTiming();
    ed.buffer.AssignText("\r\n");
    Settle();
    state.ResumeTiming();
  }
}

void LoadFilePeer(benchmark::State& state) {
  PageFile file;
  PeerEditor ed("\r\n");
  for (auto _ : state) {
    QFile f(file.path);
    if (!f.open(QIODevice::ReadOnly)) {
      state.SkipWithError("cannot read the page");
      break;
    }
    const QByteArray raw = f.readAll();
    ed.edit.setPlainText(QString::fromLatin1(raw));
    Settle();
    state.PauseTiming();
    ed.edit.setPlainText(QStringLiteral("\n"));
    Settle();
    state.ResumeTiming();
  }
}

// ------------------------------------------------ painting the viewport

// One grab of the whole viewport at the top of the page.
void PaintViewportOurs(benchmark::State& state) {
  OurEditor ed(HtmlDocument(kPageBytes));
  for (auto _ : state) benchmark::DoNotOptimize(ed.view->viewport()->grab());
}

void PaintViewportPeer(benchmark::State& state) {
  PeerEditor ed(HtmlDocument(kPageBytes));
  for (auto _ : state) benchmark::DoNotOptimize(ed.edit.viewport()->grab());
}

// ------------------------------------------------ for our notes: the model alone

// One typed character in the middle of a 30 000-byte wrapped buffer; every
// 32 characters the typed run is undone (untimed), so the line stays about
// as long as it was.
constexpr std::size_t kNotesBytes = 30000;
constexpr int kRun = 32;

void TypeIntoBuffer(benchmark::State& state) {
  const std::string page = HtmlDocument(kNotesBytes);
  EditBuffer buffer(page);
  buffer.SetLineWrap(true);
  {
    // The advance table the view makes of the editor's font.
    OurEditor probe("");
    buffer.SetWrapMetrics(probe.buffer.Metrics());
  }
  const Pos mid = static_cast<Pos>(MiddleOfText(page));
  buffer.SetCaret(mid);
  int typed = 0;
  for (auto _ : state) {
    buffer.TypeText("x");
    if (++typed == kRun) {
      state.PauseTiming();
      buffer.UndoLast();
      buffer.SetCaret(mid);
      typed = 0;
      state.ResumeTiming();
    }
  }
}

// The same with the view attached and shown: the view's reaction to the
// edit and the repaint it asks for.
void TypeIntoBufferWithView(benchmark::State& state) {
  const std::string page = HtmlDocument(kNotesBytes);
  OurEditor ed(page);
  const Pos mid = static_cast<Pos>(MiddleOfText(page));
  ed.buffer.SetCaret(mid);
  Settle();
  int typed = 0;
  for (auto _ : state) {
    ed.buffer.TypeText("x");
    Settle();
    if (++typed == kRun) {
      state.PauseTiming();
      ed.buffer.UndoLast();
      ed.buffer.SetCaret(mid);
      Settle();
      typed = 0;
      state.ResumeTiming();
    }
  }
}

// The 100-line snippet through the scratch memo into the 30 000-byte
// wrapped buffer, no view.
void SnippetIntoBuffer(benchmark::State& state) {
  const std::string page = HtmlDocument(kNotesBytes);
  EditBuffer buffer(page);
  buffer.SetLineWrap(true);
  {
    OurEditor probe("");
    buffer.SetWrapMetrics(probe.buffer.Metrics());
  }
  EditBuffer scratch;
  MemoryClipboard clipboard;
  const auto lines = TableSnippetLines();
  const Pos mid = static_cast<Pos>(MiddleOfText(page));
  buffer.SetCaret(mid);
  for (auto _ : state) {
    ScratchTransfer({buffer, scratch, clipboard}, lines);
    state.PauseTiming();
    buffer.UndoLast();
    buffer.SetCaret(mid);
    state.ResumeTiming();
  }
}

}  // namespace

void RegisterEditorBenchmarks() {
  auto timed = [](benchmark::internal::Benchmark* b) { b->UseRealTime()->Unit(benchmark::kMicrosecond); };
  timed(benchmark::RegisterBenchmark("TypeCharacter/Tagwright", TypeCharacterOurs));
  timed(benchmark::RegisterBenchmark("TypeCharacter/QPlainTextEdit", TypeCharacterPeer));
  timed(benchmark::RegisterBenchmark("TableSnippet/Tagwright", TableSnippetOurs));
  timed(benchmark::RegisterBenchmark("TableSnippet/QPlainTextEdit", TableSnippetPeer));
  timed(benchmark::RegisterBenchmark("LoadFile/Tagwright", LoadFileOurs));
  timed(benchmark::RegisterBenchmark("LoadFile/QPlainTextEdit", LoadFilePeer));
  timed(benchmark::RegisterBenchmark("PaintViewport/Tagwright", PaintViewportOurs));
  timed(benchmark::RegisterBenchmark("PaintViewport/QPlainTextEdit", PaintViewportPeer));
  timed(benchmark::RegisterBenchmark("Notes/TypeInto30kBuffer", TypeIntoBuffer));
  timed(benchmark::RegisterBenchmark("Notes/TypeInto30kBufferWithView", TypeIntoBufferWithView));
  timed(benchmark::RegisterBenchmark("Notes/Snippet100Into30kBuffer", SnippetIntoBuffer));
}

}  // namespace tw::bench

// MarkupBench: what the syntax colours and the tag pairs cost. Typing with
// colours on beside the same typing with them off, at every size of the cost
// curves; the first screen of a 16 MiB page in colour; Go to Matching Tag
// and Select Element across a 16 MiB page. Named Markup/<operation>/<document>/
// <wrap|nowrap>/<on|off>, which report.py reads.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <memory>

#include "BenchSupport.h"
#include "commands/MarkupCommands.h"
#include "editor/EditBuffer.h"
#include "support/FakePlatform.h"
#include "ui/MarkupColouring.h"
#include "ui/MemoView.h"

namespace tw::bench {
namespace {

void Send(QWidget* w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// Our editor as the main window has it, with or without the colours.
class Editor {
 public:
  Editor(const std::string& text, bool wrap, bool colours) : buffer_(text) {
    buffer_.SetLineWrap(wrap);
    view_ = std::make_unique<MemoView>(buffer_, platform_);
    view_->SetEditorFont(EditorFont());
    view_->SetTextColour(Qt::white);
    view_->SetBackgroundColour(QColor(0, 128, 0));
    if (colours) ColoursOn();
    const QSize want = StartupGeometry().viewport;
    view_->resize(want);
    view_->show();
    Settle();
    view_->resize(view_->size() + (want - view_->viewport()->size()));
    Settle();
    view_->setFocus();
  }
  void ColoursOn() {
    view_->SetColouring(std::make_shared<MarkupColouring>(
        buffer_, [index = commands_.Index()](Pos p) { return index->MatchingTag(p); }));
  }
  MemoView& View() { return *view_; }
  EditBuffer& Buffer() { return buffer_; }
  MarkupCommands& Commands() { return commands_; }
  void CenterCaret() {
    QScrollBar* bar = view_->verticalScrollBar();
    const QRect caret = view_->CaretRect();
    bar->setValue(bar->value() + (caret.y() - view_->viewport()->height() / 2) / std::max(1, caret.height()));
  }

 private:
  EditBuffer buffer_;
  test::FakePlatform platform_;
  MarkupCommands commands_{buffer_};
  std::unique_ptr<MemoView> view_;
};

struct Page {
  const char* name;
  std::string text;
};

// The sizes of the cost curves, and the long line.
const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = {
      {"1K", HtmlDocument(1024)},          {"64K", HtmlDocument(64 * 1024)},
      {"1M", HtmlDocument(1024 * 1024)},   {"16M", HtmlDocument(16 * 1024 * 1024 - 4096)},
      {"line", LongLine(60000)},
  };
  return pages;
}

// A 16 MiB page whose <html> and <body> close at its very end.
const std::string& ClosedPage() {
  static const std::string page = HtmlDocument(16 * 1024 * 1024 - 64) + "\r\n</body>\r\n</html>\r\n";
  return page;
}

enum class Where { Start, Middle, End };

// One key and the repaint it causes, as the cost curves time typing.
void Type(benchmark::State& state, const Page& page, bool wrap, bool colours, Where where) {
  Editor ed(page.text, wrap, colours);
  const std::size_t at = where == Where::Start ? 0 : where == Where::End ? page.text.size() : MiddleOfText(page.text);
  ed.Buffer().SetCaret(static_cast<Pos>(at));
  ed.CenterCaret();
  Settle();
  for (auto _ : state) {
    Send(&ed.View(), Qt::Key_X, QStringLiteral("x"));
    Settle();
    state.PauseTiming();
    Send(&ed.View(), Qt::Key_Backspace, {});
    Settle();
    state.ResumeTiming();
  }
  if (ed.Buffer().Text() != page.text) state.SkipWithError("the text did not come back");
}

// A page just loaded, shown in colour: the colours' start on it and the
// first paint.
void FirstScreen(benchmark::State& state, bool wrap, bool colours) {
  const std::string& text = Pages()[3].text;
  Editor ed("\r\n", wrap, false);
  for (auto _ : state) {
    state.PauseTiming();
    ed.View().SetColouring(nullptr);
    ed.Buffer().AssignText(text);
    Settle();
    state.ResumeTiming();
    if (colours) ed.ColoursOn();
    ed.View().viewport()->repaint();
  }
}

// The caret in <html>'s name to </html> at the page's end, just after a key
// typed in the middle; back again untimed.
void MatchingTag(benchmark::State& state, bool colours) {
  Editor ed(ClosedPage(), true, colours);
  EditBuffer& b = ed.Buffer();
  b.SetCaret(2);
  ed.Commands().GoToMatchingTag();  // the first question walks the page once
  for (auto _ : state) {
    state.PauseTiming();
    b.SetCaret(b.TextLength() / 2);
    b.TypeText("x");
    b.SetCaret(2);
    state.ResumeTiming();
    ed.Commands().GoToMatchingTag();
    state.PauseTiming();
    if (b.Caret() != b.TextLength() - 6) state.SkipWithError("not at </html>");
    b.SetCaret(b.TextLength() / 2 + 1);
    b.DeleteBackward();
    state.ResumeTiming();
  }
}

// From inside <html> (past <body ...>), the element around: the body, whose
// end tag ends the page.
void SelectElement(benchmark::State& state, bool colours) {
  Editor ed(ClosedPage(), true, colours);
  EditBuffer& b = ed.Buffer();
  const Pos inBody = static_cast<Pos>(ClosedPage().find("<body")) + 1;
  b.SetCaret(inBody);
  ed.Commands().SelectElement();
  for (auto _ : state) {
    state.PauseTiming();
    b.SetCaret(b.TextLength() / 2);
    b.TypeText("x");
    b.SetCaret(inBody);
    state.ResumeTiming();
    ed.Commands().SelectElement();
    state.PauseTiming();
    if (b.SelectionEnd() != b.TextLength() - 11) state.SkipWithError("not the body");
    b.SetCaret(b.TextLength() / 2 + 1);
    b.DeleteBackward();
    state.ResumeTiming();
  }
}

void Add(const std::string& name, std::function<void(benchmark::State&)> run) {
  benchmark::RegisterBenchmark(("Markup/" + name).c_str(), std::move(run))->UseRealTime()->Unit(benchmark::kMicrosecond);
}

}  // namespace

void RegisterMarkupBenchmarks() {
  const std::pair<const char*, Where> typing[] = {
      {"TypeAtStart", Where::Start}, {"TypeInMiddle", Where::Middle}, {"TypeAtEnd", Where::End}};
  for (const auto& [op, where] : typing)
    for (const Page& page : Pages())
      for (bool wrap : {true, false})
        for (bool on : {true, false})  // side by side, so a drift of the machine touches both alike
          Add(std::string(op) + "/" + page.name + "/" + (wrap ? "wrap" : "nowrap") + "/" + (on ? "on" : "off"),
              [&page, wrap, on, where = where](benchmark::State& s) { Type(s, page, wrap, on, where); });
  for (bool wrap : {true, false})
    for (bool on : {true, false})
      Add(std::string("FirstScreen/16M/") + (wrap ? "wrap" : "nowrap") + "/" + (on ? "on" : "off"),
          [wrap, on](benchmark::State& s) { FirstScreen(s, wrap, on); });
  for (bool on : {true, false}) {
    Add(std::string("GotoMatchingTag/16M/wrap/") + (on ? "on" : "off"), [on](benchmark::State& s) { MatchingTag(s, on); });
    Add(std::string("SelectElement/16M/wrap/") + (on ? "on" : "off"), [on](benchmark::State& s) { SelectElement(s, on); });
  }
}

}  // namespace tw::bench

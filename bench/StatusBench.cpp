// StatusBench: what keeping the status line's document areas up to date
// adds to each key: the same edit or caret move with and without the
// window's listener (the caret's line and column counted, the position and
// modified areas shown). Named StatusAreas/<operation>/<document>/<with|without>.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "editor/EditBuffer.h"
#include "statusline/CaretPosition.h"
#include "statusline/StatusLine.h"
#include "support/FakePlatform.h"

namespace tw::bench {
namespace {

constexpr Pos kSixteenMiB = Pos{16} << 20;

struct Page {
  const char* name;
  std::string text;
  TextEncoding encoding;
};

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = [] {
    std::string line;  // one UTF-8 line of 15 MiB: a column count that never stops short
    while (line.size() < (15u << 20)) line += "caf\xC3\xA9 na\xC3\xAFve ";
    return std::vector<Page>{
        {"16M", HtmlDocument(static_cast<std::size_t>(kSixteenMiB) - 64), TextEncoding::Windows1252},
        {"utf8line", line, TextEncoding::Utf8},
    };
  }();
  return pages;
}

// The editor, with the status line's listener or without it.
struct Side {
  Side(const Page& page, bool withStatus) : editor(page.text, kSixteenMiB) {
    editor.SetLineWrap(false);
    editor.AssignText(page.text, page.encoding);
    editor.SetCaret(editor.TextLength());
    if (!withStatus) return;
    status = std::make_unique<StatusLine>(platform);
    status->resize(540, 17);
    tracker = std::make_unique<CaretPositionTracker>(editor);
    listener = editor.AddListener([this](const BufferEvent& e) {
      tracker->Changed(e);
      status->SetPositionText(LineAndColumnText(tracker->Current()));
      status->SetModified(editor.ModifiedFlag());
    });
  }
  test::FakePlatform platform;
  EditBuffer editor;
  std::unique_ptr<StatusLine> status;
  std::unique_ptr<CaretPositionTracker> tracker;
  Subscription listener;
};

enum class Key { Type, Backspace, Left };

void Run(benchmark::State& state, const Page& page, Key key, bool withStatus) {
  Side side(page, withStatus);
  for (auto _ : state) {
    switch (key) {
      // Typed and taken back by Undo, so the page stays its size.
      case Key::Type:
        side.editor.TypeText("x");
        side.editor.UndoLast();
        break;
      // Deleting before the last count: counted again from the checkpoint before it.
      case Key::Backspace:
        side.editor.TypeText("\xC3\xA9");
        side.editor.DeleteBackward();
        break;
      case Key::Left: {
        const Pos at = side.editor.Caret();
        side.editor.SetCaret(at > 0 ? side.editor.Content().PrevCharStart(at, page.encoding) : side.editor.TextLength());
        break;
      }
    }
  }
}

}  // namespace

void RegisterStatusBenchmarks() {
  const std::pair<const char*, Key> keys[] = {{"TypeAndUndo", Key::Type}, {"Backspace", Key::Backspace}, {"Left", Key::Left}};
  for (const auto& [op, key] : keys)
    for (const Page& page : Pages())
      for (bool with : {false, true})
        benchmark::RegisterBenchmark(
            (std::string("StatusAreas/") + op + "/" + page.name + "/" + (with ? "with" : "without")).c_str(),
            [&page, key = key, with](benchmark::State& s) { Run(s, page, key, with); })
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
}

}  // namespace tw::bench

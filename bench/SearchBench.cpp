// SearchBench: Find Next and Replace All over a 16 MiB page, ours (the
// editor's search, as the Find and Replace windows run it) beside
// QTextDocument::find on the same text. Named <operation>/16M/<editor>.
#include <benchmark/benchmark.h>

#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "BenchSupport.h"
#include "commands/EditorSearch.h"
#include "editor/EditBuffer.h"
#include "support/FakePlatform.h"

namespace tw::bench {
namespace {

constexpr Pos kSixteenMiB = Pos{16} << 20;
// Found once, at the very end: a search that reads the whole text.
const char* const kLastWord = "Zanzibar";
// Found in every table of the page, written in other case than the page has.
const char* const kTableTag = "<TABLE BORDER=1>";
const char* const kNewTableTag = "<table border=0>";

const std::string& Page() {
  static const std::string page = HtmlDocument(static_cast<std::size_t>(kSixteenMiB) - 64) + kLastWord;
  return page;
}

struct OurSide {
  OurSide() : editor(Page(), kSixteenMiB) { editor.SetLineWrap(false); }
  test::FakePlatform platform;
  EditBuffer editor;
  EditorSearch search{editor, platform};
};

struct PeerSide {
  PeerSide() { document.setPlainText(WithoutCr(Page())); }
  QTextDocument document;
};

void FindLastMatch_Ours(benchmark::State& state) {
  static OurSide side;
  for (auto _ : state) {
    side.editor.SetCaret(0);
    if (!side.search.FindNext({QString::fromLatin1(kLastWord), false, false})) state.SkipWithError("not found");
  }
}

void FindLastMatch_Peer(benchmark::State& state) {
  static PeerSide side;
  for (auto _ : state) {
    const QTextCursor found = side.document.find(QString::fromLatin1(kLastWord), 0);
    if (found.isNull()) state.SkipWithError("not found");
  }
}

void ReplaceAll_Ours(benchmark::State& state) {
  static OurSide side;
  for (auto _ : state) {
    side.search.ReplaceAll({QString::fromLatin1(kTableTag), false, false}, QString::fromLatin1(kNewTableTag));
    state.PauseTiming();
    side.editor.UndoLast();
    state.ResumeTiming();
  }
  if (side.editor.Text() != Page()) state.SkipWithError("the text did not come back");
}

// Undo of a Replace All: the one step's two texts change places.
void UndoReplaceAll_Ours(benchmark::State& state) {
  static OurSide side;
  side.search.ReplaceAll({QString::fromLatin1(kTableTag), false, false}, QString::fromLatin1(kNewTableTag));
  for (auto _ : state) side.editor.UndoLast();  // undo, redo, undo, ...
}

void ReplaceAll_Peer(benchmark::State& state) {
  static PeerSide side;
  for (auto _ : state) {
    // One edit block, so one undo takes it back, as ours does.
    QTextCursor edit(&side.document);
    edit.beginEditBlock();
    for (QTextCursor at = side.document.find(QString::fromLatin1(kTableTag), 0); !at.isNull();
         at = side.document.find(QString::fromLatin1(kTableTag), at))
      at.insertText(QString::fromLatin1(kNewTableTag));
    edit.endEditBlock();
    state.PauseTiming();
    side.document.undo();
    state.ResumeTiming();
  }
}

}  // namespace

void RegisterSearchBenchmarks() {
  const struct {
    const char* name;
    void (*run)(benchmark::State&);
  } runs[] = {
      {"FindLastMatch/16M/Tagwright", FindLastMatch_Ours},
      {"FindLastMatch/16M/QTextDocument", FindLastMatch_Peer},
      {"ReplaceAll/16M/Tagwright", ReplaceAll_Ours},
      {"ReplaceAll/16M/QTextDocument", ReplaceAll_Peer},
      {"UndoReplaceAll/16M/Tagwright", UndoReplaceAll_Ours},
  };
  for (const auto& r : runs)
    benchmark::RegisterBenchmark(r.name, r.run)->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace tw::bench

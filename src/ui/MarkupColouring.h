// MarkupColouring: the syntax colours of an EditBuffer's page, from an
// incremental MarkupScanner of its own, for a MemoView to paint.
#pragma once

#include <QColor>
#include <functional>
#include <optional>
#include <vector>

#include "editor/EditBuffer.h"
#include "editor/Subscription.h"
#include "markup/MarkupScanner.h"
#include "markup/TagPairs.h"
#include "ui/SyntaxPalette.h"
#include "ui/TextColouring.h"

namespace tw {

class MarkupColouring : public TextColouring {
 public:
  // `match` pairs the tag whose name holds a position; with it the tag
  // holding the caret and its partner are framed.
  using Matcher = std::function<std::optional<TagMatch>(Pos)>;
  explicit MarkupColouring(EditBuffer& buffer, Matcher match = {});

  void Runs(Pos from, Pos to, const QColor& ground, const QColor& text, std::vector<Run>& out) override;
  void Frames(const QColor& ground, const QColor& text, std::vector<Run>& out) override;

  MarkupScanner& Scanner() { return scanner_; }

 private:
  const SyntaxPalette& PaletteFor(const QColor& ground, const QColor& text);
  void OnEdit(const BufferEvent& e);
  // Whether the bytes before the caret read as the start of a tag's name:
  // the cheap test that spares asking the tag pairs at every other caret.
  bool MayBeInTagName(Pos caret) const;
  void UpdateFrames();

  EditBuffer& buffer_;
  MarkupScanner scanner_;     // hears each edit before this object does
  Matcher match_;
  Subscription subscription_;
  std::vector<std::pair<Pos, Pos>> frames_;  // the framed tags, from < to past >
  std::vector<Token> tokens_;  // kept between paints for their capacity
  SyntaxPalette palette_;
  QColor paletteGround_, paletteText_;
  bool paletteKnown_ = false;
};

}  // namespace tw

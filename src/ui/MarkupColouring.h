// MarkupColouring: the syntax colours of an EditBuffer's page, from an
// incremental MarkupScanner of its own, for a MemoView to paint.
#pragma once

#include <QColor>
#include <vector>

#include "editor/EditBuffer.h"
#include "editor/Subscription.h"
#include "markup/MarkupScanner.h"
#include "ui/SyntaxPalette.h"
#include "ui/TextColouring.h"

namespace tw {

class MarkupColouring : public TextColouring {
 public:
  explicit MarkupColouring(EditBuffer& buffer);

  void Runs(Pos from, Pos to, const QColor& ground, const QColor& text, std::vector<Run>& out) override;
  void Frames(const QColor& ground, const QColor& text, std::vector<Run>& out) override;

  MarkupScanner& Scanner() { return scanner_; }

 private:
  const SyntaxPalette& PaletteFor(const QColor& ground, const QColor& text);
  void OnEdit(const BufferEvent& e);

  EditBuffer& buffer_;
  MarkupScanner scanner_;     // hears each edit before this object does
  Subscription subscription_;
  std::vector<Token> tokens_;  // kept between paints for their capacity
  SyntaxPalette palette_;
  QColor paletteGround_, paletteText_;
  bool paletteKnown_ = false;
};

}  // namespace tw

// TextColouring: what a MemoView asks, once per paint, for the colours of
// the bytes it shows and the ranges it frames; the view knows nothing of
// where they come from.
#pragma once

#include <QColor>
#include <functional>
#include <vector>

#include "editor/EditBuffer.h"

namespace tw {

class TextColouring {
 public:
  struct Run {
    Pos from = 0;  // byte index
    Pos to = 0;    // past the last byte
    QColor colour;
  };
  virtual ~TextColouring() = default;

  // The runs of [from, to), in order and apart, for text on `ground` whose
  // own colour is `text`; bytes in no run keep `text`.
  virtual void Runs(Pos from, Pos to, const QColor& ground, const QColor& text, std::vector<Run>& out) = 0;
  // Byte ranges to outline, each with its colour.
  virtual void Frames(const QColor& ground, const QColor& text, std::vector<Run>& out) = 0;

  // Set by the view that shows the colours: told of bytes whose colour or
  // frame changed beyond the lines an edit touched.
  std::function<void(Pos from, Pos to)> onChanged;
};

}  // namespace tw

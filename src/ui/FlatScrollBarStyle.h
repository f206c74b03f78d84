// FlatScrollBarStyle: the editor's scroll bars in the colours of the
// program's style, painted with opaque flat fills only.
#pragma once

#include <QProxyStyle>

namespace tw {

// Fusion paints a scroll bar with gradients and translucent lines; a fill
// that tall is split over the toolkit's painting threads, and the hand-over
// costs more than the pixels. Flat opaque fills are painted at once. The
// parts stand where the base style puts them, so hit testing is the base's.
class FlatScrollBarStyle : public QProxyStyle {
  Q_OBJECT
 public:
  // Based on a fresh instance of the application's style.
  FlatScrollBarStyle();

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;
};

}  // namespace tw

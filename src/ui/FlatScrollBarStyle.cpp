// FlatScrollBarStyle: Fusion's scroll bar, part for part, with each gradient
// flattened to its middle colour and each translucent line composed over
// what lies under it beforehand.
#include "ui/FlatScrollBarStyle.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace tw {

namespace {

// `top` with its alpha laid over the opaque `under`.
QColor Over(const QColor& top, const QColor& under) {
  const double a = top.alphaF();
  return QColor::fromRgbF(static_cast<float>(top.redF() * a + under.redF() * (1 - a)),
                          static_cast<float>(top.greenF() * a + under.greenF() * (1 - a)),
                          static_cast<float>(top.blueF() * a + under.blueF() * (1 - a)));
}

// `percent` of a and the rest of b.
QColor Mixed(const QColor& a, const QColor& b, int percent = 50) {
  auto mix = [percent](int x, int y) { return (x * percent) / 100 + (y * (100 - percent)) / 100; };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// The colours Fusion derives from the palette for its buttons.
QColor ButtonColour(const QPalette& pal) {
  QColor c = pal.button().color();
  const int grey = qGray(c.rgb());
  c = c.lighter(100 + qMax(1, (180 - grey) / 6));
  c.setHsv(c.hue(), static_cast<int>(c.saturation() * 0.75), c.value());
  return c;
}

// The one-pixel frame of r (its edges included), in one colour.
void Frame(QPainter& p, const QRect& r, const QColor& c) {
  if (r.isEmpty()) return;
  p.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
}

}  // namespace

FlatScrollBarStyle::FlatScrollBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void FlatScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QPainter& p = *painter;
  // What the paint event asked for, in the bar's own coordinates: a moved
  // slider asks for a strip at each of its ends, and the parts outside
  // are not painted at all.
  QRegion wanted(bar->rect);
  if (QPaintEngine* engine = p.paintEngine(); engine && !engine->systemClip().isEmpty())
    wanted &= p.deviceTransform().inverted().map(engine->systemClip());
  auto shows = [&wanted](const QRect& r) { return wanted.intersects(r); };
  const bool horizontal = bar->orientation == Qt::Horizontal;
  const bool sunken = bar->state & State_Sunken;
  const QRect rect = bar->rect;
  const QRect subLine = subControlRect(control, bar, SC_ScrollBarSubLine, widget);
  const QRect addLine = subControlRect(control, bar, SC_ScrollBarAddLine, widget);
  const QRect slider = subControlRect(control, bar, SC_ScrollBarSlider, widget);
  const QRect groove = subControlRect(control, bar, SC_ScrollBarGroove, widget);

  const QColor button = ButtonColour(bar->palette);
  const QColor outline = bar->palette.window().color().darker(140);
  QColor alphaOutline = outline;
  alphaOutline.setAlpha(180);
  const QColor innerContrast(255, 255, 255, 30);
  const QColor start = button.lighter(118);
  const QColor plain = Mixed(button.lighter(108), button);                  // at rest
  const QColor hovered = Mixed(start.darker(102), button.lighter(102));      // under the mouse
  auto active = [bar](SubControl part) { return (bar->activeSubControls & part) != 0; };

  if (bar->subControls & SC_ScrollBarGroove) {
    const QColor grooveColour = button.darker(105);
    p.fillRect(rect, grooveColour);
    QColor subtle = alphaOutline;
    subtle.setAlpha(40);
    const QColor subtleEdge = Over(subtle, grooveColour);
    Frame(p, groove.adjusted(1, 0, 0, 0), subtleEdge);
    // The line along the editor's side, over the subtle frame where they meet.
    const QColor edge = Over(alphaOutline, horizontal ? subtleEdge : grooveColour);
    if (horizontal)
      p.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), edge);
    else
      p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), edge);
  }

  if (bar->subControls & SC_ScrollBarSlider && shows(slider.adjusted(-1, -1, 2, 2))) {
    const QColor fill = sunken && active(SC_ScrollBarSlider)                 ? Mixed(start, button, 40)
                        : bar->state & State_MouseOver && active(SC_ScrollBarSlider) ? hovered
                                                                                     : plain;
    p.fillRect(slider, fill);
    Frame(p, slider.adjusted(horizontal ? -1 : 0, horizontal ? 0 : -1, horizontal ? 1 : 2, horizontal ? 2 : 1),
          Over(alphaOutline, fill));
    Frame(p, slider.adjusted(horizontal ? 0 : 1, horizontal ? 1 : 0, 0, 0), Over(innerContrast, fill));
  }

  // The arrow buttons: their face, the line between them and the groove,
  // the inner light frame and the arrow, which is the base style's own.
  auto arrowButton = [&](SubControl part, const QRect& r, const QRect& inner, PrimitiveElement arrow) {
    const QColor face = active(part) && sunken ? button : active(part) ? hovered : plain;
    p.fillRect(r.adjusted(horizontal ? 0 : 1, horizontal ? 1 : 0, 0, 0), face);
    const QColor line = Over(alphaOutline, face);
    const bool first = part == SC_ScrollBarSubLine;
    if (horizontal)
      p.fillRect(QRect(first ? r.right() : r.left(), r.top(), 1, r.height()), line);
    else
      p.fillRect(QRect(r.left(), first ? r.bottom() : r.top(), r.width(), 1), line);
    Frame(p, inner.adjusted(0, 0, 1, 1), Over(innerContrast, face));
    QStyleOption arrowOption(*bar);
    arrowOption.rect = inner;
    QProxyStyle::drawPrimitive(arrow, &arrowOption, &p, widget);
  };
  const bool leftToRight = bar->direction == Qt::LeftToRight;
  if (bar->subControls & SC_ScrollBarSubLine && shows(subLine))
    arrowButton(SC_ScrollBarSubLine, subLine,
                subLine.adjusted(horizontal ? 0 : 1, horizontal ? 1 : 0, horizontal ? -2 : -1, horizontal ? -1 : -2),
                horizontal ? (leftToRight ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight) : PE_IndicatorArrowUp);
  if (bar->subControls & SC_ScrollBarAddLine && shows(addLine))
    arrowButton(SC_ScrollBarAddLine, addLine, addLine.adjusted(1, 1, -1, -1),
                horizontal ? (leftToRight ? PE_IndicatorArrowRight : PE_IndicatorArrowLeft) : PE_IndicatorArrowDown);
}

}  // namespace tw

// ResourceGauge: the status line's free-resources gauge (object name
// ResourceGauge), painted flat by itself.
#pragma once

#include <QColor>
#include <QProgressBar>

namespace tw {

// A bar over the ground of its window colour, filled from the left in one
// colour as far as its value goes, its percentage written in the middle in
// its own font and text colour. It draws what a style sheet of
// "border: none; background: palette(window); text-align: center" with a
// plain chunk colour draws, without the style sheet engine, which costs
// start-up more than the whole gauge.
class ResourceGauge : public QProgressBar {
  Q_OBJECT
 public:
  explicit ResourceGauge(QWidget* parent = nullptr);

  QColor FillColour() const { return fill_; }
  void SetFillColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QColor fill_;
};

}  // namespace tw

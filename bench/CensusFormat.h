// CensusFormat: the Qt classes the start-up census counts widgets by, shared
// by the census of the real program and the bare program that rebuilds it.
// The shape is text, one record a line, fields split by tabs:
//   menu <depth> <has submenu 0|1> <text> <shortcut>
//   separator <depth>
//   window <class> <title> <width> <height>   every top-level window, in creation order
//   widgets <class> <count>         the widgets of the window above
#pragma once

#include <QString>
#include <QStringList>

namespace tw::bench::census {

// Most derived first is not needed: the census walks each widget's ancestry
// and takes the first of these it meets.
inline bool IsBuildable(const QString& qtClass) {
  static const QStringList kinds = {
      "QPlainTextEdit", "QTextEdit", "QLineEdit", "QComboBox", "QPushButton", "QToolButton",
      "QCheckBox", "QRadioButton", "QGroupBox", "QSpinBox", "QDoubleSpinBox", "QLabel",
      "QProgressBar", "QListWidget", "QSlider", "QScrollBar", "QStatusBar", "QSizeGrip",
      "QMenuBar", "QAbstractScrollArea", "QFrame", "QDialog", "QMainWindow", "QWidget",
  };
  return kinds.contains(qtClass);
}

// Containers: their children are the program's own widgets and are counted;
// every other control's children are its own make-up and come with it.
inline bool HoldsOwnChildren(const QString& qtClass) {
  static const QStringList kinds = {"QWidget", "QFrame", "QGroupBox", "QStatusBar", "QDialog", "QMainWindow"};
  return kinds.contains(qtClass);
}

}  // namespace tw::bench::census

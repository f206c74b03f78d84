// Contrast: the colour choices that keep text readable: the editor's
// selection on whatever ground the user picks, and disabled texts.
#pragma once

#include <QColor>

class QApplication;

namespace tw {

// The contrast ratio of two colours, 1 to 21, as the web content guidelines
// measure it.
double ContrastRatio(const QColor& a, const QColor& b);

struct SelectionColours {
  QColor ground;  // behind selected text
  QColor text;    // of selected text
};
// Selected text reads at 4.5:1 or better, and the selection stands out from
// `ground` by 3:1 or better, whatever `ground` is.
SelectionColours SelectionColoursOn(const QColor& ground);

// Disabled texts of menus, buttons and fields at 3:1 or better against
// their ground.
void UseReadableDisabledTexts(QApplication& app);

}  // namespace tw

// ShellDialog: name, caption, size and frame of a dialog window.
#include "dialogs/Shells.h"

namespace tw {

ShellDialog::ShellDialog(const QString& objectName, const QString& caption, QSize size,
                         const FormContext& ctx, QWidget* parent, bool promptStyle)
    : DialogForm(objectName, caption, ctx, parent) {
  resize(size);
  if (promptStyle) {
    // The caret prompts: no title-bar buttons, always on top, fixed frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(size);
  }
}

}  // namespace tw

// Shells: captions and sizes of the dialogs still to be filled.
#include "dialogs/Shells.h"

namespace tw {

ShellDialog::ShellDialog(const QString& objectName, const QString& caption, QSize size,
                         const AppContext& ctx, QWidget* parent, bool promptStyle)
    : DialogForm(objectName, caption, ctx, parent) {
  resize(size);
  if (promptStyle) {
    // The caret prompts: no title-bar buttons, always on top, fixed frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setFixedSize(size);
  }
}

TForm10::TForm10(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form10"), QStringLiteral("Form Properties"), {428, 329}, ctx, parent) {}

TForm11::TForm11(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form11"), QStringLiteral("Advanced Image"), {329, 267}, ctx, parent) {}

TForm13::TForm13(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form13"), QStringLiteral("HR Options"), {224, 133}, ctx, parent) {}

TForm4::TForm4(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form4"), QStringLiteral("Symbols"), {417, 253}, ctx, parent) {}

TForm9::TForm9(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form9"), QString(), {365, 59}, ctx, parent, true) {
  move(224, 238);
}

TForm14::TForm14(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form14"), QString(), {371, 63}, ctx, parent, true) {
  move(216, 233);
}

TForm15::TForm15(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form15"), QString(), {361, 65}, ctx, parent, true) {
  move(226, 221);
}

}  // namespace tw

// TForm9, TForm14, TForm15: the position prompts.
#include "dialogs/PositionPrompts.h"

namespace tw {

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

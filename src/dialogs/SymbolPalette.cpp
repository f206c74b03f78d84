// TForm4: the symbol palette.
#include "dialogs/SymbolPalette.h"

namespace tw {

TForm4::TForm4(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form4"), QStringLiteral("Symbols"), {417, 253}, ctx, parent) {}

}  // namespace tw

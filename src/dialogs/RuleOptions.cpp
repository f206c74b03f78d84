// TForm13: the horizontal rule dialog.
#include "dialogs/RuleOptions.h"

namespace tw {

TForm13::TForm13(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form13"), QStringLiteral("HR Options"), {224, 133}, ctx, parent) {}

}  // namespace tw

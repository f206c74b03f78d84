// TForm10: the form element builder.
#include "dialogs/FormProperties.h"

namespace tw {

TForm10::TForm10(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form10"), QStringLiteral("Form Properties"), {428, 329}, ctx, parent) {}

}  // namespace tw

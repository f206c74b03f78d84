// TForm11: the advanced image dialog.
#include "dialogs/AdvancedImage.h"

namespace tw {

TForm11::TForm11(const AppContext& ctx, QWidget* parent)
    : ShellDialog(QStringLiteral("Form11"), QStringLiteral("Advanced Image"), {329, 267}, ctx, parent) {}

}  // namespace tw

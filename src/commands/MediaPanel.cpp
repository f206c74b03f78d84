// MediaPanel: the shape the three media panels share.
#include "commands/MediaPanel.h"

#include <QPushButton>

#include "ui/LowerCaseEdit.h"

namespace tw {

QStringList AlignmentItems() {
  return {QStringLiteral("Top"),      QStringLiteral("Bottom"),  QStringLiteral("Center"),
          QStringLiteral("Baseline"), QStringLiteral("Left"),    QStringLiteral("Right"),
          QStringLiteral("TextTop"),  QStringLiteral("Middle"),  QStringLiteral("AbsMiddle"),
          QStringLiteral("AbsBottom")};
}

// Only the browse filter, the new-choice flag and the closing order are kept from the shape; the
// rest is used up here while the top row is built.
MediaPanel::MediaPanel(const Shape& shape, const FormContext& ctx, QWidget* parent)
    : SnippetPanel(shape.name, shape.caption, shape.geometry, ctx, parent),
      browseFilter_(shape.browseFilter),
      startsNewChoice_(shape.startsNewChoice),
      closing_(shape.closing) {
  AddLabel(shape.sourceLabel, QStringLiteral("Source:"), 16, 24);
  sourceField_ = AddSourceEdit(shape.sourceField, shape.sourceRect);
  browseButton_ = AddBrowseButton(shape.browseButton, shape.browseRect);
  okButton_ = AddButton(shape.okButton, QStringLiteral("&OK"), shape.buttonsLeft, 16);
  cancelButton_ = AddButton(shape.cancelButton, QStringLiteral("&Cancel"), shape.buttonsLeft, 48);
  SetCancelButton(cancelButton_);
  Wire(browseButton_, [this] { ChooseSourceFile(); });
  // BuildEmbed is pure virtual in this class, so it may run only from a click, once the derived
  // panel and its own controls exist.
  Wire(okButton_, [this] { InsertEmbed(); });
  Wire(cancelButton_, [this] { HidePanel(); });
}

void MediaPanel::Open() {
  if (startsNewChoice_) {
    Context().values.LoopValue.clear();
    Context().values.AutoValue.clear();
  }
  ShowPanel(true);
}

void MediaPanel::ChooseSourceFile() { Browse(browseFilter_, sourceField_); }

void MediaPanel::InsertEmbed() {
  // The line is built before the shared values are replaced, because a panel's BuildEmbed may read
  // the old ones.
  EmbedLine built = BuildEmbed();
  Context().values = std::move(built.values);
  // ScratchTransfer comes between the two closing checks: if it throws, the second check is never
  // reached and an AfterInserting panel stays open, while the new shared values are already
  // stored.
  if (closing_ == Closing::BeforeInserting) HidePanel();
  ScratchTransfer(Context().Transfer(), {built.line});
  if (closing_ == Closing::AfterInserting) HidePanel();
}

}  // namespace tw

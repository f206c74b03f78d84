// EncodingCommands: the encoding items and the switch between encodings.
#include "app/EncodingCommands.h"

#include <QAction>
#include <QActionGroup>

#include "editor/CommandError.h"

namespace tw {

EncodingCommands::EncodingCommands(EditBuffer& editor, QAction* windows1252Item, QAction* utf8Item, QObject* owner)
    : editor_(editor), windows1252Item_(windows1252Item), utf8Item_(utf8Item) {
  auto* group = new QActionGroup(owner);
  group->setExclusive(true);
  for (QAction* item : {windows1252Item_, utf8Item_}) {
    item->setCheckable(true);
    group->addAction(item);
  }
  ShowEncoding();
  editorChanges_ = editor_.AddListener([this](const BufferEvent& e) {
    // Open, New and a switch all lay the text out afresh.
    if (e.layoutChanged) ShowEncoding();
  });
}

void EncodingCommands::ShowEncoding() {
  (editor_.Encoding() == TextEncoding::Utf8 ? utf8Item_ : windows1252Item_)->setChecked(true);
}

void EncodingCommands::ChooseEncoding(TextEncoding encoding) {
  const bool switched = editor_.SetEncoding(encoding);
  ShowEncoding();  // the item checked itself when triggered; a refusal takes that back
  if (!switched) throw CommandError("The text is not valid UTF-8");
}

}  // namespace tw

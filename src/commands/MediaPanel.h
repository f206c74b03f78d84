// MediaPanel: what the Audio, Video and Quick Time panels share: a source
// field with its browse button and the OK and Cancel buttons along the top,
// and an OK that keeps the shared values and inserts one embed line.
#pragma once

#include <QString>
#include <QStringList>

#include "commands/SnippetPanel.h"
#include "snippets/MediaLines.h"

class QPushButton;

namespace tw {

// The alignment lists of the Audio and Video panels offer these.
QStringList AlignmentItems();

class MediaPanel : public SnippetPanel {
  Q_OBJECT
 public:
  // Opens the panel as its Insert command does.
  void Open();
  // OK: builds the line, keeps the values its boxes chose, inserts the line
  // at the caret and closes the panel.
  void InsertEmbed();
  // The browse button: a file's name part goes into the source field.
  void ChooseSourceFile();

 protected:
  // When the panel closes on OK. The order is each panel's own and shows
  // only when the insertion is refused: Video is closed by then, Audio and
  // Quick Time stay open with what was entered.
  enum class Closing { BeforeInserting, AfterInserting };

  // The panel and the top row of controls, by object name and place.
  struct Shape {
    const char* name;
    QString caption;
    QRect geometry;
    const char* sourceLabel;
    const char* sourceField;
    QRect sourceRect;
    const char* browseButton;
    QRect browseRect;
    QString browseFilter;  // the open dialog's filter list
    const char* okButton;
    const char* cancelButton;
    int buttonsLeft;       // OK at the top, Cancel under it
    bool startsNewChoice;  // opening empties LoopValue and AutoValue
    Closing closing;
  };

  MediaPanel(const Shape& shape, const FormContext& ctx, QWidget* parent);

  // The line and the shared values from the panel's controls.
  virtual EmbedLine BuildEmbed() const = 0;

  LowerCaseEdit* sourceField_;
  QPushButton* browseButton_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;

 private:
  QString browseFilter_;
  bool startsNewChoice_;
  Closing closing_;
};

}  // namespace tw

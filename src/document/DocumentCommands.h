// DocumentCommands: the document's file state (whether it has a file, the
// file's name and identity, the open dialogs' remembered names) and the
// commands that change it: Open, Save, Save as, the save-changes prompt and
// starting a new page.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "document/DocumentFile.h"
#include "document/FileIdentity.h"
#include "editor/EditBuffer.h"
#include "platform/Platform.h"
#include "platform/RememberingOpenDialog.h"

namespace tw {

enum class PromptOutcome {
  Saved,      // Yes, and the text was written under the chosen name
  NotSaved,   // Yes, but the save dialog was cancelled
  Declined,   // No
  Cancelled,  // Cancel
};

class DocumentCommands {
 public:
  using CaptionHook = std::function<void(const QString&)>;  // the status line's file name
  using EnableHook = std::function<void(bool)>;             // shows HasFile() on File > Save

  DocumentCommands(EditBuffer& editor, Platform& platform, FileWriter& writer,
                   CaptionHook setStatusCaption, EnableHook setSaveEnabled);
  // Writes through the real SaveFileWriter.
  DocumentCommands(EditBuffer& editor, Platform& platform, CaptionHook setStatusCaption,
                   EnableHook setSaveEnabled);
  DocumentCommands(const DocumentCommands&) = delete;
  DocumentCommands& operator=(const DocumentCommands&) = delete;
  ~DocumentCommands();

  // File menu handlers. A failed read or write throws CommandError and changes
  // nothing of the document state; a save made in the prompt before it stays.
  void Open();
  // True when the text was written; false when the user declined or
  // cancelled, and nothing was.
  bool Save();
  bool SaveAs();
  // Loads the named file as Open does after its dialog (no prompt, no dialog).
  void OpenDocumentFile(const QString& name);

  // Puts back text kept from a program that did not end normally: a modified
  // document under its file name (empty: a new file), which Save writes
  // there. `identity` is the file as it was when that program last loaded
  // or saved it, so Save asks when another program changed it since; when
  // unknown, the file as it is now. False when the editor cannot take the
  // text; nothing changes then.
  bool RestoreUnsavedText(const std::string& text, const QString& fileName,
                          TextEncoding encoding = TextEncoding::Windows1252,
                          const std::optional<FileIdentity>& identity = std::nullopt,
                          LineEndStyle lineEnds = LineEndStyle::CrLf);

  // The line ends Save and Save as write: as the file opened had them; CR LF
  // for a new page. A switch marks the document modified.
  LineEndStyle LineEnds() const { return lineEnds_; }
  void SetLineEnds(LineEndStyle style);

  // Told the full name of each file opened or written, and the name chosen
  // in the open or save dialog, so they can be remembered between runs.
  struct RememberHooks {
    std::function<void(const QString&)> fileUsed;
    std::function<void(const QString&)> dialogChose;
  };
  void SetRememberHooks(RememberHooks hooks) { remember_ = std::move(hooks); }

  // Told when the document's text is safe on disk (Save, Save as) and when
  // it was given up for another (Open, New, a page template, each after the
  // save-changes prompt); the recovery file follows them.
  void SetRecoveryHooks(std::function<void()> saved, std::function<void()> replaced);
  // For the commands outside this class that replace the whole text.
  void TextReplaced();

  // Asks "Save Changes to file?" and, on Yes, runs the save dialog and writes.
  // Callers ask it only while the editor's modified flag is set. It changes
  // neither the flag, the Save item nor the status line.
  PromptOutcome SaveChangesPrompt();

  // The New commands: settle unsaved changes, show the dialog (which replaces
  // the text only when confirmed), then mark the document as a new file.
  void StartNewPage(const std::function<void()>& showDialog);

  // A command outside this class is about to put a page of no file in place
  // of the text (the save-changes prompt already settled): the document has
  // no file from now on and its flag is clear. The name stays, for the save
  // dialog to propose; the status line is left to the caller.
  void LeaveFile();

  // The shared open dialog with the given filter, starting at and keeping
  // OpenDialogName(); the media browse buttons use it as File > Open does.
  std::optional<QString> RunOpenDialog(const QString& filter);

  // The open dialog of Insert > Image and the background sound: no default
  // extension, and a remembered file name of its own.
  std::optional<QString> RunImageOpenDialog(const QString& filter);

  // Whether the text is a file's, which File > Save writes to. After New the
  // old name is kept, but the document has no file.
  bool HasFile() const { return hasFile_; }
  // The full name File > Save writes to, and the save dialogs' last choice.
  const QString& CurrentFileName() const { return currentFileName_; }
  // The current file as it was when last loaded or saved; kept with the
  // recovered text. Nothing when it could not be examined or there is none.
  const std::optional<FileIdentity>& CurrentIdentity() const { return currentIdentity_; }
  const QString& OpenDialogName() const { return openDialog_.LastName(); }
  void SetOpenDialogName(const QString& name) { openDialog_.SetLastName(name); }

 private:
  std::optional<QString> RunSaveDialog();
  void SetCurrentFile(const QString& name);
  void SetHasFile(bool on);
  // Before the text is written to `name`: when that is the file the document
  // came from, asks when another program changed it meanwhile or when it was
  // cut on opening. False: the user said No, and nothing may be written.
  bool MayOverwrite(const QString& name);
  bool IsCurrentFile(const QString& name) const;
  // Writes the text to `name` (throws on failure) and remembers the file as
  // it now is on disk.
  void WriteTo(const QString& name);

  EditBuffer& editor_;
  Platform& platform_;
  std::unique_ptr<FileWriter> ownWriter_;  // set when no writer was given
  FileWriter& writer_;
  CaptionHook setStatusCaption_;
  EnableHook setSaveEnabled_;
  bool hasFile_ = false;
  QString currentFileName_;  // full name File > Save writes to; empty: none yet
  std::optional<FileIdentity> currentIdentity_;
  RememberingOpenDialog openDialog_;   // File > Open and the media browse buttons
  RememberingOpenDialog imageDialog_;  // Insert > Image and the background sound
  bool currentFileCut_ = false;  // opened cut at a NUL: Save would drop the rest
  std::function<void()> savedHook_;
  std::function<void()> replacedHook_;
  LineEndStyle lineEnds_ = LineEndStyle::CrLf;
  RememberHooks remember_;
};

}  // namespace tw

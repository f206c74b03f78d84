// QtPlatform: clipboard, message boxes and common dialogs through Qt.
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

#include "ui/Cp1252.h"
#include "ui/DocumentText.h"
#include "platform/FileNames.h"
#include "ui/FileDialogFilters.h"
#include "ui/FontColourDialog.h"
#include "ui/Readings.h"

namespace tw {

std::optional<std::string> QtClipboard::Text() const {
  const QString text = QGuiApplication::clipboard()->text();
  // A clipboard that holds no text, an image say, also reads as an empty string, so both cases
  // give no value.
  if (text.isEmpty()) return std::nullopt;
  // Text is encoded first and its line ends are converted on the bytes; SetText decodes first and
  // converts the line ends last.
  return FromSystemLineEnds(EncodeDocumentText(text, Encoding()));
}

void QtClipboard::SetText(const std::string& bytes) {
  QGuiApplication::clipboard()->setText(ToSystemLineEnds(DecodeArrivingText(bytes, Encoding())));
}

void QtClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

QStringList QtNameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << parts[i] + QStringLiteral(" (") + patterns + QStringLiteral(")");
  }
  return out;
}

// The active window comes first, so a message raised from within a dialog belongs to that dialog
// and not to the window behind it.
QWidget* QtPlatform::Parent() const {
  if (QWidget* w = QApplication::activeWindow()) return w;
  return fallback_.data();
}

MsgButton QtPlatform::ShowMessage(const MessageSpec& request) {
  QMessageBox box(Parent());
  box.setWindowTitle(request.caption);
  box.setText(request.text);
  // Without this Qt guesses the format, and a text containing something like "<b>" could be shown
  // as markup.
  box.setTextFormat(Qt::PlainText);
  switch (request.icon) {
    case MsgIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
  }
  // Qt reports the button clicked as a pointer, so each one is remembered with its meaning.
  std::vector<std::pair<QPushButton*, MsgButton>> buttons;
  for (MsgButton b : request.buttons) {
    // One role for all, so the buttons stand in the order given whatever the
    // desktop's own convention for yes/no/cancel.
    QString caption;
    switch (b) {
      case MsgButton::Yes: caption = QStringLiteral("&Yes"); break;
      case MsgButton::No: caption = QStringLiteral("&No"); break;
      case MsgButton::Ok: caption = request.okCaption; break;
      case MsgButton::Cancel: caption = QStringLiteral("&Cancel"); break;
    }
    QPushButton* pb = box.addButton(caption, QMessageBox::ActionRole);
    buttons.emplace_back(pb, b);
    if (b == request.defaultButton) box.setDefaultButton(pb);
    if (b == request.escapeButton) box.setEscapeButton(pb);
  }
  // The result of exec() is not used: with buttons added by hand, only clickedButton() tells which
  // one it was.
  box.exec();
  for (auto& [pb, b] : buttons)
    if (box.clickedButton() == pb) return b;
  return request.escapeButton;  // closed by the title bar
}

// Gives no value when the dialog is cancelled or returns no file. Opening and saving differ only
// in the accept mode; the other settings come from the request.
std::optional<QString> QtPlatform::RunFileDialog(const FileDialogSpec& request, bool save) {
  MeantFileDialog dialog(Parent());
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Qt's option is the negative of the request's flag, hence the !.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  dialog.SetFilters(QtNameFilters(request.filter));
  dialog.SetDefaultExtension(request.defaultExtension);
  // The name is converted for display here and converted back by FileNameOfShown on return; the
  // two calls belong together.
  if (!request.initialName.isEmpty()) dialog.selectFile(ShownFileName(request.initialName));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return std::nullopt;
  return FileNameOfShown(files.front());
}

std::optional<QString> QtPlatform::OpenFileName(const FileDialogSpec& request) {
  return RunFileDialog(request, false);
}

std::optional<QString> QtPlatform::SaveFileName(const FileDialogSpec& request) {
  return RunFileDialog(request, true);
}

// Cancelling gives no value, whatever was changed in the dialog before.
std::optional<FontChoice> QtPlatform::ChooseFont(const FontChoice& initial, FontLists lists) {
  FontColourDialog dialog(initial, lists, Parent());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

std::optional<QColor> QtPlatform::ChooseColour(const QColor& initial) {
  QColor c = QColorDialog::getColor(initial, Parent(), QString(), QColorDialog::DontUseNativeDialog);
  // Qt reports a cancelled colour dialog as an invalid colour.
  if (!c.isValid()) return std::nullopt;
  return c;
}

// The tw:: is needed: inside the class the bare name finds this method, which would call itself.
// The same goes for LongTimeText below.
KeyToggles QtPlatform::ReadKeyToggles() { return tw::ReadKeyToggles(); }
int QtPlatform::FreeResourcesPercent() { return ReadFreeResourcesPercent(); }
QDateTime QtPlatform::CurrentDateTime() { return QDateTime::currentDateTime(); }
QString QtPlatform::LongTimeText(const QTime& t) { return tw::LongTimeText(t); }
void QtPlatform::Beep() { QApplication::beep(); }

// On Linux this runs the desktop's opener (xdg-open, say) on the URL.
bool QtPlatform::OpenInBrowser(const QUrl& url) { return QDesktopServices::openUrl(url); }

// Starts the same executable without arguments. The result is false if it could not be started.
bool QtPlatform::StartAnotherProgram() {
  // Detached, so each ends when its own user says, not with this one.
  return QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

}  // namespace tw

// DocumentFile: reading, line-end normalising and atomic writing of documents.
#include "document/DocumentFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "editor/CommandError.h"

namespace tw {

LoadedDocument DecodeDocumentBytes(std::string_view raw) {
  LoadedDocument doc;
  if (auto nul = raw.find('\0'); nul != std::string_view::npos) {
    raw = raw.substr(0, nul);
    doc.cutAtNul = true;
  }
  doc.text.reserve(raw.size() * 2);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\r') {
      doc.text += "\r\n";
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      doc.text += "\r\n";
    } else {
      doc.text += c;
    }
  }
  return doc;
}

LoadedDocument LoadDocumentFile(const QString& path) {
  auto cannotOpen = [&] {
    return CommandError(QStringLiteral("Cannot open file %1").arg(path).toStdString());
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw cannotOpen();
  // One byte more than the limit is enough to know the file is too long.
  QByteArray raw = file.read(kMaxDocumentFileBytes + 1);
  if (file.error() != QFileDevice::NoError) throw cannotOpen();
  if (raw.size() > kMaxDocumentFileBytes) throw CommandError("Text greater than 32K");
  return DecodeDocumentBytes(std::string_view(raw.constData(), static_cast<std::size_t>(raw.size())));
}

QString FileNamePart(const QString& path) { return QFileInfo(path).fileName(); }

namespace {

// Where the bytes must go: the final target of a symbolic link, so the link
// itself survives the rename. A dangling link names the file to create.
QString WriteTarget(const QString& path) {
  QFileInfo info(path);
  if (!info.isSymLink()) return path;
  if (QString real = info.canonicalFilePath(); !real.isEmpty()) return real;
  for (int depth = 0; depth < 64 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
  return info.isSymLink() ? path : info.filePath();
}

}  // namespace

bool SaveFileWriter::WriteWholeFile(const QString& path, std::string_view bytes) {
  QSaveFile file(WriteTarget(path));
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (WriteBytes(file, bytes) != static_cast<qint64>(bytes.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

qint64 SaveFileWriter::WriteBytes(QSaveFile& file, std::string_view bytes) {
  return file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

void SaveDocumentFile(FileWriter& writer, const QString& path, std::string_view text) {
  if (!writer.WriteWholeFile(path, text))
    throw CommandError(QStringLiteral("Cannot create file %1").arg(path).toStdString());
}

}  // namespace tw

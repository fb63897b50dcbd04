#include "app/desktop_registration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace {

constexpr const char* kMimePackageResource = ":/desktop/corvane-mime.xml";
constexpr const char* kDesktopEntryResource = ":/desktop/corvane.desktop";
constexpr const char* kIconResource = ":/res/icons/129.png";

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file unless it already holds exactly these bytes.
bool WriteIfDifferent(const QString& path, const QByteArray& bytes) {
  if (bytes.isEmpty() || (QFileInfo::exists(path) && ReadAll(path) == bytes)) return false;
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit();
}

// The installed entry runs "corvane" from the PATH; this one runs the program that
// is running now, wherever it is.
QByteArray DesktopEntryFor(const QString& executable) {
  QByteArray entry = ReadAll(kDesktopEntryResource);
  const qsizetype start = entry.indexOf("\nExec=");
  if (start < 0) return {};
  const qsizetype end = entry.indexOf('\n', start + 1);
  entry.replace(start + 1, end - start - 1, "Exec=" + DesktopExecLine(executable).toUtf8());
  return entry;
}

void RefreshCache(const QString& tool, const QString& folder) {
  const QString program = QStandardPaths::findExecutable(tool);
  if (!program.isEmpty()) QProcess::startDetached(program, {folder});
}

}  // namespace

DesktopFiles DesktopFilesUnder(const QString& dataHome) {
  return {dataHome + QStringLiteral("/mime/packages/corvane.xml"),
          dataHome + QStringLiteral("/applications/corvane.desktop"),
          dataHome + QStringLiteral("/icons/hicolor/256x256/apps/corvane.png")};
}

QString UserDataHome() {
  const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  if (QDir::isAbsolutePath(xdg)) return xdg;
  return QDir::homePath() + QStringLiteral("/.local/share");
}

QString DesktopExecLine(const QString& executable) {
  // A path with a reserved character goes in double quotes, inside which the double
  // quote, backquote, dollar and backslash take a backslash before them; then, as in
  // every string value of a desktop entry, each backslash is doubled. A % becomes %%.
  const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  QString path = executable;
  path.replace(QLatin1Char('%'), QStringLiteral("%%"));
  const bool quote = std::any_of(path.begin(), path.end(), [&](QChar c) { return reserved.contains(c); });
  if (quote) {
    QString quoted;
    for (QChar c : path) {
      if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
        quoted += QLatin1Char('\\');
      quoted += c;
    }
    path = QLatin1Char('"') + quoted + QLatin1Char('"');
  }
  path.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  path.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  return path + QStringLiteral(" %f");
}

bool WriteDesktopFiles(const QString& dataHome, const QString& executable) {
  const DesktopFiles files = DesktopFilesUnder(dataHome);
  bool changed = WriteIfDifferent(files.mimePackage, ReadAll(kMimePackageResource));
  changed |= WriteIfDifferent(files.desktopEntry, DesktopEntryFor(executable));
  changed |= WriteIfDifferent(files.icon, ReadAll(kIconResource));
  return changed;
}

void RegisterDesktopFileType() {
  const QString dataHome = UserDataHome();
  WriteDesktopFiles(dataHome, QCoreApplication::applicationFilePath());
  RefreshCache(QStringLiteral("update-mime-database"), dataHome + QStringLiteral("/mime"));
  RefreshCache(QStringLiteral("update-desktop-database"), dataHome + QStringLiteral("/applications"));
}

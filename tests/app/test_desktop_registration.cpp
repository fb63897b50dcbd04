// The registration of the saved-game type with the desktop.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "app/desktop_registration.h"
#include "qt_test_support.h"

namespace {

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

TEST(DesktopRegistration, ExecLinesQuoteAndEscapeThePath) {
  const struct {
    const char* path;
    const char* exec;
  } cases[] = {
      {"/usr/bin/corvane", "/usr/bin/corvane %f"},
      {"/opt/My Games/corvane", "\"/opt/My Games/corvane\" %f"},
      {"/opt/a$b/corvane", "\"/opt/a\\\\$b/corvane\" %f"},
      {"/opt/say \"hi\"/corvane", "\"/opt/say \\\\\"hi\\\\\"/corvane\" %f"},
      {"/opt/back\\slash/corvane", "\"/opt/back\\\\\\\\slash/corvane\" %f"},
      {"/opt/100%/corvane", "/opt/100%%/corvane %f"},
  };
  for (const auto& c : cases) EXPECT_EQ(DesktopExecLine(c.path), QString::fromUtf8(c.exec)) << c.path;
}

TEST(DesktopRegistration, WritesTheTypeAndAnEntryThatOpensFilesWithThisProgram) {
  QTemporaryDir data;
  const DesktopFiles files = DesktopFilesUnder(data.path());
  EXPECT_TRUE(WriteDesktopFiles(data.path(), "/opt/My Games/corvane"));

  const QString mime = Read(files.mimePackage);
  EXPECT_TRUE(mime.contains("<mime-type type=\"application/x-corvane1-document\">"));
  EXPECT_TRUE(mime.contains("<glob pattern=\"*.cvn\"/>"));
  EXPECT_TRUE(mime.contains("<comment>Corvane1 Document</comment>"));

  const QString entry = Read(files.desktopEntry);
  EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
  EXPECT_TRUE(entry.contains("\nExec=\"/opt/My Games/corvane\" %f\n")) << entry.toStdString();
  EXPECT_TRUE(entry.contains("\nMimeType=application/x-corvane1-document;\n"));
  EXPECT_EQ(entry.count("\nExec="), 1);

  // At the next start nothing has changed, so nothing is written; a moved program is.
  EXPECT_FALSE(WriteDesktopFiles(data.path(), "/opt/My Games/corvane"));
  EXPECT_TRUE(WriteDesktopFiles(data.path(), "/usr/local/bin/corvane"));
  EXPECT_TRUE(Read(files.desktopEntry).contains("\nExec=/usr/local/bin/corvane %f\n"));
}

TEST(DesktopRegistration, AFolderThatCannotBeWrittenIsNoFailure) {
  QTemporaryDir data;
  QFile blocker(data.filePath("mime"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocker.close();
  WriteDesktopFiles(data.path(), "/usr/bin/corvane");
  EXPECT_TRUE(QFile::exists(DesktopFilesUnder(data.path()).desktopEntry));
}

TEST(DesktopRegistration, TheDesktopToolsAcceptTheFiles) {
  const QString updateMime = QStandardPaths::findExecutable("update-mime-database");
  const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
  if (updateMime.isEmpty() || validate.isEmpty())
    GTEST_SKIP() << "shared-mime-info or desktop-file-utils missing";
  QTemporaryDir data;
  WriteDesktopFiles(data.path(), "/opt/My Games/corvane");
  EXPECT_EQ(QProcess::execute(validate, {DesktopFilesUnder(data.path()).desktopEntry}), 0);
  ASSERT_EQ(QProcess::execute(updateMime, {data.filePath("mime")}), 0);
  EXPECT_TRUE(Read(data.filePath("mime/globs2")).contains("application/x-corvane1-document:*.cvn"));
}

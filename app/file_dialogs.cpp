#include "app/file_dialogs.h"

#include <QFileDialog>

#include "uibase/localised_texts.h"
#include "uibase/texts_pdn_fen.h"

namespace {

void SetUp(QFileDialog& dialog, bool save, const QString& title, const QString& typeName,
           const char* suffix) {
  dialog.setWindowTitle(title);
  dialog.setNameFilter(FileFilter(typeName, suffix));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save) dialog.setDefaultSuffix(QString::fromUtf8(suffix));
}

QString AskFile(QWidget* parent, bool save, void (*setUp)(QFileDialog&, bool)) {
  QFileDialog dialog(parent);
  setUp(dialog, save);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace

// Qt reads the patterns from the parentheses at the very end of the filter.
QString FileFilter(const QString& typeName, const char* suffix) {
  const QString pattern = QStringLiteral("(*.%1)").arg(QString::fromUtf8(suffix));
  const QString name = typeName.trimmed();
  return name.endsWith(pattern) ? name : name + QLatin1Char(' ') + pattern;
}

void SetUpSavedGameDialog(QFileDialog& dialog, bool save) {
  SetUp(dialog, save, Tr(save ? g_txtSaveTitle : g_txtLoadTitle, 0), Tr(g_txtFileFilter, 0),
        kSavedGameSuffix);
}

void SetUpPdnDialog(QFileDialog& dialog, bool save) {
  SetUp(dialog, save, Tr(g_txtPdnFen, save ? kTxtSavePdnTitle : kTxtOpenPdnTitle),
        Tr(g_txtPdnFen, kTxtPdnFileType), kPdnSuffix);
}

QString AskFileToLoad(QWidget* parent) { return AskFile(parent, false, SetUpSavedGameDialog); }
QString AskFileToSave(QWidget* parent) { return AskFile(parent, true, SetUpSavedGameDialog); }
QString AskPdnFileToOpen(QWidget* parent) { return AskFile(parent, false, SetUpPdnDialog); }
QString AskPdnFileToSave(QWidget* parent) { return AskFile(parent, true, SetUpPdnDialog); }

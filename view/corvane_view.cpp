#include "view/corvane_view.h"

#include <QFile>
#include <QPainter>

#include "app/command_line.h"
#include "app/localised_texts.h"
#include "app/message_box.h"
#include "app/relabel_menus.h"
#include "game/saved_game.h"
#include "view/board_geometry.h"

namespace {

// The one message for a saved game that cannot be read; it exists only in French.
constexpr const char* kInvalidFileMessage = "Fichier Corvane invalide: démarrer Corvane.exe";

}  // namespace

CCorvane1View::CCorvane1View(QWidget* parent) : QWidget(parent) {
  FillLocalisedTexts();
  setAttribute(Qt::WA_OpaquePaintEvent);  // the repaint covers the whole view
  setMinimumSize(kSurfaceWidth / 4, kSurfaceHeight / 4);
}

CCorvane1View::~CCorvane1View() = default;

void CCorvane1View::OpenCommandLine(const QString& rawCommandLine) {
  const QString path = CommandLinePath(rawCommandLine);
  if (!path.isEmpty()) LoadGameFromPath(path);
}

void CCorvane1View::LoadGameFromPath(const QString& path) {
  SavedGame saved;
  std::string error;
  if (!ReadSavedGameFile(QFile::encodeName(path).toStdString(), saved, error)) {
    ShowMessage(isVisible() ? window() : nullptr, QString::fromUtf8(kInvalidFileMessage),
                MessageKind::Warning);
    return;
  }
  LoadSavedGame(m_game, saved);
  m_skin = saved.skin;
  DiscardSurface();
  update();
}

void CCorvane1View::ResetGame(int mode) {
  m_game.ResetGame(mode);
  DiscardSurface();
  update();
}

void CCorvane1View::DiscardSurface() { m_pMemDC.reset(); }

void CCorvane1View::paintEvent(QPaintEvent* /*event*/) {
  if (!m_pMemDC) {
    m_pMemDC = std::make_unique<QImage>(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
    RelabelMenus(g_language);
  }
  DrawSurface();
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), *m_pMemDC);
}

void CCorvane1View::DrawSurface() {
  QPainter painter(m_pMemDC.get());
  DrawPlainBoard(painter, m_game.m_board);
}

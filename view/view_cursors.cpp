#include "view/view_cursors.h"

#include <QFile>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>
#include <optional>

namespace {

// The hot spot of a cursor resource from its "id x y" line.
std::optional<QPoint> HotSpotOf(int id) {
  QFile file(QStringLiteral(":/res/cursors/hotspots.txt"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  QTextStream in(&file);
  while (!in.atEnd()) {
    int lineId = 0;
    int x = 0;
    int y = 0;
    in >> lineId >> x >> y;
    if (in.status() != QTextStream::Ok) return std::nullopt;
    if (lineId == id) return QPoint(x, y);
  }
  return std::nullopt;
}

}  // namespace

QCursor LoadCursorResource(CursorId id, Qt::CursorShape fallback) {
  const int number = static_cast<int>(id);
  const QPixmap image(QStringLiteral(":/res/cursors/%1.png").arg(number));
  const std::optional<QPoint> hotSpot = HotSpotOf(number);
  if (image.isNull() || !hotSpot) return QCursor(fallback);
  return QCursor(image, hotSpot->x(), hotSpot->y());
}

ViewCursors::ViewCursors(QWidget& view) : m_view(view) {
  m_cursors.emplace(CursorId::Arrow, LoadCursorResource(CursorId::Arrow, Qt::ArrowCursor));
  m_cursors.emplace(CursorId::Move, LoadCursorResource(CursorId::Move, Qt::SizeAllCursor));
  m_cursors.emplace(CursorId::Wait, LoadCursorResource(CursorId::Wait, Qt::WaitCursor));
}

void ViewCursors::SetCursor(CursorId cursor) {
  m_current = cursor;
  m_view.setCursor(m_cursors.at(cursor));
}

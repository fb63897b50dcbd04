#include "view/window_layer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>
#include <algorithm>

#include "game/board_geometry.h"
#include "view/frame_drawing.h"
#include "view/offscreen_image.h"

namespace {

constexpr int kTextPixelSize = 13;  // logical units, under the 15-unit line pitch
constexpr int kPenMargin = 4;       // window pixels around a drawing for its pen
const QColor kTextHalo(255, 255, 240, 190);

// The search's progress: a small bar where the end-of-game lines go, which it never
// meets, since it is wiped as soon as the move is shown.
constexpr QRectF kProgressBar(kMessageOrigin.x, kMessageOrigin.y, 160, 9);

QPen Pen(Rgb colour, int width) {
  return QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPolygonF Polyline(const std::vector<Point>& centres) {
  QPolygonF line;
  for (const Point& p : centres) line << QPointF(p.x, p.y);
  return line;
}

QRectF BoundsOf(const std::vector<std::vector<Point>>& moves) {
  QRectF bounds;
  for (const std::vector<Point>& move : moves) bounds |= Polyline(move).boundingRect();
  return bounds.adjusted(-kHintDotRadius - kHintDotPenWidth, -kHintDotRadius - kHintDotPenWidth,
                         kHintDotRadius + kHintDotPenWidth, kHintDotRadius + kHintDotPenWidth);
}

QRectF BoxRect(const Box& box) {
  return QRectF(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

// The dots on the start and landing squares and the mark on the last one, then the
// thick line over them; the thin line comes in a second pass over every move.
void PaintHintMarks(QPainter& painter, const std::vector<Point>& centres) {
  painter.setBrush(ToQColor(kHintDotColour));
  painter.setPen(Pen(kHintDotColour, kHintDotPenWidth));
  for (std::size_t i = 0; i < centres.size(); ++i) {
    const Point c = centres[i];
    if (i + 1 == centres.size()) {
      painter.setPen(Pen(kHintEndColour, kHintEndPenWidth));
      painter.drawRect(
          QRectF(c.x - kHintEndRadius, c.y - kHintEndRadius, 2 * kHintEndRadius, 2 * kHintEndRadius));
      painter.setPen(Pen(kHintDotColour, kHintDotPenWidth));
    } else {
      painter.drawEllipse(
          QRectF(c.x - kHintDotRadius, c.y - kHintDotRadius, 2 * kHintDotRadius, 2 * kHintDotRadius));
    }
  }
  painter.drawPolyline(Polyline(centres));
}

QFont TextFont(QFont font) {
  font.setPixelSize(kTextPixelSize);
  return font;
}

// Black text with a pale halo, so that it reads on the dark backgrounds as on the light.
void PaintTextLine(QPainter& painter, const QFont& widgetFont, Point topLeft, const std::string& text) {
  const QFont font = TextFont(widgetFont);
  QPainterPath path;
  path.addText(QPointF(topLeft.x, topLeft.y + QFontMetricsF(font).ascent()), font,
               QString::fromStdString(text));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.strokePath(path, QPen(kTextHalo, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.fillPath(path, Qt::black);
}

}  // namespace

QTransform BoardWindowLayer::Mapping() const {
  return QTransform::fromScale(static_cast<double>(m_widget.width()) / kLogicalWidth,
                               static_cast<double>(m_widget.height()) / kLogicalHeight);
}

QRect BoardWindowLayer::WindowRect(const QRectF& logical) const {
  return Mapping().mapRect(logical).toAlignedRect().adjusted(-kPenMargin, -kPenMargin, kPenMargin,
                                                             kPenMargin);
}

// A frame that has not changed since it was last shown keeps its stretched copy. Between
// a new game (or a take-back, or a load) and the turn step that draws the new picture there
// is no image: the window then keeps the last one instead of going black.
void BoardWindowLayer::Show() {
  const QImage now = m_image.image();
  if (!now.isNull() && now.cacheKey() != m_shown.cacheKey()) {
    m_shown = now;
    m_stretchedStale = true;
  }
  m_drawings.clear();
  m_progress.reset();
  Repaint(m_widget.rect());
}

void BoardWindowLayer::DrawRing(const Box& box, Rgb colour) { Add(Ring{box, colour}, BoxRect(box)); }

void BoardWindowLayer::DrawPointerFrame(Square square) {
  const Point corner = SquareCorner(square);
  Add(PointerFrame{square}, QRectF(corner.x - 1, corner.y - 1, 41, 41));
}

void BoardWindowLayer::DrawMoveHints(const std::vector<std::vector<Point>>& moves) {
  Add(Hints{moves}, BoundsOf(moves));
}

void BoardWindowLayer::DrawTextLine(Point topLeft, const std::string& text) {
  Add(TextLine{topLeft, text},
      QRectF(topLeft.x, topLeft.y, kLogicalWidth - topLeft.x, 2 * kMessageLineHeight));
}

std::vector<std::string> BoardWindowLayer::Wrapped(const std::string& text, double width) const {
  const QFontMetricsF metrics(TextFont(m_widget.font()));
  std::vector<std::string> lines;
  QString line;
  for (const QString& word : QString::fromStdString(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      lines.push_back(line.toStdString());
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines.push_back(line.toStdString());
  return lines;
}

void BoardWindowLayer::SetProgress(std::optional<double> share) {
  m_progress = share;
  Repaint(WindowRect(kProgressBar));
}

void BoardWindowLayer::Add(Drawing drawing, const QRectF& logicalBounds) {
  m_drawings.push_back(std::move(drawing));
  Repaint(WindowRect(logicalBounds));
}

// A repaint presents at once; the paint event it causes must not ask for a turn step.
void BoardWindowLayer::Repaint(const QRect& windowRect) {
  m_presenting = true;
  m_widget.repaint(windowRect);
  m_presenting = false;
}

void BoardWindowLayer::Paint(QPainter& painter, const QRect& region) {
  painter.setClipRect(region);
  PaintFrame(painter);
  if (m_drawings.empty() && !m_progress) return;
  painter.setTransform(Mapping());
  for (const Drawing& drawing : m_drawings) PaintDrawing(painter, drawing);
  if (m_progress) PaintProgress(painter);
}

// The whole logical surface fills the view, whatever its shape.
void BoardWindowLayer::PaintFrame(QPainter& painter) {
  if (m_shown.isNull()) {
    painter.fillRect(m_widget.rect(), Qt::black);
    return;
  }
  const qreal ratio = m_widget.devicePixelRatioF();
  const QSize pixels = m_widget.size() * ratio;
  if (m_stretchedStale || m_stretched.size() != pixels) {
    m_stretched = m_shown.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_stretched.setDevicePixelRatio(ratio);
    m_stretchedStale = false;
  }
  painter.drawImage(QPoint(0, 0), m_stretched);
}

void BoardWindowLayer::PaintDrawing(QPainter& painter, const Drawing& drawing) const {
  painter.save();
  if (const auto* ring = std::get_if<Ring>(&drawing)) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Pen(ring->colour, kLightPenWidth));
    painter.drawEllipse(BoxRect(ring->box));
  } else if (const auto* frame = std::get_if<PointerFrame>(&drawing)) {
    DrawFrame(painter, frame->square, kPointerFrame);
  } else if (const auto* hints = std::get_if<Hints>(&drawing)) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const std::vector<Point>& move : hints->moves) PaintHintMarks(painter, move);
    painter.setPen(Pen(kHintLineColour, kHintLinePenWidth));
    for (const std::vector<Point>& move : hints->moves) painter.drawPolyline(Polyline(move));
  } else if (const auto* line = std::get_if<TextLine>(&drawing)) {
    PaintTextLine(painter, m_widget.font(), line->topLeft, line->text);
  }
  painter.restore();
}

void BoardWindowLayer::PaintProgress(QPainter& painter) const {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(20, 20, 20), 1));
  painter.setBrush(QColor(250, 250, 240, 200));
  painter.drawRect(kProgressBar);
  QRectF done = kProgressBar.adjusted(1.5, 1.5, -1.5, -1.5);
  done.setWidth(done.width() * std::clamp(*m_progress, 0.0, 1.0));
  painter.fillRect(done, QColor(250, 120, 0));
  painter.restore();
}

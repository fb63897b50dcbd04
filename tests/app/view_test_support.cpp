#include "view_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QTest>
#include <QThread>

#include "qt_test_support.h"

ShownView::ShownView(QSize size) {
  m_view.resize(size);
  m_view.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_view));
  Settle();
}

void ShownView::Settle() {
  const QDeadlineTimer deadline(20000);
  do {
    QCoreApplication::processEvents();
    if (m_view.ComputerThinking()) QThread::msleep(1);
  } while ((m_view.ComputerThinking() || m_view.TurnStepQueued()) && !deadline.hasExpired());
  EXPECT_FALSE(deadline.hasExpired()) << "the view did not settle";
}

void ShownView::Click(Square s) {
  const Point p = PixelOf(s, size());
  QTest::mouseClick(&m_view, Qt::LeftButton, Qt::NoModifier, QPoint(p.x, p.y));
  Settle();
}

void ShownView::NewGame(char humanColour) {
  m_view.m_game.m_humanColour = humanColour;
  m_view.ResetGame(1);
  Settle();
}

void ShownView::Load(const QByteArray& savedGame) {
  const SavedGameFile file(savedGame);
  EXPECT_TRUE(m_view.LoadGameFromPath(file.path()));
  Settle();
}

QImage ShownView::Grab() const {
  return m_view.screen()->grabWindow(m_view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint WindowPixel(QPointF logical, QSize window) {
  return {static_cast<int>((logical.x() + 0.5) * window.width() / kLogicalWidth),
          static_cast<int>((logical.y() + 0.5) * window.height() / kLogicalHeight)};
}

QPoint UniformPoint(const QImage& image, QRect within) {
  for (int y = within.top() + 2; y <= within.bottom() - 2; ++y)
    for (int x = within.left() + 2; x <= within.right() - 2; ++x) {
      const QRgb centre = image.pixel(x, y);
      bool uniform = true;
      for (int dy = -2; dy <= 2 && uniform; ++dy)
        for (int dx = -2; dx <= 2 && uniform; ++dx) uniform = image.pixel(x + dx, y + dy) == centre;
      if (uniform) return {x, y};
    }
  return {-1, -1};
}

bool Near(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

QByteArray SavedGameBytes(const std::array<const char*, 10>& rows, const char* tail) {
  QByteArray bytes;
  for (const char* row : rows) bytes += QByteArray(row) + "\r\n";
  return bytes + tail;
}

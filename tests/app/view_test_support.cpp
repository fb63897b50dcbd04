#include "view_test_support.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QThread>

#include "qt_test_support.h"

namespace {

ViewServices Services(ViewWorld& world, ShownView::Pauses pauses) {
  ViewServices services;
  services.clock = pauses == ShownView::Pauses::Real ? nullptr : &world;
  services.sound = &world;
  return services;
}

}  // namespace

ShownView::ShownView(QSize size, Pauses pauses) : m_view(nullptr, Services(m_world, pauses)) {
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
  m_view.SetHumanColour(humanColour);
  m_view.ResetGame(1);
  Settle();
}

void ShownView::Load(const QByteArray& savedGame) {
  const SavedGameFile file(savedGame);
  EXPECT_TRUE(m_commands.savedGames().LoadGameFromPath(file.path()));
  Settle();
}

void AnswerFileDialogOf(const ExpectedFileDialog& expected, const QString& typed,
                        const std::function<void()>& then) {
  OnNextModal([=](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr) << "not a file dialog";
    EXPECT_EQ(dialog->windowTitle(), expected.title);
    EXPECT_EQ(dialog->nameFilters(), QStringList{expected.filter});
    EXPECT_EQ(dialog->acceptMode(), expected.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), expected.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->defaultSuffix(), expected.save ? expected.suffix : "");
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    // Typed as the person would: selectFile leaves the name box alone once it has the
    // focus, which the dialog gets whenever the window system activates it first.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(typed);
    QMetaObject::invokeMethod(dialog, "accept");
    if (then) then();
  });
}

bool CommandEnabled(CCmdTarget& commands, int id) {
  CCmdUI ui(id);
  commands.OnCmdMsg(id, &ui);
  return ui.enabled();
}

QImage ShownView::Grab() const {
  return m_view.screen()->grabWindow(m_view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QPoint WindowPixel(QPointF logical, QSize window) {
  return {static_cast<int>((logical.x() + 0.5) * window.width() / kLogicalWidth),
          static_cast<int>((logical.y() + 0.5) * window.height() / kLogicalHeight)};
}

QColor MeanColour(const QImage& image, QRect area) {
  double r = 0, g = 0, b = 0;
  const int count = area.width() * area.height();
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      r += c.red();
      g += c.green();
      b += c.blue();
    }
  return {static_cast<int>(r / count + 0.5), static_cast<int>(g / count + 0.5),
          static_cast<int>(b / count + 0.5)};
}

QColor MeanInWindow(const QImage& grab, QRectF logical) {
  const double sx = static_cast<double>(grab.width()) / kLogicalWidth;
  const double sy = static_cast<double>(grab.height()) / kLogicalHeight;
  const QRectF pixels(logical.x() * sx, logical.y() * sy, logical.width() * sx, logical.height() * sy);
  return MeanColour(grab, pixels.toRect());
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

int DarkPixels(const QImage& image, QRectF logical) {
  const QPoint from = WindowPixel(logical.topLeft(), image.size());
  const QPoint to = WindowPixel(logical.bottomRight(), image.size());
  int dark = 0;
  for (int y = from.y(); y <= to.y(); ++y)
    for (int x = from.x(); x <= to.x(); ++x) dark += QColor(image.pixel(x, y)).value() < 60;
  return dark;
}

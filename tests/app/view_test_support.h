#pragma once
// A view shown in a window of its own, with the commands on its game, a fake clock and
// fake sounds that record every pause and sound and move the clock by them, so that
// games play at once (or, for the tests of what happens during a pause, with the
// program's own clock). The computer's search is the real one, on its worker thread.

#include <QColor>
#include <QImage>
#include <QSize>
#include <functional>
#include <string_view>

#include "../core/flow_fakes.h"
#include "app/view_commands.h"
#include "game/board_geometry.h"
#include "view/corvane_view.h"
#include "view_test_access.h"

// The recording world as the view's clock and sound player. Each reading of the clock
// can move it on by a fixed time, which stands for the computer's thinking.
class ViewWorld : public RecordingSeams {
 public:
  std::int64_t NowMs() override {
    m_now += m_msPerRead;
    return m_now;
  }
  void Play(std::string_view name, bool wait) override {
    if (m_onSound) m_onSound(name);
    RecordingSeams::Play(name, wait);
  }
  void Sleep(int ms) override {
    if (m_onSleep) m_onSleep(ms);
    RecordingSeams::Sleep(ms);
  }

  int m_msPerRead = 0;
  // Called as a sound starts or a pause begins, while the turn step blocks.
  std::function<void(std::string_view)> m_onSound;
  std::function<void(int)> m_onSleep;
};

class ShownView {
 public:
  // The pauses on the recording world's clock, which takes no time, or on the program's
  // own, which serves the window's events while they last.
  enum class Pauses { Recorded, Real };

  explicit ShownView(QSize size = {1000, 650}, Pauses pauses = Pauses::Recorded);

  ViewSize size() const { return {m_view.width(), m_view.height()}; }
  // Handles the events waiting, the turn steps they ask for and the computer's reply,
  // until the view is idle again.
  void Settle();
  // A left click on the square's centre, then Settle.
  void Click(Square s);
  // The human's move from one square to another and the reply to it.
  void Play(Square from, Square to) {
    Click(from);
    Click(to);
  }
  // A new game in mode 1 with the human's colour, shown.
  void NewGame(char humanColour);
  // A saved game's bytes loaded, shown.
  void Load(const QByteArray& savedGame);

  // What the window holds now, read from its backing store.
  QImage Grab() const;

  ViewWorld m_world;
  CCorvane1View m_view;
  CViewCommands m_commands{m_view};
};

// How a file dialog is expected to be set up.
struct ExpectedFileDialog {
  QString title;
  QString filter;  // the one name filter
  QString suffix;  // the extension added to a name typed without one when saving
  bool save = false;
};

// Answers the next file dialog: checks how it is set up, then types the name and accepts;
// `then` runs once it is accepted (to answer a message box that may follow).
void AnswerFileDialogOf(const ExpectedFileDialog& expected, const QString& typed,
                        const std::function<void()>& then = {});

// Whether a command is enabled, by its update rule.
bool CommandEnabled(CCmdTarget& commands, int id);

// The window pixel under the centre of a logical pixel, in a window of that size.
QPoint WindowPixel(QPointF logical, QSize window);

// The mean colour of a rectangle of an image. A picture stretched with smoothing keeps
// the mean colour of every area well inside its edges.
QColor MeanColour(const QImage& image, QRect area);
// The same of a logical rectangle in a grab of a window.
QColor MeanInWindow(const QImage& grab, QRectF logical);

// Dark pixels (text) in a logical box of an image the size of the logical surface or
// of the window.
int DarkPixels(const QImage& image, QRectF logical);

// Whether two colours differ by at most `tolerance` in every channel.
bool Near(QColor a, QColor b, int tolerance);

// A saved game from its ten rows and the rest of its lines.
QByteArray SavedGameBytes(const std::array<const char*, 10>& rows, const char* tail);

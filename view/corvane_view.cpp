#include "view/corvane_view.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "game/board_geometry.h"
#include "game/record_exchange.h"
#include "game/saved_game.h"
#include "res/resources.h"
#include "uibase/localised_texts.h"
#include "uibase/toolkit_translation.h"
#include "view/sound/resource_sounds.h"

namespace {

// A search that takes longer than this shows how far it has come.
constexpr int kProgressAfterMs = 500;
constexpr int kProgressIntervalMs = 100;

EndOfGameTexts LocalisedEndTexts() {
  const auto text = [](std::size_t item) { return g_txtNetMessages.at(item)[g_language]; };
  EndOfGameTexts texts;
  texts.youWon = {text(8), text(9), text(10)};
  texts.iWon = text(3);
  texts.netYouLost = text(4);
  texts.netYouWon = text(5);
  texts.netReconnect = text(6);
  texts.netOffline = text(7);
  texts.gameOver = {g_txtGameOver[0][g_language], g_txtGameOver[1][g_language]};
  return texts;
}

Point PixelOf(const QMouseEvent& event) {
  const QPoint p = event.position().toPoint();
  return {p.x(), p.y()};
}

}  // namespace

CCorvane1View::RegisteredResources::RegisteredResources() { InitCorvaneResources(); }

CCorvane1View::CCorvane1View(QWidget* parent, ViewServices services)
    : QWidget(parent),
      m_relabelMenus(std::move(services.relabelMenus)),
      m_ownClock(services.clock ? nullptr : std::make_unique<WindowClock>(m_wait)),
      m_desktopSound(services.sound ? nullptr : std::make_unique<PulseSoundPlayer>(ResourceSounds())),
      m_clock(services.clock ? *services.clock : *m_ownClock),
      m_sound(services.sound ? WindowSoundPlayer(m_wait, *services.sound)
                             : WindowSoundPlayer(m_wait, *m_desktopSound)),
      m_memDC(m_skinImages),
      m_clientDC(*this, m_memDC, [this] { OnUpdate(); }),
      m_cursors(*this),
      m_notice(*this),
      m_flow(m_game, m_options, FlowSeams{m_clock, m_sound, m_cursors, m_memDC, m_clientDC, m_notice}) {
  FillLocalisedTexts();
  setAttribute(Qt::WA_OpaquePaintEvent);  // every paint covers the whole view
  setMouseTracking(true);                 // the pointer frames follow the pointer without a button
  setMinimumSize(kLogicalWidth / 4, kLogicalHeight / 4);
  m_cursors.SetCursor(CursorId::Arrow);
  m_progressTimer.setInterval(kProgressIntervalMs);
  connect(&m_progressTimer, &QTimer::timeout, this, [this] { ShowSearchProgress(); });
  m_flow.SetRecordListener([this] { OnRecordChanged(); });
}

CCorvane1View::~CCorvane1View() { CancelSearch(); }

void CCorvane1View::SetDifficulty(int level, char aggressivity, char defence) {
  m_game.m_level = level;
  m_game.m_aggressivity = aggressivity;
  m_game.m_defence = defence;
}

void CCorvane1View::SetHumanColour(char colour) { m_game.m_humanColour = colour; }
void CCorvane1View::SetOptions(const DisplayOptions& options) { m_options = options; }

void CCorvane1View::ResetGame(int mode) {
  CancelSearch();
  m_flow.ResetGame(mode);
  OnUpdate();
}

// The side that does not move first waits for the other's move under the hourglass.
void CCorvane1View::BeginRemoteGame(char humanColour, RemotePlayer& remote, const StandardPosition& start) {
  m_game.m_humanColour = humanColour;
  m_flow.SetRemote(&remote);
  ResetGame(2);
  if (start != StandardPosition{}) PlaceStandardPosition(m_game, start);
  m_flow.ReplaceRecord(GameRecord(start));
  // The new game has no hand-over due, whatever the game it replaces had (a computer
  // about to open it); the turn step would otherwise send a move nobody entered.
  m_game.m_opponentTurnPending = false;
  m_cursors.SetCursor(start.sideToMove == humanColour ? CursorId::Arrow : CursorId::Wait);
}

void CCorvane1View::EndRemoteGame() {
  m_flow.SetRemote(nullptr);
  m_game.m_gameMode = 1;
  m_cursors.SetCursor(CursorId::Arrow);
  OnUpdate();
}

// The turn under way is forgotten, the picture is rebuilt in the file's skin, and the
// human is to move with nothing to take back and a record that starts here.
void CCorvane1View::ReplaceGame(const SavedGame& saved) {
  CancelSearch();
  m_flow.AbandonTurn();
  m_memDC.Discard();
  LoadSavedGame(m_game, saved);
  m_skin = saved.skin;
  m_flow.ClearHistory();
  m_flow.RestartRecord();
  OnUpdate();
}

void CCorvane1View::SetUpGame(const GameRecord& record) {
  ReplaceGame(SetUpAt(record.present(), m_game, m_skin));
  m_flow.ReplaceRecord(record);
}

void CCorvane1View::TakeBack() {
  RunTurnPart([this] { m_flow.OnGoBack(); });
}

bool CCorvane1View::HasMoveToTakeBack() const { return m_flow.OnUpdateGoBack(); }

// Requests that arrive before the step has run are served by that one step.
void CCorvane1View::RequestTurnStep() {
  if (m_stepQueued.exchange(true)) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        m_stepQueued = false;
        OnDraw();
      },
      Qt::QueuedConnection);
}

// A hidden view runs no step: the exposure that shows it will. Nor does a program that
// is ending.
void CCorvane1View::OnDraw() {
  if (!isVisible() || m_wait.Ending()) return;
  if (m_inTurnStep) {  // an exposure while the step waits, or let in by a message box
    m_stepAgain = true;
    return;
  }
  if (m_search.Running()) return;  // its reply finishes the turn
  if (m_lookingBack) {
    DrawLookingBack();
    return;
  }
  RunTurnPart([this] {
    if (!m_memDC.exists()) CreateImage();
    m_memDC.DrawBoardPicture();
    m_flow.SetTexts(LocalisedEndTexts());
    m_memDC.SetSquareNumbers(m_options.m_squareNumbersOn, m_game.m_humanColour);
    m_flow.DrawPosition();
    if (m_flow.RunTurn() == GameFlow::Status::AwaitingReply && !m_wait.Ending()) StartSearch();
  });
}

void CCorvane1View::RunTurnPart(const std::function<void()>& part) {
  m_inTurnStep = true;
  part();
  m_inTurnStep = false;
  RunPostponed();
}

void CCorvane1View::RunPostponed() {
  if (std::exchange(m_stepAgain, false)) RequestTurnStep();
  for (const std::function<void()>& work : std::exchange(m_postponed, {})) work();
}

void CCorvane1View::AfterTurnPart(std::function<void()> work) {
  if (m_inTurnStep)
    m_postponed.push_back(std::move(work));
  else
    work();
}

void CCorvane1View::CreateImage() {
  m_memDC.Create();
  LoadSkin();
  if (m_relabelMenus)
    m_relabelMenus();
  else
    UseToolkitTranslation(g_language);
}

void CCorvane1View::StartSearch() {
  m_searchTime.start();
  m_searchShare = {};
  m_progressTimer.start();
  m_search.Start(m_flow.PendingReply(), [this](ComputerReply reply) { OnReply(std::move(reply)); });
}

// The computer's move is played from here: paced, animated, then the end check.
void CCorvane1View::OnReply(ComputerReply reply) {
  m_progressTimer.stop();
  m_clientDC.SetProgress(std::nullopt);
  RunTurnPart([&] { m_flow.ResumeTurn(std::move(reply)); });
}

void CCorvane1View::ShowSearchProgress() {
  if (!m_search.Running()) {
    m_progressTimer.stop();
    return;
  }
  const std::int64_t elapsed = m_searchTime.elapsed();
  const double share = m_searchShare.At(m_search.Progress(), elapsed);
  if (elapsed >= kProgressAfterMs) m_clientDC.SetProgress(share);
}

void CCorvane1View::CancelSearch() {
  m_search.Cancel();
  m_progressTimer.stop();
}

// An exposure that is not the view's own showing runs the turn step, as every repaint of
// the game does (the legal moves are listed again each time). The view's own showings do
// not, or each step would ask for the next.
void CCorvane1View::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  m_clientDC.Paint(painter, event->rect());
  if (!m_clientDC.Presenting()) RequestTurnStep();
}

void CCorvane1View::resizeEvent(QResizeEvent* /*event*/) { RequestTurnStep(); }

// While looking back the board takes no input: a click brings the present back and is
// spent on that, its release included.
void CCorvane1View::mouseMoveEvent(QMouseEvent* event) {
  if (!m_lookingBack) m_flow.OnMouseMove(PixelOf(*event), {width(), height()});
}

void CCorvane1View::mousePressEvent(QMouseEvent* event) {
  m_pressReturned = m_lookingBack.has_value();
  if (m_pressReturned)
    ReturnToPresent();
  else if (event->button() == Qt::LeftButton)
    m_flow.OnLButtonDown(PixelOf(*event), {width(), height()});
  else if (event->button() == Qt::RightButton)
    m_flow.OnRButtonDown();
}

void CCorvane1View::mouseReleaseEvent(QMouseEvent* event) {
  if (std::exchange(m_pressReturned, false)) return;
  if (event->button() == Qt::RightButton) m_flow.OnRButtonUp();
}

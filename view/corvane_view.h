#pragma once
// The view: the one window of the game. It owns the game (position, side to move, level
// and style, mode), the display options and the skin, takes the mouse, and draws the
// board on a logical surface of 800 x 520 units stretched to the window. The game's flow
// is GameFlow's; the view gives it a clock, sounds, cursors, the off-screen image and the
// window, and runs its turn step. The menu commands that change the game are the
// application's and the internet game's; they go through the operations below.
//
// The turn step (OnDraw) runs from the event loop, never inside the paint event: every
// repaint request, exposure and resize asks for one, and requests that come together
// make one step. The step composes the frame in the off-screen image and shows it with a
// synchronous repaint; the paint event only presents what was last shown. The pauses and
// the sounds waited for inside a step serve the window's events (view/window_waits.h),
// and the computer's search runs on a worker thread: the window keeps repainting
// meanwhile and can be closed. While a turn is under way the flow keeps the mouse input
// for after it, the commands that would change the game are closed, and a step asked for
// runs after the one under way.

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/game_state.h"
#include "game/game_flow.h"
#include "game/search_share.h"
#include "view/message_notice.h"
#include "view/offscreen_image.h"
#include "view/reply_search.h"
#include "view/skin.h"
#include "view/view_cursors.h"
#include "view/window_layer.h"
#include "view/window_waits.h"

struct SavedGame;

// What the view is given from outside. A null clock and sound player are the real clock
// and the desktop's sound server, whose waits serve the window's events.
struct ViewServices {
  Clock* clock = nullptr;
  SoundPlayer* sound = nullptr;
  // Called each time the view makes a new off-screen image: at the first paint, and at
  // the first after a new game, a take-back or a load. The main window relabels its menus
  // in the current language there; without it only the toolkit's own texts follow it.
  std::function<void()> relabelMenus;
};

class CCorvane1View : public QWidget {
  Q_OBJECT

 public:
  explicit CCorvane1View(QWidget* parent = nullptr, ViewServices services = {});
  ~CCorvane1View() override;

  const GameState& game() const { return m_game; }
  const DisplayOptions& options() const { return m_options; }
  int skin() const { return m_skin; }
  // The time the game is paced by (the tests' own where they give one).
  Clock& clock() const { return m_clock; }

  // The settings the commands and dialogs change. They start no game and draw nothing:
  // a new level and style take effect at the computer's next search.
  void SetDifficulty(int level, char aggressivity, char defence);
  void SetHumanColour(char colour);
  void SetOptions(const DisplayOptions& options);

  // A new game in the given mode (1 against the computer, 2 over the internet).
  void ResetGame(int mode);
  // A new game in mode 2 against `remote`, the local player on `humanColour`, from
  // `start` (the opening, white to move, unless the other side asked for another).
  void BeginRemoteGame(char humanColour, RemotePlayer& remote, const StandardPosition& start = {});
  // Back to games against the computer, with the game on the board as it stands (over,
  // or loaded meanwhile): the remote player is forgotten.
  void EndRemoteGame();
  // A saved game in place of the game in progress, in the file's skin.
  void ReplaceGame(const SavedGame& saved);
  // A game set up from a PDN game or a FEN position in place of the game in progress:
  // the person takes the side to move of the record's present position, at the level,
  // style and skin in use, and the record holds the moves that led there.
  void SetUpGame(const GameRecord& record);
  // Takes back the last move and the reply to it.
  void TakeBack();
  // Whether there is a move to take back.
  bool HasMoveToTakeBack() const;
  // Another skin, drawn at once over the position.
  void ChangeSkin(int skin);

  // Asks for the turn step; callable from any thread (the network's receiver uses it).
  // The step runs on the user-interface thread once the current event is handled.
  void RequestTurnStep();
  // The document's repaint request.
  void OnUpdate() { RequestTurnStep(); }

  // Looking back through the game (view/looking_back.cpp): the board shows, read-only,
  // the position after the record's first `ply` moves with a line that says so, until
  // the present comes back (ReturnToPresent, a click on the board, any change of the
  // record). Nothing of the game changes meanwhile, and no turn step runs. Refused while
  // the game does not wait for the person (a turn under way, the computer's move due,
  // the remote player to move): the board stays live. At the record's size: the present.
  bool LookBack(std::size_t ply);
  void ReturnToPresent();
  bool MayLookBack() const;
  // The moves shown while looking back; none at the present.
  std::optional<std::size_t> lookingBackAt() const { return m_lookingBack; }

  const GameFlow& flow() const { return m_flow; }
  // The computer's search is under way on its worker thread.
  bool ComputerThinking() const { return m_search.Running(); }
  // Puts another computation of the computer's reply in place of the search (tests).
  void SetReplyComputer(ReplySearch::Compute compute) { m_search.SetCompute(std::move(compute)); }
  // A turn step has been asked for and has not run yet.
  bool TurnStepQueued() const { return m_stepQueued; }
  // Part of a turn is being carried out: a move shown, a sound waited for.
  bool TurnPartRunning() const { return m_inTurnStep; }
  // Either of the two: the commands that would change the game are closed.
  bool TurnUnderWay() const { return ComputerThinking() || TurnPartRunning(); }
  // Runs `work` now, or after the part of a turn under way (a dropped file's loading).
  void AfterTurnPart(std::function<void()> work);

  // What the window last showed, the off-screen image as it is now, the skin's images
  // and the cursor: for looking at the board from outside.
  const QImage& shownFrame() const { return m_clientDC.shownFrame(); }
  QImage offscreenImage() const { return m_memDC.image(); }
  const CSkin& skinImages() const { return m_skinImages; }
  CursorId currentCursor() const { return m_cursors.current(); }

 signals:
  // The record has changed: a move, a take-back, a new or loaded game.
  void recordChanged();
  // Looking back has begun, moved or ended.
  void lookingBackChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // Tests set up states no command reaches (an internet game without a peer).
  friend struct ViewTestAccess;

  // The turn step: the frame composed in the off-screen image, then the turn.
  void OnDraw();
  // A new off-screen image in the current skin, and the menus in the current language.
  void CreateImage();
  void LoadSkin();
  // The current skin's background in place of everything the off-screen image holds.
  void LoadSkinBackground();
  void LoadAncientSkin(int skin);
  void StartSearch();
  void OnReply(ComputerReply reply);
  void ShowSearchProgress();
  void CancelSearch();
  // Runs part of a turn (a step, the computer's reply, a take-back): what asks for a
  // step or a replacement of the game meanwhile waits until it is done.
  void RunTurnPart(const std::function<void()>& part);
  void RunPostponed();
  void OnRecordChanged();
  // The earlier position and the line about it, in place of the turn step.
  void DrawLookingBack();

  GameState m_game;
  DisplayOptions m_options;
  int m_skin = 3;

  // The art, sounds and cursors compiled into the program, registered before the members
  // below load any of them (the program has done it already; a test may not have).
  struct RegisteredResources {
    RegisteredResources();
  } m_resources;
  std::function<void()> m_relabelMenus;
  WindowWait m_wait;
  std::unique_ptr<Clock> m_ownClock;
  std::unique_ptr<PulseSoundPlayer> m_desktopSound;
  Clock& m_clock;
  WindowSoundPlayer m_sound;
  CSkin m_skinImages;
  COffscreenImage m_memDC;
  BoardWindowLayer m_clientDC;
  ViewCursors m_cursors;
  MessageNotice m_notice;
  GameFlow m_flow;
  ReplySearch m_search;
  QTimer m_progressTimer;
  QElapsedTimer m_searchTime;
  SearchShare m_searchShare;
  std::atomic<bool> m_stepQueued{false};
  bool m_inTurnStep = false;
  bool m_stepAgain = false;
  std::vector<std::function<void()>> m_postponed;
  std::optional<std::size_t> m_lookingBack;
  bool m_pressReturned = false;  // the button down came back from looking back
};

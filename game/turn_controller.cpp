#include "game/turn_controller.h"

#include <utility>

#include "engine/square_numbers.h"
#include "game/board_geometry.h"

namespace {

// The computer's reply starts no earlier than a second after its search began, so that
// a quick answer does not land before the human has seen his own move; a search that
// took 700 ms or more is answered at once.
constexpr int kQuickSearchMs = 700;
constexpr int kReplyDelayMs = 1000;

// Marks a turn as under way for as long as the guard lives.
class RunningGuard {
 public:
  explicit RunningGuard(bool& running) : m_running(running) { m_running = true; }
  ~RunningGuard() { m_running = false; }
  RunningGuard(const RunningGuard&) = delete;
  RunningGuard& operator=(const RunningGuard&) = delete;

 private:
  bool& m_running;
};

}  // namespace

ComputerReply ComputeReply(const ReplyRequest& request, const SearchControl& control) {
  GameState position = request.position;
  const int best = SearchComputerMove(position, control);
  return {request.ticket, best, std::move(position.m_legalMoves)};
}

TurnController::Status TurnController::RunTurn() {
  if (m_awaitingReply) return Status::AwaitingReply;
  if (m_running) return Status::Done;  // a repaint let in by a message box inside the turn
  RunningGuard guard(m_running);
  const bool overAlready = m_game.m_gameOver;
  if (m_game.m_gameMode == 2 && m_remote) {
    if (std::optional<Path> move = m_remote->TakeArrivedMove()) PlayRemoteMove(*move);
  }
  if (HandOver() == Status::AwaitingReply) return Status::AwaitingReply;
  FinishTurn();
  TakeRemoteEnd();
  if (overAlready) ShowGameOver();
  return Status::Done;
}

// Remote moves are not counted in m_moveCount and are not paced.
void TurnController::PlayRemoteMove(const Path& move) {
  if (move.squares.empty()) return;
  // A selection made in the position before this move no longer holds.
  m_play.m_pieceSelected = false;
  m_play.m_targetSquares.clear();
  m_play.m_selectedMoves.assign(1, move);
  m_play.m_playIndex = 0;
  m_play.m_movingPiece = m_game.m_board.at(move.squares[0]);
  m_seams.cursor.SetCursor(CursorId::Move);
  if (m_options.m_lightMoveOn) m_animator.AnimateLightMove(move.squares[0]);
  CarryOutMove();
  m_game.m_opponentTurnPending = false;
  m_seams.cursor.SetCursor(CursorId::Arrow);
  m_game.m_sideToMove = m_game.m_humanColour;
}

// The mover is the colour of the moving piece: a remote move may come out of turn.
void TurnController::CarryOutMove() {
  const int index = m_play.m_playIndex;
  if (index < 0 || index >= static_cast<int>(m_play.m_selectedMoves.size())) return;
  const Path move = m_play.m_selectedMoves[static_cast<std::size_t>(index)];
  const char piece = m_play.m_movingPiece;
  const char mover = piece == kWhiteMan || piece == kWhiteKing ? kWhite : kBlack;
  const char human = m_game.m_humanColour;
  const StandardPosition before = StandardPositionOf(m_game.m_board, human, mover);
  m_animator.ExecuteMove();
  if (m_moveListener) m_moveListener(before, IsStandardOrientation(human) ? move : TurnedHalf(move));
}

TurnController::Status TurnController::HandOver() {
  if (!m_game.m_opponentTurnPending) {
    m_seams.window.Show();
    return Status::Done;
  }
  if (m_game.m_moveCount != 0)
    CarryOutMove();  // the human's move, entered with the mouse
  else if (m_game.m_humanColour == kBlack)
    m_seams.window.Show();  // the computer plays white and opens the game
  if (m_game.m_gameMode == 2) {
    if (m_game.m_sideToMove == m_game.m_humanColour) SendLocalMove();
    return Status::Done;
  }
  if (m_game.m_gameMode != 1) return Status::Done;
  return BeginComputerTurn();
}

// The move leaves only after its animation on the local board. The turn passes before
// the message box about a missing connection is shown: the box lets repaints in, and
// they must not find the hand-over still due and carry the move out a second time.
void TurnController::SendLocalMove() {
  const int index = m_play.m_playIndex;
  const bool valid = index >= 0 && index < static_cast<int>(m_play.m_selectedMoves.size());
  const Path move = valid ? m_play.m_selectedMoves[static_cast<std::size_t>(index)] : Path{};
  m_game.m_sideToMove = m_game.m_computerColour;
  m_game.m_opponentTurnPending = false;
  const bool sent = valid && m_remote && m_remote->SendMove(move);
  m_seams.cursor.SetCursor(CursorId::Wait);
  if (!sent) m_seams.notice.ShowMessage(m_texts.netOffline);
}

// The search is asked for only when there is a choice: a single legal move is played
// at once (no search could choose another), and with none the human has won. Either way
// the reply keeps the pace and the rings of one found by a search.
TurnController::Status TurnController::BeginComputerTurn() {
  m_seams.cursor.SetCursor(CursorId::Wait);
  m_game.m_sideToMove = m_game.m_computerColour;
  m_game.m_searchSign = SearchSignFor(m_game.m_humanColour, m_game.m_level);
  m_searchStart = m_seams.clock.NowMs();
  m_game.ComputeLegalMoves();
  if (m_game.m_legalMoves.size() < 2) {
    PlayComputerMove(std::move(m_game.m_legalMoves), 0);
    return Status::Done;
  }
  m_game.m_legalMoves.clear();
  m_request.ticket += 1;
  m_request.position = m_game;
  m_awaitingReply = true;
  return Status::AwaitingReply;
}

// Among equally good moves the first one found is played.
void TurnController::ResumeTurn(ComputerReply reply) {
  if (!m_awaitingReply || reply.ticket != m_request.ticket) return;
  m_awaitingReply = false;
  RunningGuard guard(m_running);
  const int best = FirstBestMove(reply.rootMoves, reply.best);
  if (PlayComputerMove(std::move(reply.rootMoves), static_cast<std::size_t>(best < 0 ? 0 : best)))
    FinishTurn();
}

// The root moves stay in m_legalMoves until the human's moves replace them. False when
// there was none: the computer has lost.
bool TurnController::PlayComputerMove(PathList rootMoves, std::size_t chosen) {
  m_game.m_legalMoves = std::move(rootMoves);
  m_game.m_moveCount += 1;
  if (m_game.m_legalMoves.empty()) {
    EndGame(Ending::ComputerBeaten);
    return false;
  }
  const Path& move = m_game.m_legalMoves[chosen];
  m_play.m_selectedMoves.assign(1, move);
  m_play.m_movingPiece = m_game.m_board.at(move.squares[0]);
  m_play.m_playIndex = 0;
  m_seams.cursor.SetCursor(CursorId::Move);
  if (m_options.m_lightMoveOn) m_animator.AnimateLightMove(move.squares[0]);
  const std::int64_t elapsed = m_seams.clock.NowMs() - m_searchStart;  // circles included
  if (elapsed < kQuickSearchMs) m_seams.clock.Sleep(static_cast<int>(kReplyDelayMs - elapsed));
  CarryOutMove();
  m_game.m_sideToMove = m_game.m_humanColour;
  m_game.m_opponentTurnPending = false;
  m_seams.cursor.SetCursor(CursorId::Arrow);
  return true;
}

// A game ends only when the side to move has no legal move: there is no draw. Nothing is
// reported before the first move, so an empty board or a loaded position without a
// move shows no result.
void TurnController::FinishTurn() {
  if (m_game.m_gameOver) return;
  m_game.ComputeLegalMoves();
  if (!m_game.m_legalMoves.empty() || m_game.m_moveCount == 0) return;
  if (m_game.m_gameMode == 1)
    EndGame(Ending::HumanBeaten);
  else if (m_game.m_gameMode == 2)
    EndGame(m_game.m_sideToMove == m_game.m_humanColour ? Ending::NetLocalLost : Ending::NetLocalWon);
}

// An end the link decided is taken even when the board has ended the game already (the
// rules and the protocol saw the same end): the link learns that the board is through.
void TurnController::TakeRemoteEnd() {
  if (m_game.m_gameMode != 2 || !m_remote) return;
  const std::optional<RemoteEnd> end = m_remote->TakeEnd();
  if (!end || m_game.m_gameOver) return;
  switch (*end) {
    case RemoteEnd::kLocalWon:
      return EndGame(Ending::NetLocalWon);
    case RemoteEnd::kLocalLost:
      return EndGame(Ending::NetLocalLost);
    case RemoteEnd::kUndecided:
      return EndGame(Ending::NetUndecided);
  }
}

// The end sounds are started without waiting: the window shows the lines at once.
void TurnController::EndGame(Ending ending) {
  m_seams.cursor.SetCursor(CursorId::Arrow);
  const bool localWon = ending == Ending::ComputerBeaten || ending == Ending::NetLocalWon;
  if (m_options.m_soundOn && ending != Ending::NetUndecided)
    m_seams.sound.Play(localWon ? kSoundVictory : kSoundDefeat, false);
  switch (ending) {
    case Ending::ComputerBeaten:
      for (const std::string& line : m_texts.youWon) AddMessage(line);
      DrawMessages();
      break;
    case Ending::HumanBeaten:
      AddMessage(m_texts.iWon);
      DrawMessages();
      break;
    case Ending::NetLocalLost:
    case Ending::NetLocalWon:
      if (m_remote)
        m_remote->AppendToChatLog("*** " + (localWon ? m_texts.netYouWon : m_texts.netYouLost) +
                                  m_texts.netReconnect);
      break;
    case Ending::NetUndecided:  // neither won: the link has said why in the chat log
      break;
  }
  m_game.m_opponentTurnPending = false;
  m_game.m_gameOver = true;
}

// The end lines last until the next showing. A finished game stays on the board, also
// once moves are taken back, where it would look as if it could go on: every later turn
// step says where those lines stood that it is over. The internet game ends in the chat
// log, and nothing is drawn on its board.
void TurnController::ShowGameOver() {
  if (m_game.m_gameMode != 1) return;
  for (const std::string& line : m_texts.gameOver) AddMessage(line);
  DrawMessages();
}

void TurnController::AddMessage(const std::string& line) {
  m_messages[static_cast<std::size_t>(m_messageCount)] = line;
  const int last = static_cast<int>(m_messages.size()) - 1;
  m_messageCount = m_messageCount < last ? m_messageCount + 1 : 0;
}

// On the window only, never into the off-screen image: the next showing wipes them.
void TurnController::DrawMessages() {
  for (int i = 0; i < m_messageCount; ++i)
    m_seams.window.DrawTextLine({kMessageOrigin.x, kMessageOrigin.y + kMessageLineHeight * i},
                                m_messages[static_cast<std::size_t>(i)]);
  m_messageCount = 0;
  for (std::string& line : m_messages) line.clear();
}

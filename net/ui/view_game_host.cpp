#include "net/ui/view_game_host.h"

#include <QApplication>

#include "view/corvane_view.h"

QWidget* ViewGameHost::ChatOwner() { return &m_view; }

const GameState& ViewGameHost::Game() const { return m_view.game(); }

// A modal window's caller, or a turn step that a message box has let this in, would
// carry on with the game that is being replaced.
bool ViewGameHost::CanBeginInternetGame() const {
  return QApplication::activeModalWidget() == nullptr && !m_view.TurnPartRunning();
}

void ViewGameHost::BeginInternetGame(char humanColour, RemotePlayer& remote, const StandardPosition& start) {
  m_view.BeginRemoteGame(humanColour, remote, start);
}

void ViewGameHost::EndRemoteGame() { m_view.EndRemoteGame(); }

void ViewGameHost::RequestTurnStep() { m_view.RequestTurnStep(); }

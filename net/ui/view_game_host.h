#pragma once
// The view as the host of an internet game: the chat windows belong to it, a received
// move must fit its game, and the new game is laid out on its board.

#include "net/ui/internet_game_host.h"

class CCorvane1View;

class ViewGameHost : public InternetGameHost {
 public:
  explicit ViewGameHost(CCorvane1View& view) : m_view(view) {}

  QWidget* ChatOwner() override;
  const GameState& Game() const override;
  bool CanBeginInternetGame() const override;
  void BeginInternetGame(char humanColour, RemotePlayer& remote, const StandardPosition& start) override;
  void EndRemoteGame() override;
  void RequestTurnStep() override;

 private:
  CCorvane1View& m_view;
};

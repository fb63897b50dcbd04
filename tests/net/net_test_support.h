#pragma once
// What the tests of the internet game in the window share: a host window with a
// game flow of its own on recorded seams, free ports, and a peer on raw sockets that
// knows nothing of our records.

#include <QWidget>
#include <functional>
#include <string>

#include "flow_fakes.h"
#include "net/ui/internet_game_host.h"

// A loopback port that nothing listens on at the moment.
int FreePort();
// The same among the ports the set-up dialog takes (1 to 9999).
int FreeDialogPort();

// The window around an internet game: its game, its flow, and the turn step run for
// every request, later, as a repaint would be.
class TestHost : public InternetGameHost {
 public:
  TestHost();

  QWidget* ChatOwner() override { return &window; }
  const GameState& Game() const override { return game; }
  bool CanBeginInternetGame() const override { return free; }
  void BeginInternetGame(char humanColour, RemotePlayer& remote, const StandardPosition& start) override;
  void EndRemoteGame() override;
  void RequestTurnStep() override;

  // The repaint: the position drawn, then the turn step.
  void Repaint();
  // The local player's move entered with two clicks, and the repaints they ask for.
  void Play(Path move);  // a copy: the legal moves are listed again meanwhile

  QWidget window;
  GameState game;
  DisplayOptions options;
  RecordingSeams world;
  GameFlow flow{game, options, world.seams()};
  bool free = true;  // no modal window, no turn under way
  int beginnings = 0;
  int endings = 0;
};

// The other program as a test writes it, byte by byte, on a plain TCP socket.
class RawPeer {
 public:
  RawPeer() = default;
  ~RawPeer();
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  // Listens on a loopback port (any free one by default) and returns it; Accept then
  // takes the one client. A receive buffer of that many bytes, if given, makes a peer
  // that stops reading hold back the other side soon.
  int Listen(int port = 0, int receiveBuffer = 0);
  bool Accept();
  // Connects to a server on the loopback address.
  bool Connect(int port);

  void Send(const std::string& bytes);
  // Receives exactly `count` bytes, or fewer if the connection ends or the wait is long.
  std::string Receive(std::size_t count);
  // The bytes that have arrived, without waiting; `ended` tells whether the other side
  // has closed the connection.
  std::string ReceiveWaiting(bool& ended);
  void Close();

 private:
  int m_listener = -1;
  int m_socket = -1;
};

// A move record as the other program lays one out: "j", the counts, the pairs, zeros.
std::string RawMoveRecord(std::initializer_list<std::pair<int, int>> squares,
                          std::initializer_list<std::pair<int, int>> taken = {});
// A text record: "m", the bytes, zeros up to 1024 bytes.
std::string RawTextRecord(const std::string& bytes);

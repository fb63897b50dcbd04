#pragma once
// The world around the game flow, recorded: every drawing, sound, pause and cursor in
// the order the flow asked for it, each with the time of a fake clock. The clock moves
// only by the pauses, by the sounds waited for (at the lengths of the game's own sounds)
// and by what a test adds for the computer's search, so whole games run at once.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/flow_seams.h"
#include "game/game_flow.h"
#include "game/remote_player.h"

inline int SoundLengthMs(std::string_view name) {
  static const std::map<std::string_view, int> lengths{
      {kSoundStep, 283},     {kSoundTaken, 276},   {kSoundCrowned, 722}, {kSoundPrepare, 1022},
      {kSoundVictory, 4799}, {kSoundDefeat, 5925}, {kSoundGoBack, 584}};
  const auto it = lengths.find(name);
  return it == lengths.end() ? 0 : it->second;
}

inline std::string SquareText(Square s) { return std::to_string(s.row) + "," + std::to_string(s.col); }

struct Event {
  std::int64_t at;
  std::string what;
};

class RecordingSeams : public Clock,
                       public SoundPlayer,
                       public CursorControl,
                       public BoardImage,
                       public BoardWindow,
                       public UserNotice {
 public:
  FlowSeams seams() { return {*this, *this, *this, *this, *this, *this}; }

  std::int64_t NowMs() override { return m_now; }
  void Sleep(int ms) override {
    Record("sleep " + std::to_string(ms));
    m_now += ms;
    if (m_whileWaiting) m_whileWaiting();
  }
  void Play(std::string_view name, bool wait) override {
    Record((wait ? "sound " : "sound-async ") + std::string(name));
    if (!wait) return;
    m_now += SoundLengthMs(name);
    if (m_whileWaiting) m_whileWaiting();
  }
  void SetCursor(CursorId cursor) override {
    m_cursor = cursor;
    Record("cursor " + std::to_string(static_cast<int>(cursor)));
  }
  void DrawSquare(Square s, char code) override { Record("square " + SquareText(s) + " " + code); }
  void DrawCaptured(CapturedRow row, int index, char code) override {
    Record(std::string("captured ") + (row == CapturedRow::Top ? "top " : "bottom ") + std::to_string(index) +
           " " + code);
  }
  void DrawSelectionFrame(Square s) override { Record("selection " + SquareText(s)); }
  void Discard() override { Record("discard"); }
  void Show() override { Record("show"); }
  void DrawRing(const Box& box, Rgb colour) override {
    m_rings.push_back({box, colour});
    Record("ring");
    m_now += m_msPerRing;
  }
  void DrawPointerFrame(Square s) override { Record("pointer " + SquareText(s)); }
  void DrawMoveHints(const std::vector<std::vector<Point>>& moves) override {
    m_hints = moves;
    Record("hints " + std::to_string(moves.size()));
  }
  void DrawTextLine(Point topLeft, const std::string& text) override {
    Record("text " + std::to_string(topLeft.x) + "," + std::to_string(topLeft.y) + " " + text);
  }
  void RequestRepaint() override {
    m_repaintRequested = true;
    Record("repaint");
  }
  void ShowMessage(const std::string& text) override {
    Record("message " + text);
    if (m_onMessage) m_onMessage();
  }

  // Something the test or another fake wants in the record.
  void Note(std::string what) { Record(std::move(what)); }

  // The computer's thinking time, added by the test around a search.
  void Advance(int ms) { m_now += ms; }

  // The recorded events whose text begins with one of the prefixes, in order.
  std::vector<std::string> Only(std::initializer_list<std::string_view> prefixes,
                                std::size_t from = 0) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < m_events.size(); ++i)
      for (std::string_view p : prefixes)
        if (m_events[i].what.starts_with(p)) {
          out.push_back(m_events[i].what);
          break;
        }
    return out;
  }
  // The time of the first event at or after `from` whose text begins with the prefix.
  std::optional<std::int64_t> TimeOf(std::string_view prefix, std::size_t from = 0) const {
    for (std::size_t i = from; i < m_events.size(); ++i)
      if (m_events[i].what.starts_with(prefix)) return m_events[i].at;
    return std::nullopt;
  }
  void Clear() { m_events.clear(); }

  std::vector<Event> m_events;
  std::int64_t m_now = 0;
  int m_msPerRing = 0;
  CursorId m_cursor = CursorId::Arrow;
  std::vector<std::pair<Box, Rgb>> m_rings;
  std::vector<std::vector<Point>> m_hints;
  bool m_repaintRequested = false;
  std::function<void()> m_onMessage;
  // Called during each pause and each sound waited for, where the window's events are
  // handled.
  std::function<void()> m_whileWaiting;

 private:
  void Record(std::string what) { m_events.push_back({m_now, std::move(what)}); }
};

// The other program of an internet game.
class FakeRemote : public RemotePlayer {
 public:
  std::optional<Path> TakeArrivedMove() override { return std::exchange(m_arrived, std::nullopt); }
  bool SendMove(const Path& move) override {
    if (m_log) m_log->Note("send");
    m_sent.push_back(move);
    return m_connected;
  }
  void AppendToChatLog(const std::string& text) override { m_chatLog += text; }
  std::optional<RemoteEnd> TakeEnd() override { return std::exchange(m_end, std::nullopt); }

  RecordingSeams* m_log = nullptr;
  std::optional<Path> m_arrived;
  std::optional<RemoteEnd> m_end;
  std::vector<Path> m_sent;
  bool m_connected = true;
  std::string m_chatLog;
};

inline EndOfGameTexts EnglishEndTexts() {
  EndOfGameTexts texts;
  texts.youWon = {">> You won, Well done!!!", "  And if we play again with a more",
                  "   significant difficulty level."};
  texts.iWon = ">> I won, AH! AH!";
  texts.netYouLost = " you lost, sorry! ***\n";
  texts.netYouWon = " you won, Well done! ***\n";
  texts.netReconnect = "*** disconnect and then reconnect to start again ***\n";
  texts.netOffline = "???? PROBLEM: other player \n probably offline ?????";
  texts.gameOver = {">> Game over.", "   New game or Load game to play again"};
  return texts;
}

// The window pixel at the centre of a square, in a view of the given size.
inline Point PixelOf(Square s, ViewSize view) {
  const int lx = 95 + 37 * s.col + 18;
  const int ly = 70 + 37 * s.row + 18;
  return {(lx * view.width + 799) / 800, (ly * view.height + 519) / 520};
}

// A game, its display options, the recording world and the flow on them.
struct FlowFixture {
  GameState game;
  DisplayOptions options;
  RecordingSeams world;
  GameFlow flow{game, options, world.seams()};
  int searchMs = 100;
  ViewSize view{800, 520};

  FlowFixture() { flow.SetTexts(EnglishEndTexts()); }

  // One repaint: the position drawn, the turn step, and the computer's search run on the
  // spot when the step asks for it, taking searchMs on the fake clock.
  void Repaint() {
    world.m_repaintRequested = false;
    flow.DrawPosition();
    if (flow.RunTurn() == GameFlow::Status::AwaitingReply) {
      world.Advance(searchMs);
      flow.ResumeTurn(ComputeReply(flow.PendingReply()));
    }
  }

  // A left click on the square, and the repaint it asks for.
  void Click(Square s) {
    flow.OnLButtonDown(PixelOf(s, view), view);
    if (world.m_repaintRequested) Repaint();
  }

  // A new game in the mode, the human on `human`, without sounds or circles, shown.
  void NewQuietGame(char human, int mode = 1) {
    options.m_soundOn = false;
    options.m_lightMoveOn = false;
    game.m_humanColour = human;
    flow.ResetGame(mode);
    Repaint();
  }

  // A new game with the human's move (6,1)-(5,2) entered, its repaint not yet run.
  void NewGameWithMoveEntered() {
    flow.ResetGame(1);
    Repaint();
    Click({6, 1});
    flow.OnLButtonDown(PixelOf({5, 2}, view), view);
  }

  // The human's move entered with two clicks, carried out with the reply to it.
  void Play(Square from, Square to) {
    Click(from);
    Click(to);
  }
};

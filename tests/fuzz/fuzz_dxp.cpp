// Any bytes as what a DXP peer sends: cut into receives of a length the first byte chooses,
// into messages at their NULs, and each handed to a follower's session and an initiator's,
// which answer, play the first legal move on their turn, go back when asked and end the
// games whose GAMEENDs the peer owes once their time runs out (a second passes at each
// reading of the clock). A message that decodes encodes again into one that decodes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "net/dxp_framing.h"
#include "net/dxp_session.h"
#include "receives.h"

namespace {

class Quiet : public DxpSessionListener {
 public:
  void Send(const std::string& message) override {
    std::string error;
    if (message.empty() || message.size() > kDxpLongestMessage || !DecodeDxp(message, error))
      __builtin_trap();
  }
  void GameStarted(const DxpGame&) override {}
  void MovePlayed(const DxpGame&, const Path&) override {}
  void GameEnded(const DxpGame&, const std::string&) override {}
  void TakenBack(const DxpGame&) override {}
  void GameDeclined(const std::string&) override {}
  void ChatReceived(const std::string&) override {}
  void Refused(const std::string&) override {}
};

class Ticking : public Clock {
 public:
  std::int64_t NowMs() override { return m_now += 1000; }
  void Sleep(int ms) override { m_now += ms; }

 private:
  std::int64_t m_now = 0;
};

void Hand(DxpSession& session, const DxpFrame& frame) {
  session.Receive(frame.text, frame.overlong);
  session.CheckPeersEnd();
  if (session.OurTurn()) session.PlayOurMove(session.game().position.LegalMoves().front(), 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Quiet quiet;
  Ticking clock;
  DxpSession follower(DxpSession::Role::kFollower, "Follower", quiet, clock);
  DxpSession initiator(DxpSession::Role::kInitiator, "Initiator", quiet, clock);
  initiator.RequestGame({kBlack, std::nullopt, 5, 1, false});
  DxpFramer framer;
  ForEachReceive(data, size, [&](const char* bytes, std::size_t count) {
    for (const DxpFrame& frame : framer.Feed(bytes, count)) {
      if (framer.pending() > kDxpLongestMessage) __builtin_trap();
      std::string error;
      if (const auto message = DecodeDxp(frame.text, error);
          message && !DecodeDxp(EncodeDxp(*message), error))
        __builtin_trap();
      Hand(follower, frame);
      Hand(initiator, frame);
    }
  });
  return 0;
}

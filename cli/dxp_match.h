#pragma once
// `corvane-cli dxp`: the computer playing another program over DXP, as the initiator of
// a match or as its follower. The session (net/dxp_session.h) keeps the protocol and the
// games; this drives it: the connection's messages in, the computer's moves out, each
// move and each result printed as `play` prints them, every game written as PDN.
//
// Standard output: "listening on port N" for the follower once it waits, then for each
// game "game N: WHITE - BLACK", its moves ("1. 32-28", "1... 19-23"), "result R" and
// "fen ...", with "chat TEXT" for the peer's chat and "back to move N, COLOUR to move"
// when a game goes back. What the peer sends and the protocol refuses is said on standard
// error. A GAMEEND the peer owes and does not send ends its game all the same once the
// session's wait for it is over, with the result as ever. The status is 0 when the match
// is over, 1 when the connection could not be made or was lost before it was, or the
// follower declined the game, 2 when the PDN file could not be written.

#include "cli/dxp_args.h"

int RunDxpMatch(const DxpOptions& options);

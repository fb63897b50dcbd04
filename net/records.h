#pragma once
// The records two programs of an internet game exchange over their TCP connection.
// Every record has a fixed length given by its first byte: "j" a move (88 bytes),
// anything else a text (1024 bytes; we always send "m").
//
// A move travels as the sender sees it; the receiver turns every square by half a turn,
// since on each side the local player's men start on rows 6 to 9. Texts travel in the
// Windows-1252 character set, which is what the other program reads and writes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_state.h"
#include "engine/types.h"

constexpr char kMoveKind = 'j';
constexpr char kTextKind = 'm';
constexpr std::size_t kMoveRecordBytes = 88;
constexpr std::size_t kTextRecordBytes = 1024;
constexpr std::size_t kMaxTextBytes = kTextRecordBytes - 2;  // after the kind byte, before the end byte

using MoveRecord = std::array<char, kMoveRecordBytes>;
using TextRecord = std::array<char, kTextRecordBytes>;

// The record length announced by a kind byte.
constexpr std::size_t RecordLength(char kind) {
  return kind == kMoveKind ? kMoveRecordBytes : kTextRecordBytes;
}

// The move as the sender's board has it. Nothing when its squares and taken pieces do not
// fit in one record (more than 42 in all, which no game with twenty men a side can reach).
std::optional<MoveRecord> EncodeMoveMessage(const Path& move);

// The move of a record, turned to the receiver's side. Nothing when the counts do not fit
// or a square lies off the board: such a record must never reach the board.
std::optional<Path> DecodeMoveMessage(const char* record);

// True when the path is one of the side's legal moves in the game's position, with the
// same squares and taken pieces. A peer is not trusted to send only legal moves.
bool IsLegalMoveOf(const GameState& game, char side, const Path& move);

// A text record of Windows-1252 bytes: "m", the text cut to 1022 bytes, then zeros.
TextRecord EncodeTextRecord(std::string_view cp1252Text);
// A record built from bytes that already begin with their kind byte (the server's greeting).
TextRecord EncodeRawTextRecord(std::string_view bytesWithKind);
// The text of a record: its bytes after the kind byte up to the first zero, at most 1022.
std::string DecodeTextRecord(const char* record);

// UTF-8 to Windows-1252: a character outside that set, or a malformed sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view utf8);
// Windows-1252 to UTF-8: the five bytes the set leaves undefined become "?".
std::string Cp1252ToUtf8(std::string_view cp1252);

// TCP is a stream: a receive may hold part of a record or the end of one and the start
// of the next. The assembler keeps the bytes until a record is whole.
class RecordAssembler {
 public:
  // Adds received bytes; returns the records they completed, in order.
  std::vector<std::string> Feed(const char* bytes, std::size_t count);
  std::size_t pending() const { return m_pending.size(); }

 private:
  std::string m_pending;
};

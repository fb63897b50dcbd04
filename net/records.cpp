#include "net/records.h"

#include <algorithm>
#include <cstring>

#include "engine/movegen.h"

namespace {

constexpr std::size_t kMaxMoveEntries = (kMoveRecordBytes - 4) / 2;  // pairs end before byte 87

int Turned(char byte) { return kBoardSize - 1 - static_cast<unsigned char>(byte); }

// Windows-1252 bytes 0x80 to 0x9F; 0 marks the five the set leaves undefined.
constexpr char16_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ToCp1252(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] != 0 && kHighControls[i] == code) return static_cast<char>(0x80 + i);
  return '?';
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// One UTF-8 sequence starting at text[i]; advances i. Malformed input gives U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF8) return 0xFFFD;
  char32_t code = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  return code < kSmallest[extra] ? char32_t{0xFFFD} : code;  // an over-long form hides another character
}

}  // namespace

std::optional<MoveRecord> EncodeMoveMessage(const Path& move) {
  const std::size_t s = move.squares.size(), t = move.taken.size();
  if (s + t > kMaxMoveEntries) return std::nullopt;
  MoveRecord record{};
  record[0] = kMoveKind;
  record[1] = static_cast<char>(s);
  record[2] = static_cast<char>(t);
  std::size_t at = 3;
  for (const Square& q : move.squares)
    record[at++] = static_cast<char>(q.row), record[at++] = static_cast<char>(q.col);
  for (const Square& q : move.taken)
    record[at++] = static_cast<char>(q.row), record[at++] = static_cast<char>(q.col);
  return record;
}

std::optional<Path> DecodeMoveMessage(const char* record) {
  const auto s = static_cast<unsigned char>(record[1]);
  const auto t = static_cast<unsigned char>(record[2]);
  if (s < 2 || s + t > kMaxMoveEntries || s > kMaxPathSquares || t > kMaxTaken) return std::nullopt;
  Path path;
  for (std::size_t i = 0; i < s + t; ++i) {
    const int row = Turned(record[3 + 2 * i]), col = Turned(record[4 + 2 * i]);
    if (!IsInside(row, col)) return std::nullopt;
    if (i < s)
      path.squares.push_back({row, col});
    else
      path.taken.push_back({row, col});
  }
  path.value = static_cast<int>(t);
  return path;
}

bool IsLegalMoveOf(const GameState& game, char side, const Path& move) {
  const PathList legal = MoveGenerator(game.m_humanColour)
                             .GenerateMoves(game.m_whitePieces, game.m_blackPieces, game.m_board, side);
  return std::any_of(legal.begin(), legal.end(),
                     [&](const Path& p) { return p.squares == move.squares && p.taken == move.taken; });
}

TextRecord EncodeTextRecord(std::string_view cp1252Text) {
  TextRecord record{};
  record[0] = kTextKind;
  const std::size_t n = std::min(cp1252Text.size(), kMaxTextBytes);
  std::memcpy(record.data() + 1, cp1252Text.data(), n);
  return record;
}

TextRecord EncodeRawTextRecord(std::string_view bytesWithKind) {
  TextRecord record{};
  const std::size_t n = std::min(bytesWithKind.size(), kMaxTextBytes + 1);
  std::memcpy(record.data(), bytesWithKind.data(), n);
  return record;
}

std::string DecodeTextRecord(const char* record) {
  const char* text = record + 1;
  return std::string(text, strnlen(text, kMaxTextBytes));
}

std::string Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) out += ToCp1252(NextCodePoint(utf8, i));
  return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  for (const char c : cp1252) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t code = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
    AppendUtf8(out, code == 0 ? U'?' : code);
  }
  return out;
}

std::vector<std::string> RecordAssembler::Feed(const char* bytes, std::size_t count) {
  m_pending.append(bytes, count);
  std::vector<std::string> records;
  std::size_t start = 0;
  while (start < m_pending.size()) {
    const std::size_t length = RecordLength(m_pending[start]);
    if (m_pending.size() - start < length) break;
    records.push_back(m_pending.substr(start, length));
    start += length;
  }
  m_pending.erase(0, start);
  return records;
}

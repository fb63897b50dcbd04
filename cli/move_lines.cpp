#include "cli/move_lines.h"

#include "game/fen.h"

std::string MoveLines::Play(const Path& move) {
  const std::size_t ply = m_record.size();
  m_record.Append(move);
  return std::to_string(m_record.MoveNumber(ply)) + (m_record.IsWhiteMove(ply) ? ". " : "... ") +
         m_record.MoveText(ply);
}

void PrintGameEnd(const std::string& result, const StandardPosition& final, std::ostream& out) {
  out << "result " << result << '\n' << "fen " << FormatFen(final) << '\n';
}

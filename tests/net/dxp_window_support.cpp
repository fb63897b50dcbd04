#include "dxp_window_support.h"

#include "game/game_record.h"
#include "uibase/localised_texts.h"

DxpView::DxpView() { g_language = English; }

void DxpView::Connect(int port, char colour) {
  DxpSettings settings;
  settings.port = port;
  settings.colour = colour;
  settings.name = QStringLiteral("Tester");
  command().StartDxpGame(settings);
}

StandardPosition DxpView::Position() {
  return StandardPositionOf(game().m_board, game().m_humanColour, game().m_sideToMove);
}

std::vector<std::string> MoveLinesOf(const StandardPosition& start, const std::vector<Path>& moves) {
  GameRecord record(start);
  std::vector<std::string> lines;
  for (const Path& move : moves) {
    const std::size_t ply = record.size();
    record.Append(move);
    lines.push_back(std::to_string(record.MoveNumber(ply)) + (record.IsWhiteMove(ply) ? ". " : "... ") +
                    record.MoveText(ply));
  }
  return lines;
}

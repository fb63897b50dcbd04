#include "app/move_list_command.h"

#include "uibase/command_ids.h"

// Open also while a turn is under way: the list changes nothing of the game.
bool CMoveListCommand::OnCmdMsg(int id, CCmdUI* pUI) {
  if (id != ID_MOVE_LIST) return false;
  if (pUI != nullptr)
    pUI->SetCheck(m_window != nullptr && m_window->isVisible());
  else
    OnMoveList();
  return true;
}

void CMoveListCommand::OnMoveList() {
  if (m_window == nullptr) {
    m_window = new CMoveListDlg(m_view);
    m_window->PlaceBesideBoard();
  }
  m_window->setVisible(!m_window->isVisible());
}

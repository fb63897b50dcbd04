#pragma once
// The view: the one window of the game. It owns the game (position, side to move,
// level and style, mode) and the display options, takes the menu commands, and
// draws the board on a logical surface of 800 x 520 units stretched to the window.

#include <QImage>
#include <QWidget>
#include <memory>

#include "app/cmd_target.h"
#include "app/localised_texts.h"
#include "engine/game_state.h"

class CCorvane1View : public QWidget, public CCmdTarget {
  Q_OBJECT

 public:
  explicit CCorvane1View(QWidget* parent = nullptr);
  ~CCorvane1View() override;

  bool OnCmdMsg(int id, CCmdUI* pUI) override;

  // Start-up with the process's raw command line: empty leaves the empty board,
  // otherwise it names a saved game to load.
  void OpenCommandLine(const QString& rawCommandLine);

  // The one way a saved game reaches the board: the Load game command, the file
  // named on the command line and a file dropped on the window all end here.
  void LoadGameFromPath(const QString& path);

  // A new game in the given mode (1 against the computer, 2 over the internet).
  void ResetGame(int mode);

  // Command handlers.
  void OnNewGame();
  void OnLoadGame();
  void OnSaveGame();
  void OnLevel(int level);
  void OnDifficultySettings();
  void OnGoBack();
  void OnSound();
  void OnLightMove();
  void OnRightHelp();
  void OnSkin(int skin);
  void OnLanguage(Language lang);
  void OnInternetGame();
  void OnGameRules();

  // Whether Go back to last move has a move to take back.
  bool HasMoveToTakeBack() const;

  GameState m_game;
  bool m_soundOn = true;
  bool m_lightMoveOn = true;
  bool m_rightHelpOn = true;
  int m_skin = 3;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DiscardSurface();
  void DrawSurface();

  // The off-screen image of the logical surface, rebuilt by the next repaint after a
  // new game or a load; its creation relabels the menus in the current language.
  std::unique_ptr<QImage> m_pMemDC;
};

#include "view/move_list_dlg.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "game/board_geometry.h"
#include "uibase/localised_texts.h"
#include "view/corvane_view.h"
#include "view/list_placement.h"
#include "view/windows_over.h"

namespace {

constexpr int kNumberColumn = 0;
constexpr int kPlyRole = Qt::UserRole;    // on a move's cell: its index in the record
constexpr std::size_t kPageOfMoves = 20;  // what Page Up and Page Down step over
constexpr int kTitleBarAllowance = 30;    // the desktop's title bar, before the window has a frame

QTableWidgetItem* FixedItem(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled);
  return item;
}

QTableWidgetItem* MoveItem(const GameRecord& record, std::size_t ply) {
  auto* item = new QTableWidgetItem(QString::fromStdString(record.MoveText(ply)));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setData(kPlyRole, static_cast<qulonglong>(ply));
  return item;
}

// A row holds white's move and black's reply under their number.
int RowOf(const GameRecord& record, std::size_t ply) { return record.MoveNumber(ply) - 1; }
int ColumnOf(const GameRecord& record, std::size_t ply) { return record.IsWhiteMove(ply) ? 1 : 2; }

}  // namespace

CMoveListDlg::CMoveListDlg(CCorvane1View& view) : QDialog(&view), m_view(view) {
  setModal(false);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  m_table = new QTableWidget(0, 3, this);
  m_table->horizontalHeader()->hide();
  m_table->verticalHeader()->hide();
  m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
  m_table->horizontalHeader()->setSectionResizeMode(kNumberColumn, QHeaderView::ResizeToContents);
  m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setShowGrid(false);
  m_table->setWordWrap(false);
  m_table->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(m_table);
  setMinimumSize(kSmallestList);
  connect(m_table, &QTableWidget::cellClicked, this, [this](int row, int column) {
    const QTableWidgetItem* item = m_table->item(row, column);
    if (item != nullptr && item->data(kPlyRole).isValid()) GoTo(item->data(kPlyRole).toULongLong() + 1);
  });
  connect(&view, &CCorvane1View::recordChanged, this, [this] { Refresh(); });
  connect(&view, &CCorvane1View::lookingBackChanged, this, [this] { FollowView(); });
  Relabel();
  Refresh();
  view.installEventFilter(this);
  for (QObject* child : view.children())
    if (child != this) child->installEventFilter(this);
}

// The line on a board that looks back is written again in the new language too.
void CMoveListDlg::Relabel() {
  setWindowTitle(Tr(g_txtMoveList, 1));
  if (m_view.lookingBackAt()) m_view.OnUpdate();
}

void CMoveListDlg::Refresh() {
  const GameRecord& record = m_view.flow().record();
  m_table->clearContents();
  m_table->setRowCount(record.size() == 0 ? 0 : RowOf(record, record.size() - 1) + 1);
  for (std::size_t ply = 0; ply < record.size(); ++ply) {
    const int row = RowOf(record, ply);
    if (m_table->item(row, kNumberColumn) == nullptr) {
      const bool blackFirst = !record.IsWhiteMove(ply);
      m_table->setItem(
          row, kNumberColumn,
          FixedItem(QString::number(row + 1) + (blackFirst ? QStringLiteral("...") : QStringLiteral("."))));
      if (blackFirst) m_table->setItem(row, 1, FixedItem(QString()));
    }
    m_table->setItem(row, ColumnOf(record, ply), MoveItem(record, ply));
  }
  if (record.size() != 0) {
    QTableWidgetItem* last =
        m_table->item(RowOf(record, record.size() - 1), ColumnOf(record, record.size() - 1));
    QFont bold = last->font();
    bold.setBold(true);
    last->setFont(bold);
    last->setText(last->text() + QStringLiteral(" \u25C2"));
  }
  FollowView();
}

void CMoveListDlg::FollowView() { Select(m_view.lookingBackAt().value_or(m_view.flow().record().size())); }

void CMoveListDlg::GoTo(std::size_t ply) {
  const std::size_t size = m_view.flow().record().size();
  ply = std::min(ply, size);
  m_view.LookBack(ply);  // refused while the game does not wait: the list goes there alone
  Select(ply);
}

// The cell of the last move played in the position: none at the start, and none at the
// present, where the marked last move says it all.
void CMoveListDlg::Select(std::size_t ply) {
  const GameRecord& record = m_view.flow().record();
  m_at = std::min(ply, record.size());
  m_table->clearSelection();
  m_table->setCurrentItem(nullptr);
  if (record.size() == 0) return;
  if (m_at == record.size() || m_at == 0) {
    m_table->scrollToItem(m_table->item(RowOf(record, m_at == 0 ? 0 : m_at - 1), kNumberColumn));
    return;
  }
  QTableWidgetItem* item = m_table->item(RowOf(record, m_at - 1), ColumnOf(record, m_at - 1));
  m_table->setCurrentItem(item);
  m_table->scrollToItem(item);
}

void CMoveListDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FollowView();
  PlaceSoon();  // windows may have opened while the list was hidden
}

void CMoveListDlg::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (!m_placing && isVisible() && pos() != m_placedAt) m_movedByHand = true;
}

bool CMoveListDlg::WatchRoom(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &m_view) {
    if (type == QEvent::ChildAdded) static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    if (type == QEvent::Resize || type == QEvent::ChildRemoved) PlaceSoon();
    return false;
  }
  const bool changes =
      type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize;
  if (watched != this && changes && StandsOverView(watched)) PlaceSoon();
  return false;
}

void CMoveListDlg::PlaceSoon() {
  if (m_placeQueued || m_movedByHand) return;
  m_placeQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        m_placeQueued = false;
        if (isVisible() && !m_movedByHand) PlaceBesideBoard();
      },
      Qt::QueuedConnection);
}

bool CMoveListDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_table) return WatchRoom(watched, event) || QDialog::eventFilter(watched, event);
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const std::size_t size = m_view.flow().record().size();
  switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Home:
      GoTo(0);
      return true;
    case Qt::Key_End:
      GoTo(size);
      return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
      GoTo(m_at == 0 ? 0 : m_at - 1);
      return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
      GoTo(m_at + 1);
      return true;
    case Qt::Key_PageUp:
      GoTo(m_at - std::min(m_at, kPageOfMoves));
      return true;
    case Qt::Key_PageDown:
      GoTo(m_at + kPageOfMoves);
      return true;
    default:
      return QDialog::eventFilter(watched, event);
  }
}

void CMoveListDlg::PlaceBesideBoard() {
  const QWidget* main = m_view.window();
  const auto down = [this](int y) { return y * m_view.height() / kLogicalHeight; };
  const QPoint viewAt = m_view.mapToGlobal(QPoint(0, 0));
  const int besideLeft = (kBoardImageCorner.x + kBoardImageBox) * m_view.width() / kLogicalWidth;
  ListRoom room{main->screen()->availableGeometry(),
                main->frameGeometry(),
                QRect(QPoint(viewAt.x() + besideLeft, viewAt.y() + down(kBoardImageCorner.y)),
                      QPoint(viewAt.x() + m_view.width() - 1, viewAt.y() + down(kCapturedBottomTop) - 1)),
                down(kBoardImageBox),
                viewAt.y() + down(kMessageOrigin.y),
                {},
                QMargins(0, kTitleBarAllowance, 0, 0)};
  if (isVisible() && frameGeometry() != geometry()) {
    const QRect inner = geometry(), outer = frameGeometry();
    room.frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
  }
  for (const QWidget* other : WindowsOver(m_view))
    if (other != this) room.others.push_back(other->frameGeometry());
  const QRect place = PlaceMoveList(room);
  m_placing = true;
  resize(place.size().shrunkBy(room.frame));
  move(place.topLeft());
  m_placing = false;
  m_placedAt = pos();
}

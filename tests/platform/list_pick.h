#pragma once
// A list's entry chosen as a user does: the list dropped down, a click on the entry's row.

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace pellavan::platform::testing {

inline void pick_row(QComboBox* list, int row) {
  list->showPopup();
  QAbstractItemView* view = list->view();
  const QModelIndex index = view->model()->index(row, list->modelColumn());
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

}  // namespace pellavan::platform::testing

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QDialog>

#include "view/search.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// Control ids of the Search dialog.
enum SearchControl : int {
  IDC_SEARCH_TEXT = 100,
  IDC_SEARCH_CASE = 110,
  IDC_SEARCH_NOTES = 115,
  IDC_SEARCH_COUNT = 120,
  IDC_SEARCH_HITS = 130,
  IDC_SEARCH_SEARCH = 140,
  IDC_SEARCH_CLOSE = 150,
  IDC_SEARCH_TURNTO = 160,
};

// The rows of the hit list: each row's text is the card's first line when the search ran, and
// the row keeps its match with it.
class HitListModel : public QAbstractListModel {
 public:
  struct Row {
    SearchHit hit;
    std::string text;  // Windows-1252, turned into Unicode only when a row is shown
  };
  using QAbstractListModel::QAbstractListModel;
  void SetRows(std::vector<Row> rows);
  const Row& RowAt(int row) const { return rows_[static_cast<std::size_t>(row)]; }
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<Row> rows_;
};

// The modeless Search dialog (template "SEARCH"): lists every match of a text in the cards,
// optionally in their notes too, and turns to the one the user picks. The hit list is not
// refreshed when cards change: a row leads to whichever card holds its tab and Number then.
class FNDLGSEARCH : public QDialog {
  Q_OBJECT

 public:
  // `searchText` is the last text searched for (Windows-1252), offered again and updated by
  // every search.
  FNDLGSEARCH(QWidget* mainWindow, const CardStore& store, std::string& searchText);

  // Fills the list with the matches of `text`; returns their number.
  int FillHits(const std::string& text, bool caseSensitive, bool withNotes);
  const HitListModel& Hits() const { return model_; }

 signals:
  // Turn to (also a double click): the view is to turn to the hit's card and select
  // `length` characters at the hit's offset, in the card or, for a notes hit, in its notes.
  void turnTo(const SearchHit& hit, int length);

 protected:
  void done(int result) override;

 private:
  void Search();
  void TurnToSelected();

  const CardStore& store_;
  std::string& searchText_;
  int searchTextLength_ = 0;
  HitListModel model_;
  QLineEdit* edit_;
  QLabel* count_;
  QListView* list_;
  QPushButton* search_;
  QPushButton* turnTo_;
};

// Command 39: opens the Search dialog over the main window (centred, with the opening
// animation); it deletes itself when closed.
FNDLGSEARCH* OpenSearchDialog(QWidget* mainWindow, const CardStore& store, std::string& searchText);

#pragma once

#include <utility>
#include <vector>

#include <QDialog>

#include "shell/settings.h"

class MainWindow;
class Notebook;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

// Control ids of the Preferences dialog (template "PREF") and its four pages. The three
// Cardfile export buttons carry the values of CrdExportIndex.
enum PreferencesControl : int {
  IDC_PREF_PAGES = 99,
  IDC_PREF_EXPLODING = 100,
  IDC_PREF_3D = 101,
  IDC_PREF_PAGE_TURNS = 102,
  IDC_PREF_SCROLLABLE = 103,
  IDC_PREF_CONTENTS_VIEW = 104,
  IDC_PREF_BACKUP = 105,
  IDC_PREF_LAST_NAME_SORT = 106,
  IDC_PREF_CONFIRM_DELETE = 107,
  IDC_PREF_CARDS_PER_PAGE = 110,
  IDC_PREF_INITIAL_CARDS = 120,
  IDC_PREF_CRD_NUMBER = CrdIndexNumber,
  IDC_PREF_CRD_ID = CrdIndexId,
  IDC_PREF_CRD_NONE = CrdIndexNone,
  IDC_PREF_STORE_INDEX = 170,
  IDC_PREF_SKIP_HEADER = 175,
  IDC_PREF_OK = 180,
  IDC_PREF_CANCEL = 190,
  IDC_PREF_AUTO_LOAD = 200,
  IDC_PREF_DUPLICATE = 210,
  IDC_PREF_IMPORT_NO_QUOTES = 220,
  IDC_PREF_EXPORT_NO_QUOTES = 230,
  IDC_PREF_IMPORT_DELIMITER = 240,
  IDC_PREF_EXPORT_DELIMITER = 250,
  IDC_PREF_ON_TOP = 260,
};

enum PreferencesPage : int { PrefDisplayPage, PrefGeneralPage, PrefExportPage, PrefImportPage };

// The Preferences dialog: four tabbed pages over the settings. Ok stores every page at once,
// except the two settings that relay the notebook (scrollable cards and cards per page), which
// the caller applies from ChosenScrollableCards and ChosenCardsPerPage; Cancel stores nothing.
// `page` is the page to open on, and takes the page that shows when Ok closes the dialog.
class FNDLGPREF : public QDialog {
  Q_OBJECT

 public:
  FNDLGPREF(QWidget* owner, Settings& settings, int& page);

  bool ChosenScrollableCards() const;
  int ChosenCardsPerPage() const { return cardsPerPage_; }

 private:
  QWidget* DisplayPage();
  QWidget* GeneralPage();
  QWidget* ExportPage();
  QWidget* ImportPage();
  QCheckBox* Check(int id, const char* label, bool Settings::*setting);
  QLineEdit* NumberEdit(int id, int digits, int value);
  QComboBox* DelimiterList(int id, int selected);
  void Ok();

  Settings& settings_;
  int& page_;
  int cardsPerPage_ = 0;
  // The check boxes Ok stores, with their settings.
  std::vector<std::pair<QCheckBox*, bool Settings::*>> checks_;
  QCheckBox* scrollable_ = nullptr;
  QLineEdit* cardsPerPageEdit_ = nullptr;
  QLineEdit* initialCardsEdit_ = nullptr;
  QRadioButton* crdIndex_[3] = {};
  QComboBox* importDelimiter_ = nullptr;
  QComboBox* exportDelimiter_ = nullptr;
};

// Brings the 3-D look of dialogs in line with `threeD`: registers it when on, drops it when
// off. A look that cannot be drawn turns the setting off.
void ApplyThreeDDialogs(bool& threeD);

// Command 52: runs the Preferences dialog and applies what changed on screen: the card
// windows' scroll bars, the cards per page, the 3-D look and the window's stacking (through
// command 90, so that its check mark follows). Everything else is read where it is next used.
void PreferencesCommand(MainWindow& window, Notebook& notebook);

#pragma once

#include <array>
#include <functional>

#include <QDialog>

#include "print/print_settings.h"

class QComboBox;

// The "Print Setup" dialog (procedure FNDLGPRINTSETUP): four tabbed pages, Options, Records,
// Envelopes and Labels, over one PrintSettings. Print stores every page's values and ends the
// dialog with the index of the page that shows (1 records, 2 envelopes, 3 labels); on the
// Options page the button reads "Apply" and the result is 0. Cancel drops every change.
class PrintSetupDialog : public QDialog {
 public:
  enum Page { OptionsPage = 0, RecordsPage = 1, EnvelopesPage = 2, LabelsPage = 3 };
  // Shows what the chosen page would print with the values now in the dialog.
  using Preview = std::function<void(const PrintSettings& settings, int page)>;

  // `lastPage` is the page shown first, and where the page of a Print or Apply is kept.
  // Fonts not yet chosen start as `cardFont`.
  PrintSetupDialog(PrintSettings& settings, int& lastPage, const LogFont& cardFont, bool threeD, Preview preview,
                   QWidget* parent);

 private:
  void PageChanged(int page);
  void UnitsChanged();
  void ChooseFont();
  // Stores the dialog's values into `target` (steps shared by Print and Preview).
  void StoreInto(PrintSettings& target) const;
  void PrintPressed();
  void PreviewPressed();

  PrintSettings& settings_;
  int& lastPage_;
  Preview preview_;
  int unitsShown_ = UnitsInch;
  LogFont mainFont_, envelopeFont_;
  int mainFontSize_ = 0, envelopeFontSize_ = 0;
  QComboBox* units_ = nullptr;
};

// The ids of the length fields, in the order a unit change converts them.
constexpr std::array<int, 14> kLengthFields = {160, 180, 170, 190, 210, 220, 230, 240, 340, 350, 260, 270, 280, 290};

/*
 * Runs Qt's widget-based file, font and colour choosers through the same modal path as the other
 * dialogs. It adds a read-only box to the file chooser, a colour list among the font effects, and
 * sixteen custom colours passed in and handed back. While test answers are installed, each chooser
 * shows nothing and takes the next queued answer of its kind, and the file choosers also record
 * each request.
 */
#include "platform/qt/common_dialogs.h"

#include <algorithm>

#include <QBoxLayout>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QStandardPaths>

#include "platform/qt/dialogs.h"

namespace {

// Null in normal use; it is set and cleared through SetCommonDialogAnswers.
CommonDialogAnswers* g_answers = nullptr;

// Moves the front answer out before popping it; an empty queue gives nullopt, which callers treat
// as cancelled.
template <typename T>
std::optional<T> NextAnswer(std::deque<std::optional<T>>& queue) {
  std::optional<T> answer;
  if (!queue.empty()) {
    answer.swap(queue.front());
    queue.pop_front();
  }
  return answer;
}

// Runs a chooser the way every dialog runs, without the desktop's own chooser, which could be
// neither centred nor animated.
bool RunChooser(QDialog& dialog) { return RunModalDialog(dialog) == QDialog::Accepted; }

std::optional<FileDialogAnswer> RunFileDialog(QWidget* owner, const FileDialogRequest& request, bool save) {
  // The request is recorded even though no dialog is shown, so tests can check what was asked.
  if (g_answers) {
    g_answers->fileRequests.push_back(request);
    return NextAnswer(g_answers->files);
  }
  QFileDialog dialog(owner, request.title, request.directory);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Save mode accepts any name, while open mode accepts only an existing file.
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(request.defaultSuffix);
  QStringList filters;
  for (const auto& [description, pattern] : request.filters) filters << FilterEntry(description, pattern);
  dialog.setNameFilters(filters);
  QCheckBox* readOnly = nullptr;
  if (request.readOnlyBox) {
    // The widget-based chooser lays itself out on a grid; the box goes under its last row.
    readOnly = new QCheckBox(QFileDialog::tr("&Read only"), &dialog);
    // The box spans every column of a new bottom row.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) grid->addWidget(readOnly, grid->rowCount(), 0, 1, -1);
  }
  if (!RunChooser(dialog) || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // indexOf gives -1 when the chosen filter is not in the list, and max turns that into 0, the
  // first filter.
  return FileDialogAnswer{dialog.selectedFiles().front(), readOnly && readOnly->isChecked(),
                          std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())))};
}

}  // namespace

CommonDialogAnswers* SetCommonDialogAnswers(CommonDialogAnswers* answers) {
  CommonDialogAnswers* previous = g_answers;
  g_answers = answers;
  return previous;
}

// Falls back to the home folder when Qt reports no documents location or it is not an existing
// folder.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString FilterEntry(const QString& description, const QString& pattern) {
  // Names on this system keep their case, while the patterns come from a system that had none.
  QStringList patterns;
  // Each pattern is listed in lower case, then in upper case when the two differ: "*.QDR" gives
  // "*.qdr *.QDR", while "*" appears once.
  for (const QString& p : pattern.split(' ', Qt::SkipEmptyParts)) {
    patterns << p.toLower();
    if (p.toUpper() != p.toLower()) patterns << p.toUpper();
  }
  return QStringLiteral("%1 (%2)").arg(description, patterns.join(' '));
}

std::optional<FileDialogAnswer> GetOpenFileName(QWidget* owner, const FileDialogRequest& request) {
  return RunFileDialog(owner, request, false);
}

std::optional<FileDialogAnswer> GetSaveFileName(QWidget* owner, const FileDialogRequest& request) {
  return RunFileDialog(owner, request, true);
}

std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial, bool effects) {
  // Under test the initial font and colour are ignored and the queued answer is returned.
  if (g_answers) return NextAnswer(g_answers->fonts);
  QFontDialog dialog(initial.font, owner);
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  QComboBox* colors = nullptr;
  if (effects) {
    // The sixteen colours text could always be given, as a list under the effects.
    colors = new QComboBox(&dialog);
    // The colours and names are parallel lists, so their order must match entry by entry.
    const QColor palette[] = {Qt::black, Qt::darkRed, Qt::darkGreen, Qt::darkYellow, Qt::darkBlue,
                              Qt::darkMagenta, Qt::darkCyan, Qt::darkGray, Qt::gray, Qt::red,
                              Qt::green, Qt::yellow, Qt::blue, Qt::magenta, Qt::cyan, Qt::white};
    const char* names[] = {"Black", "Maroon", "Green", "Olive", "Navy", "Purple", "Teal", "Gray",
                           "Silver", "Red", "Lime", "Yellow", "Blue", "Fuchsia", "Aqua", "White"};
    for (int i = 0; i < 16; ++i) {
      QPixmap swatch(14, 14);
      swatch.fill(palette[i]);
      // Each item holds its colour as data, so findData and currentData work on colours rather
      // than on positions.
      colors->addItem(QIcon(swatch), QFontDialog::tr(names[i]), palette[i]);
    }
    int current = colors->findData(initial.color);
    // A colour outside the sixteen gets an extra "Custom" entry, so it comes back unchanged when
    // the user changes only the font.
    if (current < 0) {
      colors->addItem(QFontDialog::tr("Custom"), initial.color);
      current = colors->count() - 1;
    }
    colors->setCurrentIndex(current);
    auto* label = new QLabel(QFontDialog::tr("&Color:"), &dialog);
    label->setBuddy(colors);
    // The colour is one of the effects: its list goes under the two effect check boxes.
    const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
    // The effect check boxes are found by type. Their parent's box layout takes the new row;
    // without one, a new row of the dialog's grid takes it; otherwise the list is not placed and
    // the initial colour comes back.
    QWidget* group = boxes.isEmpty() ? nullptr : boxes.front()->parentWidget();
    if (auto* column = group ? qobject_cast<QBoxLayout*>(group->layout()) : nullptr) {
      auto* row = new QHBoxLayout;
      row->addWidget(label);
      row->addWidget(colors, 1);
      column->addLayout(row);
    } else if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
      const int row = grid->rowCount();
      grid->addWidget(label, row, 0);
      grid->addWidget(colors, row, 1, 1, -1);
    }
  }
  if (!RunChooser(dialog)) return std::nullopt;
  QFont font = dialog.selectedFont();
  // Without effects, any underline or strike-out from the dialog or from the initial font is
  // dropped.
  if (!effects) {
    font.setUnderline(false);
    font.setStrikeOut(false);
  }
  return FontChoice{font, colors ? colors->currentData().value<QColor>() : initial.color};
}

std::optional<QColor> ChooseColor(QWidget* owner, const QColor& initial, std::array<QColor, 16>& customColors) {
  if (g_answers) return NextAnswer(g_answers->colors);
  // QColorDialog keeps custom colours in static storage, so they are loaded before the dialog and
  // read back after it, even when cancelled.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, customColors[i]);
  QColorDialog dialog(initial, owner);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  const bool chosen = RunChooser(dialog);
  for (int i = 0; i < 16; ++i) customColors[i] = QColorDialog::customColor(i);
  if (!chosen) return std::nullopt;
  return dialog.selectedColor();
}

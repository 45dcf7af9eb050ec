/*
 * Builds the Information dialog: a fixed-size form of eight labelled, selectable values and a
 * centred OK button, with each control given its dialog id. InformationCommand gathers fresh texts
 * each time and runs the dialog modally.
 */
#include "shell/information_dialog.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialogs.h"

namespace {

// The kind of desktop session the program shows its windows in.
std::string SessionName() {
  const QString platform = QGuiApplication::platformName();
  // Qt reports X11 as "xcb" and its Wayland variants with names that begin "wayland"; any other
  // platform name is shown as it is.
  if (platform == QLatin1String("xcb")) return "X11";
  if (platform.startsWith(QLatin1String("wayland"))) return "Wayland";
  return platform.toStdString();
}

}  // namespace

FNDLGINFO::FNDLGINFO(QWidget* owner, const InformationTexts& texts) : QDialog(owner) {
  setObjectName(QStringLiteral("INFO"));
  setWindowTitle(tr("Information"));
  auto* form = new QFormLayout;
  form->setLabelAlignment(Qt::AlignLeft);
  // Each row's value is a label that can be selected with the mouse but not edited, tagged with
  // its id and placed under a translated caption.
  const auto field = [this, form](int id, const char* label, const std::string& text) {
    auto* value = new QLabel(FromAnsi(text));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    SetDlgItemId(value, id);
    form->addRow(tr(label), value);
  };
  field(IDC_INFO_FILE_NAME, "File name:", texts.fileName);
  field(IDC_INFO_VERSION, "Database version:", texts.version);
  field(IDC_INFO_LAST_SAVED, "Last saved:", texts.lastSaved);
  field(IDC_INFO_TOTAL_CARDS, "Total cards:", texts.totalCards);
  field(IDC_INFO_ATTACHMENTS, "Total attachments:", texts.totalAttachments);
  field(IDC_INFO_RUNNING, "Running:", texts.running);
  field(IDC_INFO_FREE_MEMORY, "Free Memory:", texts.freeMemory);
  field(IDC_INFO_FREE_RESOURCES, "Free Resources:", texts.freeResources);

  auto* ok = new QPushButton(tr("&OK"));
  ok->setDefault(true);
  SetDlgItemId(ok, IDC_INFO_OK);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);
  // SetFixedSize sizes the dialog to exactly fit its layout, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void InformationCommand(QWidget* mainWindow, const AppState& state, const CardStore& store) {
  // The system facts are read anew every time the dialog opens, so the memory and handle figures
  // are current.
  FNDLGINFO dialog(mainWindow, InformationOf(state, store, ReadSystemFacts(SessionName())));
  RunModalDialog(dialog);
}

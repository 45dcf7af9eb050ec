#pragma once

#include <QDialog>

#include "shell/information.h"

// Control ids of the Information dialog (template "INFO"): the fields that show the facts.
enum InformationControl : int {
  IDC_INFO_FILE_NAME = 100,
  IDC_INFO_VERSION = 110,
  IDC_INFO_LAST_SAVED = 120,
  IDC_INFO_TOTAL_CARDS = 130,
  IDC_INFO_ATTACHMENTS = 140,
  IDC_INFO_RUNNING = 150,
  IDC_INFO_FREE_MEMORY = 160,
  IDC_INFO_FREE_RESOURCES = 170,
  IDC_INFO_OK = 180,
};

// The Information dialog: facts about the open card file and the running system.
class FNDLGINFO : public QDialog {
  Q_OBJECT

 public:
  FNDLGINFO(QWidget* owner, const InformationTexts& texts);
};

// Command 53: shows the Information dialog for the open file.
void InformationCommand(QWidget* mainWindow, const AppState& state, const CardStore& store);

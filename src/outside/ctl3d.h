#pragma once

class QWidget;

// The sculpted 3-D look of dialogs: light grey faces, raised buttons, sunken edit fields.
// While registered and automatic, every dialog that opens takes it; without registration
// dialogs keep the desktop's own look.

// Makes the look available; false when this system cannot draw it.
bool Ctl3dRegister();
// From now on every dialog takes the look when it is first shown.
void Ctl3dAutoSubclass();
// Gives one dialog (and all its controls) the look now.
void Ctl3dSubclassDlg(QWidget* dialog);
// Picks up changed desktop colours for the dialogs opened from now on.
void Ctl3dColorChange();
// Dialogs opened from now on keep the desktop's look.
void Ctl3dUnregister();
bool Ctl3dRegistered();
// Whether a dialog wears the look.
bool HasCtl3dLook(const QWidget* dialog);

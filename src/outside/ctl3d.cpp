/*
 * Holds one shared "Windows" QStyle, created by Ctl3dRegister, and gives it to dialogs and all
 * their child widgets, together with a grey palette and a marker property. Ctl3dAutoSubclass
 * installs an application-wide event filter that styles each dialog on its Show event unless the
 * dialog already carries the marker. Ctl3dAutoSubclass and Ctl3dSubclassDlg do nothing until
 * registration has produced a style. Ctl3dUnregister removes the filter, points every widget still
 * using the shared style back to the default, clears the marker and palette on top-level widgets,
 * and only then destroys the style.
 */
#include "outside/ctl3d.h"

#include <memory>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Dynamic property that HasCtl3dLook reads and Ctl3dUnregister clears.
constexpr const char* kLookProperty = "Ctl3dLook";

// Widgets only point at this style, so Ctl3dUnregister detaches them before resetting it.
std::unique_ptr<QStyle> g_style;
bool g_auto = false;

// The classic grey palette the look is drawn in.
QPalette Ctl3dPalette() {
  const QColor face(192, 192, 192), shadow(128, 128, 128);
  QPalette palette(Qt::black, face, Qt::white, shadow, shadow, Qt::black, Qt::white, Qt::white, face);
  palette.setColor(QPalette::Shadow, Qt::black);
  palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, shadow);
  palette.setColor(QPalette::Disabled, QPalette::Text, shadow);
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, shadow);
  return palette;
}

void ApplyLook(QWidget* widget) {
  widget->setStyle(g_style.get());
  // findChildren searches recursively, so controls at any depth get the style; widgets added later
  // do not.
  for (QWidget* child : widget->findChildren<QWidget*>()) child->setStyle(g_style.get());
}

// Gives each dialog the look as it is about to be shown for the first time.
class AutoSubclass : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && g_auto && g_style) {
      auto* dialog = qobject_cast<QDialog*>(watched);
      if (dialog && !HasCtl3dLook(dialog)) Ctl3dSubclassDlg(dialog);
    }
    // Returning false lets the Show event still reach the dialog.
    return false;
  }
};

QPointer<AutoSubclass> g_filter;

}  // namespace

bool Ctl3dRegister() {
  if (!g_style) g_style.reset(QStyleFactory::create(QStringLiteral("Windows")));
  return g_style != nullptr;
}

void Ctl3dAutoSubclass() {
  if (!g_style) return;
  g_auto = true;
  if (!g_filter) {
    g_filter = new AutoSubclass;
    // With qApp as parent, the filter dies with the application and the QPointer then reads null.
    g_filter->setParent(qApp);
    qApp->installEventFilter(g_filter);
  }
}

void Ctl3dSubclassDlg(QWidget* dialog) {
  if (!g_style || !dialog) return;
  dialog->setProperty(kLookProperty, true);
  dialog->setPalette(Ctl3dPalette());
  dialog->setAutoFillBackground(true);
  ApplyLook(dialog);
}

void Ctl3dColorChange() {
  // The look's colours are its own; open dialogs repaint with them.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (HasCtl3dLook(widget)) widget->update();
}

void Ctl3dUnregister() {
  g_auto = false;
  if (g_filter) {
    qApp->removeEventFilter(g_filter);
    // Deleting through the QPointer nulls it, so a later Ctl3dAutoSubclass installs a fresh
    // filter.
    delete g_filter;
  }
  // Dialogs still open keep a look that no longer exists: they return to the desktop's.
  for (QWidget* widget : QApplication::allWidgets())
    if (widget->style() == g_style.get()) widget->setStyle(nullptr);
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (HasCtl3dLook(widget)) {
      widget->setProperty(kLookProperty, QVariant());
      widget->setPalette(QPalette());
    }
  // Reset last, once no widget still draws with it.
  g_style.reset();
}

bool Ctl3dRegistered() { return g_style != nullptr; }

bool HasCtl3dLook(const QWidget* dialog) { return dialog && dialog->property(kLookProperty).toBool(); }

#pragma once

#include <functional>
#include <vector>

#include <QString>

class QDialog;
class QWidget;

// Tabbed pages in a dialog: a placeholder frame of the host dialog is replaced by a tab strip
// whose pages hold further controls. Every page's controls are children of the host, so the
// host reads and sets any of them by id (DlgItem) whichever page shows.

struct TabPage {
  QWidget* page;    // its controls carry their ids; the strip takes ownership
  QString caption;  // the tab's caption
};

// Builds the strip in place of the host's control `placeholderId` with the pages in order.
// Returns false when the host has no such control.
bool TabDlgCreate(QWidget* host, int placeholderId, const std::vector<TabPage>& pages);
// Shows page `index` (0-based) and hides the others.
void TabDlgShowPage(QWidget* host, int index);
// The index of the page that shows, -1 when the host has no pages.
int TabDlgCurrentPage(const QWidget* host);
// The 3-D look of the pages (flat pages without it).
void TabDlgSet3D(QWidget* host, bool on);
// From now on a page selected by the user calls `changed` with its index; an empty function
// stops the calls.
void TabDlgNotify(QWidget* host, std::function<void(int index)> changed);

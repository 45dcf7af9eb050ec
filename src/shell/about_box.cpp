/*
 * Shows the modal About box: a picture, a version line and an OK button, sized fixed to fit them.
 * While it waits, a timer makes three points of the picture sparkle in turn, one every 900
 * milliseconds, until the box closes.
 */
#include "shell/about_box.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/format.h"
#include "platform/qt/dialogs.h"
#include "shell/binder_painting.h"
#include "shell/sparkle.h"

void RunAboutBox(QWidget* owner) {
  QDialog dialog(owner);
  dialog.setWindowTitle(QStringLiteral("About Quendry"));
  auto* layout = new QVBoxLayout(&dialog);

  auto* picture = new QLabel;
  SetDlgItemId(picture, 101);
  picture->setPixmap(BitmapResource(4094));
  picture->setAlignment(Qt::AlignCenter);
  layout->addWidget(picture);

  auto* version = new QLabel(QString::fromStdString(
      FormatText("Version %s, last compiled: %s", {"v3.1", "Sat Aug 19 13:52:46 1995"}, 128)));
  SetDlgItemId(version, 105);
  version->setFont(VarFont());
  version->setAlignment(Qt::AlignCenter);
  layout->addWidget(version);

  auto* ok = new QPushButton(QStringLiteral("OK"));
  SetDlgItemId(ok, 104);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  dialog.setFixedSize(dialog.sizeHint());

  // While the box waits, three points of its picture sparkle in turn.
  QTimer idle(&dialog);
  int turn = 0;
  // The lambda captures `turn` and `picture` by reference, which holds because the timer is a
  // local that dies when this function returns.
  QObject::connect(&idle, &QTimer::timeout, &dialog, [&] {
    const QPoint points[] = {{60, 40}, {235, 70}, {150, 165}};
    const QSize size = picture->pixmap().size();
    // The label centres its pixmap, so the sparkle points, given from the pixmap's top-left
    // corner, are moved by the empty margin around it.
    const QPoint origin((picture->width() - size.width()) / 2, (picture->height() - size.height()) / 2);
    // `turn++ % 3` cycles through the points 0, 1, 2, 0, and so on.
    Sparkle(picture, origin + points[turn++ % 3]);
  });
  idle.start(900);
  RunModalDialog(dialog);
}

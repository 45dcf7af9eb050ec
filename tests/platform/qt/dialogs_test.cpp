/*
 * Tests the Qt dialog helpers: controls found and driven by numeric ids, the position a dialog is
 * centred at, the outline rectangles of the opening and closing animation, RunModalDialog with a
 * scripted answerer and with a real modal loop, the file, colour and font choosers, and bitmaps
 * looked up by number. An answerer passed to SetDialogAnswerer stands in for the user and returns
 * the dialog's result. cleanup clears it and the animation setting after every test, so no
 * scripted answer reaches the next test.
 */
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/qt/common_dialogs.h"
#include "platform/qt/dialogs.h"

namespace {

// A dialog built in code as every dialog of the programs is: controls carry their ids.
struct SampleDialog : QDialog {
  QLineEdit* edit = new QLineEdit;
  QCheckBox* check = new QCheckBox("&Check");
  QPushButton* ok = new QPushButton("&OK");
  // The edit and check box sit inside a nested widget, so the id lookups are tested on controls
  // that are not direct children of the dialog.
  SampleDialog() {
    auto* layout = new QVBoxLayout(this);
    auto* group = new QWidget;
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(edit);
    inner->addWidget(check);
    layout->addWidget(group);
    layout->addWidget(ok);
    SetDlgItemId(edit, 110);
    SetDlgItemId(check, 100);
    SetDlgItemId(ok, 180);
    // OK ends the dialog with 1 only when the edit reads as the number 2, so the result shows
    // whether the typed text was read.
    connect(ok, &QPushButton::clicked, this, [this] { done(GetDlgItemInt(this, 110) == 2 ? 1 : 0); });
  }
};

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    SetDialogAnswerer({});
    SetExplodingDialogsSetting(nullptr);
  }

  void centeredPosition_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QPoint>("expected");
    // Centred: x = 100 + (400 - 200) / 2 = 200, y = 100 + (300 - 100) / 2 = 200.
    QTest::newRow("centred over the window") << QSize(200, 100) << QRect(100, 100, 400, 300) << QPoint(200, 200);
    QTest::newRow("wider than the room to the right ends at the screen edge")
        << QSize(300, 100) << QRect(800, 100, 200, 200) << QPoint(724, 150);
    // Centring gives y = 600 + (160 - 300) / 2 = 530, which would end at 830, so it moves up to
    // 768 - 300 = 468.
    QTest::newRow("below the screen moves up") << QSize(100, 300) << QRect(0, 600, 100, 160) << QPoint(0, 468);
    // Centring would give -250 and -150, which are raised to 0.
    QTest::newRow("never negative") << QSize(600, 400) << QRect(0, 0, 100, 100) << QPoint(0, 0);
    // An empty rectangle centres on the screen: (1024 - 224) / 2 = 400 and (768 - 168) / 2 = 300.
    QTest::newRow("no window: centred on the screen") << QSize(224, 168) << QRect() << QPoint(400, 300);
  }
  void centeredPosition() {
    QFETCH(QSize, size);
    QFETCH(QRect, over);
    QFETCH(QPoint, expected);
    // Every row uses a 1024 by 768 screen.
    QCOMPARE(CenteredPosition(size, over, QRect(0, 0, 1024, 768)), expected);
  }

  void outlinesGrowFromTheCentreAndShrinkBack() {
    const QRect frame(10, 20, 100, 60);  // centre (60, 50)
    const std::vector<QRect> grow = ExplodeOutlines(frame);
    QCOMPARE(grow.size(), std::size_t(14));
    // Each step grows by 4 in both directions: after 13 steps the width and height are 4 + 13 * 4
    // = 56, and x = 58 - 13 * 2 = 32.
    QCOMPARE(grow.front(), QRect(58, 48, 4, 4));
    QCOMPARE(grow.back(), QRect(32, 22, 56, 56));  // still strictly inside the frame
    const std::vector<QRect> shrink = ImplodeOutlines(frame);
    QCOMPARE(shrink.size(), std::size_t(14));
    QCOMPARE(shrink.front(), frame);
    // Shrinking by 4 per step from 100 by 60 leaves 100 - 52 = 48 by 60 - 52 = 8 at the 14th
    // outline.
    QCOMPARE(shrink.back(), QRect(36, 46, 48, 8));
    // A 4 by 4 frame has no room for an outline strictly inside it, so nothing is drawn.
    QVERIFY(ExplodeOutlines(QRect(0, 0, 4, 4)).empty());
  }

  void animationOnlyWhileTheSettingIsOn() {
    bool exploding = false;
    SetExplodingDialogsSetting(&exploding);
    SetDialogAnswerer([](QDialog&) { return 1; });
    SampleDialog dialog;
    dialog.resize(120, 80);
    // OutlinesDrawn counts every outline drawn so far, so the difference shows whether the
    // animation ran.
    int before = OutlinesDrawn();
    QCOMPARE(RunModalDialog(dialog), 1);
    QCOMPARE(OutlinesDrawn(), before);

    exploding = true;  // read at the next dialog, not copied
    before = OutlinesDrawn();
    RunModalDialog(dialog);
    const QRect frame = dialog.frameGeometry();
    // With the setting on, one dialog draws both the growing and the shrinking outlines of its
    // frame.
    QCOMPARE(OutlinesDrawn() - before, int(ExplodeOutlines(frame).size() + ImplodeOutlines(frame).size()));
  }

  void answererDrivesTheDialogByIds() {
    // The answerer fills controls by id and clicks OK, whose handler calls done, so d.result() is
    // the dialog's own result.
    SetDialogAnswerer([](QDialog& d) {
      // The leading blank and the trailing letter are skipped or ignored, as the later read of 2
      // shows.
      SetDlgItemText(&d, 110, " 2x");
      CheckDlgButton(&d, 100, true);
      DlgItemAs<QPushButton>(&d, 180)->click();
      return d.result();
    });
    SampleDialog dialog;
    QCOMPARE(RunModalDialog(dialog), 1);
    QVERIFY(IsDlgButtonChecked(&dialog, 100));
    QCOMPARE(GetDlgItemInt(&dialog, 110), 2);
    // done hides the dialog even though no real loop ran.
    QVERIFY(!dialog.isVisible());
    // An id that no control carries gives null.
    QVERIFY(!DlgItem(&dialog, 999));
    QCOMPARE(DlgItemId(dialog.ok), 180);
  }

  void realModalLoopReturnsTheResult() {
    QWidget owner;
    owner.setGeometry(100, 100, 500, 400);
    owner.show();
    SampleDialog dialog;
    dialog.setParent(&owner, Qt::Dialog);
    // A zero-delay timer fires only once the modal loop is running, so this click ends a real
    // loop.
    QTimer::singleShot(0, &dialog, [&] {
      SetDlgItemInt(&dialog, 110, 2);
      dialog.ok->click();
    });
    QCOMPARE(RunModalDialog(dialog), 1);
    // Centred over its owner (the frame, unknown before the dialog shows, may shift it a little).
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 4, qPrintable(QString("off by %1,%2").arg(offset.x()).arg(offset.y())));
  }

  void fileChooserAnsweredThroughItsControls() {
    QTemporaryDir dir;
    const QString path = dir.filePath("CARDS.QDR");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FileDialogRequest request{"File Merge", {{"Quendry (*.QDR)", "*.qdr"}}, dir.path(), true, {}};
    QString filters;
    SetDialogAnswerer([&](QDialog& d) {
      auto& chooser = static_cast<QFileDialog&>(d);
      filters = chooser.nameFilters().join('|');
      // Ticking the chooser's check box is what makes the answer read-only.
      chooser.findChild<QCheckBox*>()->setChecked(true);
      chooser.selectFile(path);
      d.accept();  // QFileDialog::accept, through the public base
      return d.result();
    });
    const auto answer = GetOpenFileName(nullptr, request);
    QVERIFY(answer.has_value());
    QCOMPARE(answer->path, path);
    QVERIFY(answer->readOnly);
    // The pattern is offered in both lower and upper case.
    QCOMPARE(filters, QString("Quendry (*.QDR) (*.qdr *.QDR)"));

    SetDialogAnswerer([](QDialog& d) {
      // A rejected chooser gives no answer.
      d.reject();
      return d.result();
    });
    QVERIFY(!GetSaveFileName(nullptr, request).has_value());
  }

  // A name typed without an extension gets the suffix before the chooser checks for a file to
  // replace, so an existing NOTES.QDR is asked about when the user types NOTES.
  void saveChooserAddsTheSuffixBeforeItsReplaceCheck() {
    QTemporaryDir dir;
    FileDialogRequest request{"Save", {{"Quendry (*.QDR)", "*.qdr"}}, dir.path(), false, "QDR"};
    QStringList chosen;
    SetDialogAnswerer([&](QDialog& d) {
      auto& chooser = static_cast<QFileDialog&>(d);
      chooser.selectFile("NOTES");
      chosen = chooser.selectedFiles();
      d.reject();
      return d.result();
    });
    QVERIFY(!GetSaveFileName(nullptr, request).has_value());
    QCOMPARE(chosen, QStringList{QDir(dir.path()).filePath("NOTES.QDR")});
  }

  void scriptedChooserAnswers() {
    // Queued answers replace the choosers: each call takes the next one, and an empty queue
    // answers as cancelled.
    CommonDialogAnswers answers;
    answers.colors.push_back(QColor(1, 2, 3));
    answers.files.push_back(FileDialogAnswer{"/tmp/A.CSV", false});
    // The previous answers are kept and put back at the end, so other tests see the choosers as
    // before.
    CommonDialogAnswers* previous = SetCommonDialogAnswers(&answers);
    std::array<QColor, 16> custom;
    QCOMPARE(ChooseColor(nullptr, Qt::white, custom), std::optional<QColor>(QColor(1, 2, 3)));
    QVERIFY(!ChooseColor(nullptr, Qt::white, custom).has_value());  // queue empty: cancelled
    QCOMPARE(GetOpenFileName(nullptr, {"Open", {}, "/tmp", false, {}})->path, QString("/tmp/A.CSV"));
    // The open request is recorded along with the answer it received.
    QCOMPARE(answers.fileRequests.size(), std::size_t(1));
    // No font is queued, so the font chooser answers as cancelled.
    QVERIFY(!ChooseFont(nullptr, {}, true).has_value());
    SetCommonDialogAnswers(previous);
  }

  void bitmapResourcesByNumber() {
    // An unknown number gives a null pixmap.
    QVERIFY(BitmapResource(123456).isNull());
    QPixmap surface(10, 10);
    QPainter painter(&surface);
    DrawBitmapResource(painter, 123456, 0, 0);  // a missing picture draws nothing
  }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"

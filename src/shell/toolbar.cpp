/*
 * Draws, caches and shows the toolbar's 36 x 36 button pictures. A picture number packs a command
 * and a form; ToolbarBitmap splits it, draws through DrawButton only when QPixmapCache lacks the
 * key "toolbar:<id>", and keeps the result. ToolbarButton builds that number in each paint from
 * its command and its enabled and pressed state, so changing the command needs only a repaint.
 */
#include "shell/toolbar.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>

#include "platform/qt/dialogs.h"
#include "shell/binder_painting.h"

const Command kPaletteCommands[42] = {
    Command::FileNew, Command::FileOpen, Command::FileSave,
    Command::FileSaveAs, Command::FileMerge, Command::FilePrint,
    Command::FilePrinterSetup, Command::FileExit, Command::EditUndo,
    Command::EditCut, Command::EditCopy, Command::EditPaste,
    Command::EditClear, Command::EditAttachments, Command::FileSort,
    Command::CardAppend, Command::CardInsert, Command::CardDuplicate,
    Command::CardDelete, Command::CardDial, Command::ViewContents,
    Command::ViewExpand, Command::ViewCollapse, Command::ViewPriorPage,
    Command::ViewNextPage, Command::ViewFirstPage, Command::ViewLastPage,
    Command::ViewGoto, Command::ViewSearch, Command::FormatRegular,
    Command::FormatBold, Command::FormatItalic, Command::FormatLeft,
    Command::FormatRight, Command::FormatCenter, Command::FormatFont,
    Command::FormatColor, Command::OptionsPreferences, Command::OptionsToolbar,
    Command::OptionsInformation, Command::HelpIndex, Command::HelpAbout,
};

namespace {

constexpr int kSize = 36;

// The symbol of a command, drawn into the 28 x 28 middle of the button.
QImage Symbol(int command) {
  // A command without a resource gets a transparent 28 x 28 image, so its button shows the bare
  // bevel.
  const QString path = QStringLiteral(":/toolbar/%1.png").arg(command);
  QImage image;
  if (!QFile::exists(path) || !image.load(path)) {
    image = QImage(28, 28, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
  }
  return image;
}

// The dark strokes of the symbol in one colour, for the etched look of a disabled button;
// light fills drop out, so the drawing keeps its outlines.
QImage Silhouette(const QImage& symbol, const QColor& color) {
  const QImage source = symbol.convertToFormat(QImage::Format_ARGB32);
  QImage out(source.size(), QImage::Format_ARGB32);
  out.fill(Qt::transparent);
  // Alpha is dropped here and set to full for each kept pixel, so the silhouette is opaque
  // wherever it draws.
  const QRgb etched = color.rgb() & 0x00FFFFFFu;
  for (int y = 0; y < source.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    // A pixel is kept only when it is mostly opaque (alpha above 96) and dark (grey below 115);
    // all others stay transparent.
    for (int x = 0; x < source.width(); ++x)
      if (qAlpha(in[x]) > 96 && qGray(in[x]) < 115) line[x] = etched | 0xFF000000u;
  }
  return out;
}

QPixmap DrawButton(int command, ToolbarForm form) {
  QPixmap pixmap(kSize, kSize);
  QPainter p(&pixmap);
  DrawPanel(p, {0, 0, kSize, kSize}, 0);
  const Rect inner{0, 0, kSize, kSize};
  if (form == ToolbarPressed) {
    // Pressed in: the shadow moves to the top and left, and the symbol one pixel down-right.
    p.fillRect(1, 1, kSize - 2, 1, kDarkGray);
    p.fillRect(1, 1, 1, kSize - 2, kDarkGray);
  } else {
    DrawBevel(p, inner, true);
    DrawBevel(p, {1, 1, kSize - 1, kSize - 1}, true);
  }
  const QImage symbol = Symbol(command);
  // An offset of 4 centres the 28-pixel symbol in 36 ((36 - 28) / 2); pressed adds one pixel down
  // and to the right.
  const int offset = form == ToolbarPressed ? 5 : 4;
  if (form == ToolbarDisabled) {
    // The white copy, one pixel down-right and under the grey one, makes the engraved look.
    p.drawImage(offset + 1, offset + 1, Silhouette(symbol, Qt::white));
    p.drawImage(offset, offset, Silhouette(symbol, kDarkGray));
  } else {
    p.drawImage(offset, offset, symbol);
  }
  return pixmap;
}

}  // namespace

QPixmap ToolbarBitmap(int id) {
  const QString key = QStringLiteral("toolbar:%1").arg(id);
  QPixmap pixmap;
  if (!QPixmapCache::find(key, &pixmap)) {
    // For example, id 191 draws command 19 pressed. A last digit above 2 is clamped to the
    // disabled form, and a negative remainder to the released one.
    pixmap = DrawButton(id / 10, static_cast<ToolbarForm>(std::clamp(id % 10, 0, 2)));
    QPixmapCache::insert(key, pixmap);
  }
  return pixmap;
}

ToolbarButton::ToolbarButton(int position, QWidget* parent) : QAbstractButton(parent), position_(position) {
  SetDlgItemId(this, 9000 + position);
  setFixedSize(kSize, kSize);
  setFocusPolicy(Qt::StrongFocus);
}

void ToolbarButton::SetCommand(Command command) {
  command_ = command;
  update();
}

void ToolbarButton::paintEvent(QPaintEvent*) {
  // Disabled wins over pressed, so a disabled button never shows pressed in.
  const ToolbarForm form = !isEnabled() ? ToolbarDisabled : isDown() ? ToolbarPressed : ToolbarReleased;
  QPainter painter(this);
  painter.drawPixmap(0, 0, ToolbarBitmap(CommandNumber(command_) * 10 + form));
}

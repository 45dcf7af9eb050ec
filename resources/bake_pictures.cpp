// Build tool: draws the SVG pictures into PNG files, so that the programs start without parsing
// drawings. Usage: bake_pictures [--size N] OUT_DIR SVG...
// Each picture is drawn at its own size, or N by N pixels with --size (the desktop's icons).
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // the drawings' texts need the font database
  QStringList args = QGuiApplication::arguments();
  args.removeFirst();
  int size = 0;
  if (args.size() >= 2 && args[0] == QLatin1String("--size")) {
    size = args[1].toInt();
    args.remove(0, 2);
  }
  if (args.size() < 2) return 2;
  for (qsizetype i = 1; i < args.size(); ++i) {
    QSvgRenderer svg(args[i]);
    if (!svg.isValid()) return 1;
    QImage image(size > 0 ? QSize(size, size) : svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    const QString out = QDir(args[0]).filePath(QFileInfo(args[i]).completeBaseName() + ".png");
    if (!image.save(out)) return 1;
  }
  return 0;
}

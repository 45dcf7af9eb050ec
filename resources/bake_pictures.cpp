// Build tool: draws the SVG pictures into PNG files at their own size, so that the programs
// start without parsing drawings. Usage: bake_pictures OUT_DIR SVG...
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // the drawings' texts need the font database
  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 3) return 2;
  for (qsizetype i = 2; i < args.size(); ++i) {
    QSvgRenderer svg(args[i]);
    if (!svg.isValid()) return 1;
    QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    const QString out = QDir(args[1]).filePath(QFileInfo(args[i]).completeBaseName() + ".png");
    if (!image.save(out)) return 1;
  }
  return 0;
}

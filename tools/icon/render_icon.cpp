// Renders the application icon SVG into the PNG sizes the desktop entry installs.
// Usage: kolvera-render-icon ICON.svg OUTDIR  (writes OUTDIR/<n>x<n>/kolvera.png)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Each size is rendered straight from the SVG, smallest first; the first failed save ends the run
// with 1, leaving the smaller icons written.
int main(int argc, char** argv) {
    // Has to come before the application object, which picks its platform plugin on construction;
    // no display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kolvera-render-icon ICON.svg OUTDIR\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "kolvera-render-icon: cannot read %s\n", argv[1]);
        return 1;
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, which would show wherever the drawing is
        // transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        // Both %2 marks take the one size, so 48 gives OUTDIR/48x48.
        const QString dir = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        QDir().mkpath(dir);
        if (!image.save(dir + QStringLiteral("/kolvera.png")))
            return 1;
    }
    return 0;
}

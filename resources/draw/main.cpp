// SPDX-License-Identifier: GPL-3.0-or-later
// drawresources <output folder>: draws the program's pictures and writes them into the folder.

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

#include <functional>
#include <utility>

#include "Banner.h"
#include "BookIcon.h"
#include "CursorWriter.h"
#include "GifWriter.h"
#include "HandCursor.h"
#include "Heading.h"
#include "IconWriter.h"
#include "SvgWriter.h"

using namespace draw;

namespace {

// Draws a fixed list of pictures and writes each into the folder given on the command line. main()
// checks the argument, the fonts and the folder first, so that nothing is written when one of them
// is wrong. It then walks a table that pairs each file name with a function that renders and saves
// that picture, and prints the path of each finished file. Errors go to one shared stream on
// stderr; the exit code is 2 for wrong usage and 1 for any other failure.
QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

bool writeJpeg(const QString& path, const QImage& image) {
    QImageWriter writer(path, "jpeg");
    // On Qt's scale of 0 to 100 this favours fidelity over size, and the optimised write below
    // takes more time to make the file smaller without changing the picture.
    writer.setQuality(95);
    writer.setOptimizedWrite(true);
    return writer.write(image);
}

}  // namespace

int main(int argc, char* argv[]) {
    // The application object must exist before the font database is asked or text is drawn. It
    // also removes Qt's own options from the arguments, leaving the program name and the folder,
    // hence the size of 2.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err() << "usage: drawresources <output folder>\n";
        return 2;
    }
    // Another font would silently change the pictures; the fonts come from Debian's
    // fonts-noto-core.
    for (const QString& family :
         {Heading::fontFamily(), Banner::nameFamily(), Banner::versionFamily()}) {
        // Qt would quietly put another family in place of a missing one, so the drawing code
        // itself would not fail.
        if (!QFontDatabase::hasFamily(family)) {
            err() << "drawresources: font \"" << family
                  << "\" is not installed (fonts-noto-core)\n";
            return 1;
        }
    }
    const QDir out(args[1]);
    // The path "." stands for the folder itself. Missing parents are created too, and a folder
    // that already exists counts as success.
    if (!out.mkpath(QStringLiteral("."))) {
        err() << "drawresources: cannot create " << args[1] << '\n';
        return 1;
    }

    // The entries hold functions rather than images, so a picture is rendered only when its turn
    // comes. The same icon is rendered afresh for each size and format.
    const QList<std::pair<QString, std::function<bool(const QString&)>>> files{
        {QStringLiteral("mirvane.ico"),
         [](const QString& path) { return IconWriter::write(path, BookIcon::render(48)); }},
        {QStringLiteral("mirvane-48.png"),
         [](const QString& path) { return BookIcon::render(48).save(path); }},
        {QStringLiteral("mirvane-128.png"),
         [](const QString& path) { return BookIcon::render(128).save(path); }},
        {QStringLiteral("mirvane-256.png"),
         [](const QString& path) { return BookIcon::render(256).save(path); }},
        {QStringLiteral("mirvane.svg"),
         [](const QString& path) {
             return SvgWriter::write(path, BookIcon::shapes(256), BookIcon::frame());
         }},
        {QStringLiteral("hand.cur"),
         [](const QString& path) {
             return CursorWriter::write(path, HandCursor::render(), HandCursor::palette(),
                                        HandCursor::hotSpot());
         }},
        {QStringLiteral("heading.jpg"),
         [](const QString& path) { return writeJpeg(path, Heading::render(1)); }},
        {QStringLiteral("heading@2x.jpg"),
         [](const QString& path) { return writeJpeg(path, Heading::render(2)); }},
        {QStringLiteral("banner.gif"),
         [](const QString& path) { return GifWriter::write(path, Banner::render(1)); }},
        {QStringLiteral("banner@2x.gif"),
         [](const QString& path) { return GifWriter::write(path, Banner::render(2)); }},
    };
    for (const auto& [name, write] : files) {
        const QString path = out.filePath(name);
        // The first failure ends the run; files written before it stay in the folder.
        if (!write(path)) {
            err() << "drawresources: cannot write " << path << '\n';
            return 1;
        }
        // The temporary stream is flushed as it is destroyed, so each path appears as soon as its
        // file is done.
        QTextStream(stdout) << path << '\n';
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <cstdlib>

namespace {

// Checks the pictures built into the program at two levels: as Qt decodes them, and as raw bytes
// where the decoder would hide the details. Data rows give each picture's path, leading bytes and
// size, and the doubled pictures are compared with their single-scale partners. The icon and
// cursor tests walk the file headers with littleEndian(). A resource that cannot be opened yields
// an empty array, so the signature or size check that follows fails. The process must run at scale
// factor 2, which main() sets before the application object exists.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts at the highest byte and shifts each lower one in: the bytes E8 02 00 00 give 2, then 2 *
// 256 + 232 = 744. The cast to quint8 matters where char is signed, since E8 would otherwise be
// negative and fill the upper bits. The caller must make sure that at + size lies within the
// array, and size may be 4 at most.
quint32 littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}

// Counts distinct pixel values, alpha included. A picture that decoded to one flat colour gives 1.
qsizetype colourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

// The mean difference per colour channel, 0 to 255, of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b) {
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Averages over three channels, leaving alpha out. A single pixel that differs by 30 in red
    // alone gives 30 / 3 = 10. The second picture must be at least as large as the first, whose
    // coordinates are used for both.
    return double(sum) / (3.0 * a.width() * a.height());
}

}  // namespace

// The pictures come from the resources library alone: nothing here registers them.
class TestResources : public QObject {
    Q_OBJECT

private slots:
    void picturesLoad_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<QSize>("size");
        // The length 4 is spelled out because the text starts with a zero byte and would otherwise
        // be taken as empty, a prefix that matches anything.
        QTest::newRow("icon") << QStringLiteral(":/mirvane/mirvane.ico")
                              << QByteArray("\0\0\1\0", 4) << QSize(48, 48);
        QTest::newRow("cursor") << QStringLiteral(":/mirvane/hand.cur") << QByteArray("\0\0\2\0", 4)
                                << QSize(32, 32);
        QTest::newRow("heading") << QStringLiteral(":/mirvane/heading.jpg")
                                 << QByteArray("\xff\xd8\xff") << QSize(268, 47);
        QTest::newRow("banner") << QStringLiteral(":/mirvane/banner.gif") << QByteArray("GIF89a")
                                << QSize(709, 46);
        // The @2x sizes are exactly double: 268 x 47 becomes 536 x 94. doubleScalePictures()
        // depends on that.
        QTest::newRow("heading@2x") << QStringLiteral(":/mirvane/heading@2x.jpg")
                                    << QByteArray("\xff\xd8\xff") << QSize(536, 94);
        QTest::newRow("banner@2x")
            << QStringLiteral(":/mirvane/banner@2x.gif") << QByteArray("GIF89a") << QSize(1418, 92);
        // The side length sets the row name, the file name and the expected size, so 128 means
        // mirvane-128.png at 128 x 128.
        for (const int side : {48, 128, 256}) {
            QTest::addRow("book %d", side) << QStringLiteral(":/mirvane/mirvane-%1.png").arg(side)
                                           << QByteArray("\x89PNG\r\n\x1a\n") << QSize(side, side);
        }
    }

    void picturesLoad() {
        QFETCH(QString, path);
        QFETCH(QByteArray, signature);
        QFETCH(QSize, size);
        // Looks at the bytes themselves, so a file saved in another format under the old extension
        // fails even if Qt could decode it.
        QVERIFY(contents(path).startsWith(signature));
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        QVERIFY(colourCount(image) > 1);
    }

    // main() makes this a screen of twice the pixel density.
    void doubleScalePictures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("doubled");
        QTest::newRow("heading") << QStringLiteral(":/mirvane/heading.jpg")
                                 << QStringLiteral(":/mirvane/heading@2x.jpg");
        QTest::newRow("banner") << QStringLiteral(":/mirvane/banner.gif")
                                << QStringLiteral(":/mirvane/banner@2x.gif");
    }

    void doubleScalePictures() {
        QFETCH(QString, path);
        QFETCH(QString, doubled);
        // Checked first because Qt would not choose the @2x files at a ratio of 1, and the later
        // failures would be hard to read.
        QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
        const QImage one(path);
        // Brought to one pixel format so that it can be compared with the icon's picture, which is
        // converted in the same way.
        const QImage two = QImage(doubled).convertToFormat(QImage::Format_RGB32);
        // Qt takes the ratio from the @2x in the file name. At ratio 2, 536 x 94 pixels count as
        // 268 x 47 points, the size of the single picture.
        QCOMPARE(two.devicePixelRatio(), 2.0);
        QCOMPARE(two.deviceIndependentSize(), QSizeF(one.size()));

        // Asked by the 1x name, Qt hands this screen the @2x file itself.
        const QPixmap looked = QIcon(path).pixmap(one.size());
        QCOMPARE(looked.devicePixelRatio(), 2.0);
        QCOMPARE(looked.size(), one.size() * 2);
        QCOMPARE(looked.toImage().convertToFormat(QImage::Format_RGB32), two);
        QCOMPARE(QPixmap(doubled).devicePixelRatio(), 2.0);

        // The same design: brought down to 1x, it differs from the 1x picture by under a fifth of
        // what the drawing on it differs from the bare background. Moving the drawing by one point
        // makes that more than a third.
        const QImage down = two.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage bare(one.size(), QImage::Format_RGB32);
        // The top left pixel is taken as the background colour, so a picture whose drawing reaches
        // that corner would upset the measure.
        bare.fill(one.pixel(0, 0));
        // Dividing by the weight of the drawing lets one limit serve both pictures: a difference
        // of 2 against a drawing of 20 gives 0.1 and passes.
        const double share = meanDifference(one, down) / meanDifference(one, bare);
        QVERIFY2(share < 0.2, qPrintable(QString::number(share)));
    }

    void iconHoldsPaletteAndTrueColourVersions() {
        const QByteArray file = contents(QStringLiteral(":/mirvane/mirvane.ico"));
        QVERIFY(file.size() > 6);
        const int entries = int(littleEndian(file, 4, 2));
        // The directory is a 6-byte header followed by 16 bytes per entry. Checking its length
        // first keeps the reads in the loop inside the file: two entries need 38 bytes.
        QVERIFY(file.size() >= 6 + 16 * entries);
        QSet<int> depths;
        for (int i = 0; i < entries; ++i) {
            const qsizetype entry = 6 + 16 * i;
            QCOMPARE(quint8(file[entry]), 48);
            QCOMPARE(quint8(file[entry + 1]), 48);
            const int bits = int(littleEndian(file, entry + 6, 2));
            const qsizetype size = littleEndian(file, entry + 8, 4);
            const qsizetype offset = littleEndian(file, entry + 12, 4);
            // Must come before the header reads below, which start at this offset.
            QVERIFY(offset + size <= file.size());
            // The picture's own header must agree with its directory entry.
            QCOMPARE(littleEndian(file, offset + 4, 4), 48u);
            // In an icon, the bitmap header's height covers the colour rows and the mask rows
            // together, so 48 is stored as 96.
            QCOMPARE(littleEndian(file, offset + 8, 4), 96u);
            QCOMPARE(int(littleEndian(file, offset + 14, 2)), bits);
            depths.insert(bits);
        }
        // A set ignores order and repeats. Together with the image count of 2 below, it means one
        // picture of each depth.
        QCOMPARE(depths, QSet<int>({8, 32}));

        QImageReader reader(QStringLiteral(":/mirvane/mirvane.ico"));
        QCOMPARE(reader.imageCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QCOMPARE(image.size(), QSize(48, 48));
            QVERIFY(image.hasAlphaChannel());
            // A clear corner and a solid centre show that the transparency survives decoding in
            // both versions.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(24, 24)), 255);
        }
    }

    void cursorIsSixteenColoursWithFingertipHotSpot() {
        const QByteArray file = contents(QStringLiteral(":/mirvane/hand.cur"));
        // 22 bytes of directory plus 744 of picture. The latter is a 40-byte header, 16 palette
        // colours of 4 bytes, 512 bytes of pixels at 4 bits each and 128 bytes of mask.
        QCOMPARE(file.size(), 766);
        QCOMPARE(littleEndian(file, 4, 2), 1u);
        QCOMPARE(quint8(file[6]), 32);
        QCOMPARE(quint8(file[7]), 32);
        QCOMPARE(quint8(file[8]), 16);
        // In a cursor's directory entry, these two fields hold the hot spot, here x 12 and y 1,
        // where an icon keeps planes and bit depth.
        QCOMPARE(littleEndian(file, 10, 2), 12u);
        QCOMPARE(littleEndian(file, 12, 2), 1u);
        QCOMPARE(littleEndian(file, 14, 4), 744u);
        QCOMPARE(littleEndian(file, 18, 4), 22u);
        QCOMPARE(littleEndian(file, 22, 4), 40u);
        QCOMPARE(littleEndian(file, 22 + 8, 4), 64u);
        QCOMPARE(littleEndian(file, 22 + 14, 2), 4u);

        const QImage image(QStringLiteral(":/mirvane/hand.cur"));
        // The hot spot lies on a solid pixel with a clear one right above it, so it is at the tip
        // of the drawing. Redrawing the hand means moving both together.
        QCOMPARE(qAlpha(image.pixel(12, 1)), 255);
        QCOMPARE(qAlpha(image.pixel(12, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(0, 31)), 0);
    }
};

int main(int argc, char* argv[]) {
    // Qt looks for @2x pictures only on a screen that asks for them; this makes one offscreen.
    qputenv("QT_SCALE_FACTOR", "2");
    // The scale factor is read when the application object is built, so setting the variable after
    // this would have no effect.
    QGuiApplication app(argc, argv);
    TestResources test;
    // The result is the number of failed checks, which makes the process exit with a non-zero code
    // when something fails.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_resources.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Look.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QTest>

#include <algorithm>

namespace {

// The first family of font that is installed and draws every character of sample: the face the
// results box shows it in.
QString drawingFamily(const QFont& font, const QString& sample) {
    const QList<uint> characters = sample.toUcs4();
    for (const QString& family : font.families()) {
        if (!QFontDatabase::hasFamily(family)) {
            continue;
        }
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        if (std::all_of(characters.begin(), characters.end(),
                        [&](uint c) { return raw.supportsCharacter(c); })) {
            return family;
        }
    }
    return {};
}

}  // namespace

class ResultsFontTest : public QObject {
    Q_OBJECT

private slots:
    // Every script of the shipped texts has a face of its own in the list, installed, that draws
    // it whole: the Arabic with its Quranic marks, which a fallback face may lack.
    void eachScript_drawnByItsNamedFace_data() {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QStringList>("families");
        const QStringList arial{u"Arial"_qs, u"Liberation Sans"_qs, u"Arimo"_qs};
        QTest::newRow("Latin, accents") << u"Mois\u00e9s k\u0131yamet v\u00e5r"_qs << arial;
        QTest::newRow("Cyrillic")
            << u"\u041c\u0438\u043b\u043e\u0441\u0442\u0438\u0432\u044b\u0439"_qs << arial;
        QTest::newRow("Arabic with Quranic marks")
            << u"\u0628\u0650\u0633\u06e1\u0645\u0650 \u0671\u0644\u0644\u0651\u064e\u0647\u0650 \u0645\u064e\u0670\u06e5\u06dd"_qs
            << QStringList{u"Noto Naskh Arabic"_qs};
        QTest::newRow("Urdu") << u"\u0679\u06a9\u06d2 \u06ba\u06c1"_qs
                              << QStringList{u"Noto Naskh Arabic"_qs};
        QTest::newRow("Bengali")
            << u"\u09aa\u09b0\u09ae \u0995\u09b0\u09c1\u09a3\u09be\u09ae\u09df"_qs
            << QStringList{u"Lohit Bengali"_qs};
        QTest::newRow("Chinese") << u"\u5974\u6148\u7684\u4e3b"_qs
                                 << QStringList{u"WenQuanYi Micro Hei"_qs};
    }
    void eachScript_drawnByItsNamedFace() {
        QFETCH(QString, sample);
        QFETCH(QStringList, families);
        const QString family = drawingFamily(ui::look::resultsFont(9.75), sample);
        QVERIFY2(families.contains(family), qPrintable(u"drawn by \"" + family + u'"'));
    }
};

QTEST_MAIN(ResultsFontTest)
#include "tst_resultsfont.moc"

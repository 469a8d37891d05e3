// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VersePrinter.h"
#include "VerseReference.h"
#include "data/RecordScan.h"
#include "data/SuratBlocks.h"
#include "reader/AyatCount.h"

#include <QHash>
#include <QList>
#include <QString>

#include <bitset>
#include <map>

namespace cli {

// The per-record step that answers every reference of one command line from one scan: a surat, or
// a run of its ayats, from the first block of its records, as the reader screen shows a surat; one
// ayat from the whole file, as the reader screen looks it up. References are printed in the order
// given. The one being printed takes its verses as they are read; the records a later one needs
// are kept meanwhile, each a copy of its own size, so that a surat or a run printed in order holds
// one record at a time whatever its length. The scan stops once all are printed.
class ReferenceScan {
public:
    ReferenceScan(QList<VerseReference> references, VersePrinter& printer);
    Q_DISABLE_COPY_MOVE(ReferenceScan)

    data::Step operator()(const QString& record);
    // After the last record: prints every reference still waiting.
    void end();

private:
    // What the references not yet printed whole still need of one surat's first block.
    struct Kept {
        QList<QString> records;     // for a whole-surat reference
        QHash<int, QString> ayats;  // the first record of each ayat of a run, by ayat
        std::bitset<VerseReference::kHighestAyat + 1> seen;  // the ayats whose first was read
        QList<qsizetype> runs;                               // the references to runs of it
        qsizetype lastWhole = -1;
        qsizetype lastRun = -1;
    };

    void take(int surat, const QString& record);
    void takeFirstOfAyat(int surat, Kept& kept, int ayat, const QString& record);
    void lookUpAyat(const QString& record);
    [[nodiscard]] bool complete(const VerseReference& reference) const;
    void printReady();
    void begin();
    void finish(const VerseReference& reference);
    void printOfSurat(const QString& record);
    void printRun(const VerseReference& reference, bool blockBehind);

    QList<VerseReference> references_;
    VersePrinter& printer_;  // not owned
    data::SuratBlocks blocks_;
    std::map<int, Kept> kept_;
    // The first record of each ayat asked for alone, by surat * 1000 + ayat; null until found.
    QHash<int, QString> ayats_;
    qsizetype ayatsFound_ = 0;
    qsizetype next_ = 0;         // the reference being printed: the first not yet printed whole
    int nextAyat_ = 0;           // of a run being printed, the next ayat to print
    reader::AyatCount printed_;  // the records printed, as saved, of a surat being printed
    bool atEnd_ = false;
};

}  // namespace cli

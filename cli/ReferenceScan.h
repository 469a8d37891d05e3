// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "VersePrinter.h"
#include "VerseReference.h"
#include "data/RecordScan.h"
#include "data/SuratBlock.h"

#include <QHash>
#include <QList>
#include <QString>

#include <map>

namespace cli {

// The per-record step that answers every reference of one command line from one scan: a surat, or
// a run of its ayats, from the first block of its records, as the reader screen shows a surat; one
// ayat from the whole file, as the reader screen looks it up. Each reference is printed, in the
// order given, as soon as the records it needs have been read; the scan stops once all are.
class ReferenceScan {
public:
    ReferenceScan(QList<VerseReference> references, VersePrinter& printer);
    Q_DISABLE_COPY_MOVE(ReferenceScan)

    data::Step operator()(const QString& record);
    // After the last record: prints every reference still waiting.
    void end();

private:
    struct Surat {
        explicit Surat(int number);
        data::SuratBlock block;
        bool ended = false;
        qsizetype count = 0;  // the records of its block
        // Kept while a later reference shows this surat, or a run of it.
        QList<QString> records;
        QHash<int, qsizetype> firstOfAyat;  // in records
        int lastUser = -1;                  // the last such reference
    };

    [[nodiscard]] bool complete(const VerseReference& reference) const;
    void printReady();
    void print(const VerseReference& reference);
    void printSurat(const Surat& surat, int number);
    void printRun(const Surat& surat, const VerseReference& reference);

    QList<VerseReference> references_;
    VersePrinter& printer_;  // not owned
    std::map<int, Surat> surats_;
    // The first record of each ayat asked for alone, by surat * 1000 + ayat; null until found.
    QHash<int, QString> ayats_;
    qsizetype ayatsFound_ = 0;
    qsizetype next_ = 0;  // the first reference not yet printed
    bool atEnd_ = false;
};

}  // namespace cli

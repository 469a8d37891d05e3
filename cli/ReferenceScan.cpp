// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceScan.h"

#include "Console.h"
#include "data/VerseKey.h"
#include "text/Text.h"

#include <utility>

namespace cli {

namespace {

// Answers a list of references from one pass over the records, printing in the order given. The
// constructor sorts the references into single ayats, looked up by key anywhere in the file, and
// surats or runs, gathered from the surat's block. Each record is filed under what still needs it,
// then printReady prints from next_ onwards until it meets a reference whose records are not all
// in. Once the scan is over, end must be called to release whatever still waits.
constexpr int kAyatsPerSurat = 1000;

bool isRun(const VerseReference& reference) {
    return !reference.wholeSurat() && reference.firstAyat != reference.lastAyat;
}

// The scan's record carries the room of the longest record read so far; a kept one, its own.
QString ownCopy(const QString& record) {
    return QString(record.constData(), record.size());
}

// With surat 1, 7 ayats, first 8 and last 10 this tells "surat 1 has 7 ayats; there are no ayats 8
// to 10". The count is final by then, because callers get here only once the block has ended or
// the scan is over.
void tellMissing(int surat, qsizetype ayats, int first, int last) {
    const QString held = u"surat " + QString::number(surat) + u" has " + QString::number(ayats) +
                         (ayats == 1 ? u" ayat; " : u" ayats; ");
    console::tell(held + (first == last ? QString(u"there is no ayat " + QString::number(first))
                                        : QString(u"there are no ayats " + QString::number(first) +
                                                  u" to " + QString::number(last))));
}

void tellNoAyat(int surat) {
    console::tell(u"the database holds no ayat of surat " + QString::number(surat));
}

}  // namespace

ReferenceScan::ReferenceScan(QList<VerseReference> references, VersePrinter& printer)
    : references_(std::move(references)), printer_(printer) {
    for (qsizetype i = 0; i < references_.size(); ++i) {
        const VerseReference& reference = references_[i];
        Kept& kept = kept_[reference.surat];
        if (reference.wholeSurat()) {
            kept.lastWhole = i;
        } else if (isRun(reference)) {
            kept.runs.append(i);
            kept.lastRun = i;
        } else {
            ayats_.insert(reference.surat * kAyatsPerSurat + reference.firstAyat, QString());
        }
    }
    begin();
}

data::Step ReferenceScan::operator()(const QString& record) {
    if (const int surat = blocks_.take(record); surat != 0) {
        take(surat, record);
    }
    lookUpAyat(record);
    printReady();
    return next_ == references_.size() || printer_.failed() ? data::Step::Stop : data::Step::GoOn;
}

void ReferenceScan::end() {
    // A block that runs to the last record never meets a record outside it, so only this flag
    // makes its references complete.
    atEnd_ = true;
    printReady();
}

// A record of surat's first block: printed at once when the surat is being printed, kept when a
// later reference needs it.
void ReferenceScan::take(int surat, const QString& record) {
    const auto found = kept_.find(surat);
    if (found == kept_.end()) {
        return;
    }
    Kept& kept = found->second;
    if (next_ < references_.size() && references_[next_].surat == surat &&
        references_[next_].wholeSurat()) {
        printOfSurat(record);
    }
    if (kept.lastWhole > next_) {
        kept.records.append(ownCopy(record));
    }
    if (kept.lastRun >= next_) {
        const std::optional<data::VerseKey> key = data::VerseKey::read(record);
        if (key && !kept.seen[std::size_t(key->ayat)]) {
            kept.seen.set(std::size_t(key->ayat));
            takeFirstOfAyat(surat, kept, key->ayat, record);
        }
    }
}

// The run being printed takes the record at once when its ayat is the next one it prints.
void ReferenceScan::takeFirstOfAyat(int surat, Kept& kept, int ayat, const QString& record) {
    qsizetype from = next_;  // the first run that needs it kept
    if (next_ < references_.size()) {
        const VerseReference& current = references_[next_];
        if (current.surat == surat && isRun(current) && ayat == nextAyat_) {
            printer_.add(record);
            ++nextAyat_;
            printRun(current, false);
            ++from;
        }
    }
    for (const qsizetype run : std::as_const(kept.runs)) {
        if (run >= from && references_[run].firstAyat <= ayat &&
            ayat <= references_[run].lastAyat) {
            kept.ayats.insert(ayat, ownCopy(record));
            return;
        }
    }
}

void ReferenceScan::lookUpAyat(const QString& record) {
    if (ayatsFound_ == ayats_.size()) {
        return;
    }
    if (const std::optional<data::VerseKey> key = data::VerseKey::read(record)) {
        const auto found = ayats_.find(key->surat * kAyatsPerSurat + key->ayat);
        if (found != ayats_.end() && found->isNull()) {
            *found = ownCopy(record);  // never null: it holds its key
            ++ayatsFound_;
        }
    }
}

bool ReferenceScan::complete(const VerseReference& reference) const {
    if (atEnd_) {
        return true;
    }
    if (reference.wholeSurat()) {
        return blocks_.ended(reference.surat);
    }
    if (isRun(reference)) {
        return blocks_.ended(reference.surat) || nextAyat_ > reference.lastAyat;
    }
    return !ayats_.value(reference.surat * kAyatsPerSurat + reference.firstAyat).isNull();
}

void ReferenceScan::printReady() {
    while (next_ < references_.size() && !printer_.failed() && complete(references_[next_])) {
        finish(references_[next_]);
        Kept& kept = kept_.at(references_[next_].surat);
        if (kept.lastRun == next_) {
            kept.ayats = {};
        }
        ++next_;
        begin();
    }
}

// The reference now printed prints what was kept for it; the rest it takes as it is read.
void ReferenceScan::begin() {
    if (next_ == references_.size()) {
        return;
    }
    const VerseReference& reference = references_[next_];
    Kept& kept = kept_.at(reference.surat);
    if (reference.wholeSurat()) {
        printed_ = {};
        for (const QString& record : std::as_const(kept.records)) {
            printOfSurat(record);
        }
        if (kept.lastWhole == next_) {
            kept.records = {};
        }
    } else if (isRun(reference)) {
        nextAyat_ = reference.firstAyat;
        printRun(reference, false);
    }
}

void ReferenceScan::finish(const VerseReference& reference) {
    const qsizetype held = blocks_.records(reference.surat);
    if (reference.wholeSurat()) {
        if (held == 0) {
            tellNoAyat(reference.surat);
        } else if (printer_.format() == VersePrinter::Format::AsSaved) {
            // The results box ends a surat with one line break more.
            printer_.addSaved(text::kCrLf.toString());
        }
    } else if (isRun(reference)) {
        printRun(reference, true);
    } else if (const QString record =
                   ayats_.value(reference.surat * kAyatsPerSurat + reference.firstAyat);
               record.isNull()) {
        tellMissing(reference.surat, held, reference.firstAyat, reference.firstAyat);
    } else if (printer_.format() == VersePrinter::Format::AsSaved) {
        printer_.addSaved(record);
    } else {
        printer_.add(record);
    }
}

// One record of the surat being printed. As saved, it is what the reader screen shows, which
// counts a surat's ayats in 16 bits and fails on a surat of more.
void ReferenceScan::printOfSurat(const QString& record) {
    if (printer_.format() == VersePrinter::Format::AsSaved) {
        printed_.add();
    }
    printer_.add(record);
}

// The run's ayats from nextAyat_ on, each the first record of its key in the block: while the
// block is still read, as far as they have come; once it is behind, all, each stretch it lacks
// told once.
void ReferenceScan::printRun(const VerseReference& reference, bool blockBehind) {
    const Kept& kept = kept_.at(reference.surat);
    int missingFrom = 0;
    for (; nextAyat_ <= reference.lastAyat; ++nextAyat_) {
        if (!kept.seen[std::size_t(nextAyat_)]) {
            if (!blockBehind) {
                return;
            }
            missingFrom = missingFrom == 0 ? nextAyat_ : missingFrom;
            continue;
        }
        if (missingFrom != 0) {
            tellMissing(reference.surat, blocks_.records(reference.surat), missingFrom,
                        nextAyat_ - 1);
            missingFrom = 0;
        }
        printer_.add(kept.ayats.value(nextAyat_));
    }
    if (missingFrom != 0) {
        tellMissing(reference.surat, blocks_.records(reference.surat), missingFrom,
                    reference.lastAyat);
    }
}

}  // namespace cli

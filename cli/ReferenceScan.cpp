// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReferenceScan.h"

#include "Console.h"
#include "data/Module1.h"
#include "data/VerseKey.h"
#include "reader/SuratReader.h"

#include <utility>

namespace cli {

namespace {

// Answers a list of references from one pass over the records, printing in the order given. The
// constructor sorts the references into single ayats, looked up by key anywhere in the file, and
// surats or runs, gathered from the surat's block. Each record is filed under what still needs it,
// then printReady prints from next_ onwards until it meets a reference whose records are not all
// in. Once the scan is over, end must be called to release whatever still waits.
constexpr int kAyatsPerSurat = 1000;

QString codeOf(int surat) {
    return Module1::GetSuratCode(Module1::SuratNames[std::size_t(surat)]);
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

ReferenceScan::Surat::Surat(int number) : block(codeOf(number)) {}

ReferenceScan::ReferenceScan(QList<VerseReference> references, VersePrinter& printer)
    : references_(std::move(references)), printer_(printer) {
    for (qsizetype i = 0; i < references_.size(); ++i) {
        const VerseReference& reference = references_[i];
        // A surat named twice shares one entry. A single ayat gets one too, so that its surat's
        // count is at hand if the ayat is missing.
        Surat& surat = surats_.try_emplace(reference.surat, reference.surat).first->second;
        if (reference.firstAyat == reference.lastAyat && !reference.wholeSurat()) {
            // Surat 2, ayat 255 has the key 2255; keys stay distinct while ayats are below 1000. A
            // repeated ayat keeps one entry, so the size of ayats_ is the number of different
            // ayats to find.
            ayats_.insert(reference.surat * kAyatsPerSurat + reference.firstAyat, QString());
        } else {
            // The index only rises, so the last assignment wins. A surat asked for by single ayats
            // alone keeps -1 and never stores records.
            surat.lastUser = int(i);
        }
    }
}

data::Step ReferenceScan::operator()(const QString& record) {
    for (auto& [number, surat] : surats_) {
        if (surat.ended) {
            continue;
        }
        if (const std::optional<data::Step> outside = surat.block.outside(record)) {
            surat.ended = *outside == data::Step::Stop;
            continue;
        }
        ++surat.count;
        // Once next_ has passed lastUser no reference needs these records, so they are counted but
        // not kept.
        if (surat.lastUser >= next_) {
            const std::optional<data::VerseKey> key = data::VerseKey::read(record);
            if (key && !surat.firstOfAyat.contains(key->ayat)) {
                // The index is taken before the append, so it is the place this record is about to
                // get. A later record with the same ayat is stored but does not replace the first.
                surat.firstOfAyat.insert(key->ayat, surat.records.size());
            }
            surat.records.append(record);
        }
    }
    if (ayatsFound_ < ayats_.size()) {
        if (const std::optional<data::VerseKey> key = data::VerseKey::read(record)) {
            const auto found = ayats_.find(key->surat * kAyatsPerSurat + key->ayat);
            // A null string marks an ayat not yet found. Testing it keeps the first record of the
            // key and raises ayatsFound_ once per entry.
            if (found != ayats_.end() && found->isNull()) {
                *found = record;  // never null: it holds its key
                ++ayatsFound_;
            }
        }
    }
    printReady();
    return next_ == references_.size() || printer_.failed() ? data::Step::Stop : data::Step::GoOn;
}

void ReferenceScan::end() {
    // A block that runs to the last record never meets a record outside it, so only this flag
    // makes its references complete.
    atEnd_ = true;
    printReady();
}

bool ReferenceScan::complete(const VerseReference& reference) const {
    if (atEnd_) {
        return true;
    }
    if (reference.wholeSurat() || reference.firstAyat != reference.lastAyat) {
        return surats_.at(reference.surat).ended;
    }
    // value gives a null string until the record has been stored.
    return !ayats_.value(reference.surat * kAyatsPerSurat + reference.firstAyat).isNull();
}

void ReferenceScan::printReady() {
    // Order comes first: if surat 2 is asked for before ayat 1 of surat 1, the ayat waits even
    // though its record was read earlier.
    while (next_ < references_.size() && !printer_.failed() && complete(references_[next_])) {
        print(references_[next_]);
        Surat& surat = surats_.at(references_[next_].surat);
        // Compared before next_ moves on: this was the last reference to need the records, so
        // their memory can go.
        if (surat.lastUser == next_) {
            surat.records = {};
            surat.firstOfAyat = {};
        }
        ++next_;
    }
}

void ReferenceScan::print(const VerseReference& reference) {
    const Surat& surat = surats_.at(reference.surat);
    if (reference.wholeSurat()) {
        printSurat(surat, reference.surat);
    } else if (reference.firstAyat != reference.lastAyat) {
        printRun(surat, reference);
    } else if (const QString record =
                   ayats_.value(reference.surat * kAyatsPerSurat + reference.firstAyat);
               record.isNull()) {
        // A null record gets here only after end, since complete holds the reference back until
        // then.
        tellMissing(reference.surat, surat.count, reference.firstAyat, reference.firstAyat);
    } else if (printer_.format() == VersePrinter::Format::AsSaved) {
        // The record goes out alone; add would put a blank line before it, as for a search result.
        printer_.addSaved(record);
    } else {
        printer_.add(record);
    }
}

void ReferenceScan::printSurat(const Surat& surat, int number) {
    if (surat.records.isEmpty()) {
        tellNoAyat(number);
    } else if (printer_.format() == VersePrinter::Format::AsSaved) {
        // What the reader screen shows of the surat, from the same records.
        reader::SuratReader reader(codeOf(number));
        for (const QString& record : surat.records) {
            reader(record);
        }
        printer_.addSaved(reader.displayText());
    } else {
        for (const QString& record : surat.records) {
            printer_.add(record);
        }
    }
}

// The ayats of the run in order, each the first record of its key in the block; each stretch the
// block lacks is told once.
void ReferenceScan::printRun(const Surat& surat, const VerseReference& reference) {
    // 0 means no gap is open. For a run 5 to 9 over a block with only 5 and 8, ayat 5 is printed,
    // 6 to 7 are told when 8 is reached, and 9 is told after the loop.
    int missingFrom = 0;
    for (int ayat = reference.firstAyat; ayat <= reference.lastAyat; ++ayat) {
        const auto found = surat.firstOfAyat.constFind(ayat);
        if (found == surat.firstOfAyat.cend()) {
            missingFrom = missingFrom == 0 ? ayat : missingFrom;
            continue;
        }
        if (missingFrom != 0) {
            tellMissing(reference.surat, surat.count, missingFrom, ayat - 1);
            missingFrom = 0;
        }
        printer_.add(surat.records[*found]);
    }
    if (missingFrom != 0) {
        tellMissing(reference.surat, surat.count, missingFrom, reference.lastAyat);
    }
}

}  // namespace cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseConverter.h"
#include "data/Database.h"
#include "platform/Encoding.h"

#include "platform/PrivateFolder.h"
#include "platform/RuntimeError.h"
#include "save/TextFileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

QByteArray readInput(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw platform::RuntimeError(u"cannot read " + path + u": " + file.errorString());
    }
    return file.readAll();
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    const bool lossy = arguments.removeAll(QStringLiteral("--lossy")) > 0;
    if (arguments.size() != 3) {
        err << "usage: quranconv [--lossy] <input.json> <output quran.txt>\n";
        return 2;
    }
    const data::Database output(arguments[2]);
    try {
        quranconv::DatabaseConverter converter(output.encoding(), lossy);
        const QByteArray database = converter.convert(readInput(arguments[1]));
        try {
            // The user's private folder, opened (and made) only should the old database have to be
            // written over in place: a build that makes a new one touches nothing of the user's.
            save::writeFileAtomically(
                output.path(), database, []() -> const platform::PrivateFolder& {
                    static const platform::PrivateFolder user = platform::PrivateFolder::ofUser();
                    return user;
                });
        } catch (const platform::RuntimeError& error) {
            throw platform::RuntimeError(u"cannot write " + output.path() + u": " + error.reason());
        }
        if (lossy) {
            err << "quranconv: replaced " << converter.replaced() << " characters that "
                << platform::name(output.encoding()).toString() << " cannot hold with \"?\"\n";
        }
    } catch (const platform::RuntimeError& error) {
        err << "quranconv: " << error.reason() << '\n';
        return 1;
    }
    return 0;
}

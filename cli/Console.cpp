// SPDX-License-Identifier: GPL-3.0-or-later
#include "Console.h"

#include "platform/ErrorLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace cli::console {

void tell(const QString& line) {
    const QByteArray bytes = (platform::errorLine(line) + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}

QString quoted(QStringView value) {
    QString out(1, u'"');
    for (const QChar c : value) {
        switch (c.unicode()) {
            case u'"':
                out += u"\\\"";
                continue;
            case u'\\':
                out += u"\\\\";
                continue;
            case u'\n':
                out += u"\\n";
                continue;
            case u'\r':
                out += u"\\r";
                continue;
            case u'\t':
                out += u"\\t";
                continue;
            default:
                break;
        }
        switch (c.category()) {
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph:
                out += c.unicode() <= 0xFF
                           ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'))
                           : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
                break;
            default:
                out += c;
        }
    }
    return out + u'"';
}

bool write(const QByteArray& bytes) {
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) ==
            std::size_t(bytes.size()) &&
        std::fflush(stdout) == 0) {
        return true;
    }
    const int error = errno;
    tell(u"standard output could not be written" +
         (error == 0 ? QString() : u": " + QString::fromLocal8Bit(std::strerror(error))));
    return false;
}

}  // namespace cli::console

/*
 * Converts league text files between bytes and text as Windows-1252, splits and joins lines
 * (written with CR LF), and checks lines for length and control characters. readLines decodes,
 * splits and checks a whole file, throwing PelError at the first bad line, so a caller gets either
 * every line or none. encode throws PelError naming the first character that cannot be stored.
 * writeFile writes through QSaveFile on the raw descriptor, syncs it and commits, throwing
 * WriteError with the system's reason on any failure.
 */
#include "app/textfile.h"
#include "app/pelerror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <QStringDecoder>
#include <QStringEncoder>

namespace textfile {

QString decode(const QByteArray &bytes)
{
    // A fresh decoder for each call, so no state carries over from one file to the next.
    QStringDecoder decoder("windows-1252");
    return decoder.decode(bytes);
}

QByteArray encode(const QString &text, const QString &fileName)
{
    // Half of a surrogate pair is no character at all; the encoder would drop it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            throw PelError(QStringLiteral("The character U+%1 (half of a character pair) cannot be saved in %2: "
                                          "league files hold Windows-1252 text only")
                               .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                               .arg(fileName));
    }
    // The whole text is encoded at once; hasError is set when any character has no Windows-1252
    // byte.
    QStringEncoder encoder("windows-1252");
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError())
        return bytes;
    // Find the first character that has no Windows-1252 byte, to name it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, len);
        QStringEncoder one("windows-1252");
        const QByteArray ignored = one.encode(ch);
        if (one.hasError() || ignored.isEmpty())
            throw PelError(QStringLiteral("The character \"%1\" cannot be saved in %2: "
                                          "league files hold Windows-1252 text only")
                               .arg(ch, fileName));
        i += len - 1;
    }
    // Reached only when no single character fails on its own.
    throw PelError(QStringLiteral("%1 cannot be saved as Windows-1252 text").arg(fileName));
}

QStringList splitLines(const QString &text)
{
    // CR LF, LF and CR each end a line; text after the last line end is a
    // line of its own.
    QStringList lines;
    const qsizetype size = text.size();
    const QChar *data = text.constData();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = data[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR followed by LF is one line end; the LF is skipped so that it does not make an empty
        // line.
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PelError(QStringLiteral("Cannot open file %1").arg(path));
    // The whole file is read and decoded before any check, and any failing line throws before the
    // return.
    const QStringList lines = splitLines(decode(file.readAll()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).size() > MaxLineLength)
            throw PelError(QStringLiteral("Line %1 of %2 is longer than %3 characters; "
                                          "the file was not read")
                               .arg(i + 1)
                               .arg(path)
                               .arg(MaxLineLength));
        // The position given in the message counts from 1.
        if (const qsizetype at = controlCharacterAt(lines.at(i)); at >= 0)
            throw PelError(QStringLiteral("Line %1 of %2 holds a control character (code %3) at position %4; "
                                          "the file was not read")
                               .arg(i + 1)
                               .arg(path)
                               .arg(lines.at(i).at(at).unicode())
                               .arg(at + 1));
    }
    return lines;
}

// Returns the index of the first character below 0x20 or equal to DEL (0x7F), or -1 when there is
// none. A tab passes only when allowTab is true.
qsizetype controlCharacterAt(const QString &text, bool allowTab)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if ((c < 0x20 && !(allowTab && c == u'\t')) || c == 0x7F)
            return i;
    }
    return -1;
}

void checkSingleLine(const QString &text, const QString &what)
{
    // A tab is allowed: the readers take it in a field.
    if (const qsizetype at = controlCharacterAt(text, true); at >= 0)
        throw PelError(QStringLiteral("%1 holds a line break or another control character (code %2) "
                                      "and cannot be saved")
                           .arg(what)
                           .arg(text.at(at).unicode()));
}

QString withoutControlCharacters(const QString &text)
{
    QString clean;
    // Drops every character below 0x20, tab included, and DEL.
    clean.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            clean.append(c);
    return clean;
}

// Returns a message for the first line over MaxLineLength, or an empty string when every line
// fits; unlike readLines, it does not throw.
QString tooLongLine(const QStringList &lines, const QString &fileName)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).size() > MaxLineLength)
            return QStringLiteral("Line %1 of %2 would be %3 characters long; the league's files allow %4")
                .arg(i + 1)
                .arg(fileName)
                .arg(lines.at(i).size())
                .arg(MaxLineLength);
    return QString();
}

// Every line, the last one included, ends with CR LF: {"a", "b"} gives "a\r\nb\r\n", and
// splitLines turns that back into {"a", "b"}. An empty list gives empty text.
QString joinLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

namespace {

QString systemReason(int error)
{
    // The system's message for errno, converted from the local 8-bit encoding.
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes every byte to the descriptor, going on after a short write; false
// with errno set when the system refuses.
bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        // A write interrupted by a signal is retried. A write that returns 0 is turned into EIO so
        // that the caller has a reason to report.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

void writeFile(const QString &path, const QByteArray &bytes, WriteMode mode)
{
    // The bytes go straight to the descriptor and are synced before the
    // rename, so a full disk or a failing device is seen here and the old
    // file is left as it was.
    QSaveFile file(path);
    // With InPlaceFallback, QSaveFile may write into the target itself when it cannot create a
    // temporary file beside it.
    file.setDirectWriteFallback(mode == WriteMode::InPlaceFallback);
    // Unbuffered, so that no bytes wait in QFile's buffer while writeAll writes to the handle.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw WriteError(path, file.errorString());
    const int fd = file.handle();
    if (fd < 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0) {
        // errno is saved before cancelWriting, which may change it.
        const int error = errno;
        file.cancelWriting();
        throw WriteError(path, systemReason(error));
    }
    // commit replaces the target with the written file; until then, the old file is unchanged.
    if (!file.commit())
        throw WriteError(path, file.errorString());
}

} // namespace textfile

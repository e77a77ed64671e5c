/*
 * Returns the text of a style sheet file, decoded as Latin-1 and cut at the first NUL, or an empty
 * string when the file does not open.
 */
#include "tests/application/support/style-sheet.h"

#include <QFile>

QString ReadStyleSheet(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QByteArray bytes = file.readAll();
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

/*
 * Lets GoogleTest print Qt strings and lists readably; argument-dependent lookup finds the
 * overloads only in Qt's own namespace.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Texts read as texts in a failure message.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Entries a and b print as {"a", "b"}, an empty list as {}.
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        PrintTo(texts[i], out);
        *out << (i + 1 == texts.size() ? "" : ", ");
    }
    *out << '}';
}
QT_END_NAMESPACE

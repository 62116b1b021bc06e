#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWPATTERN_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWPATTERN_P_H

#include <QtCore/QRegExp>
#include <QtCore/QString>

// The name patterns of the filter and of the search: a text is found anywhere in a name
// unless it anchors itself with its own asterisks. The empty text stays empty.
namespace QPropertyViewPattern {

inline QString decorated(const QString& text)
{
    const QChar asterisk = QLatin1Char('*');
    QString result = text;
    if (!result.isEmpty() && !result.endsWith(asterisk))
        result.append(asterisk);
    if (!result.isEmpty() && !result.startsWith(asterisk))
        result.prepend(asterisk);
    return result;
}

inline QRegExp compiled(const QString& decoratedText)
{
    return QRegExp(decoratedText, Qt::CaseSensitive, QRegExp::Wildcard);
}

/**
 * The text between the two asterisks of a decorated pattern, when it has no wildcard
 * character of its own: the pattern then matches exactly the texts that contain it (a literal
 * character matches itself, and the asterisks match anything, line breaks included), which a
 * substring search answers at a fraction of the cost of QRegExp's backtracking matcher.
 */
inline bool plainInfix(const QString& decoratedText, QString& infix)
{
    const int n = decoratedText.size();
    const QChar asterisk = QLatin1Char('*');
    if (n == 0 || decoratedText.at(0) != asterisk || decoratedText.at(n - 1) != asterisk)
        return false;
    const QString inner = n > 2 ? decoratedText.mid(1, n - 2) : QString();
    for (const QChar c : inner) {
        switch (c.unicode()) {
        case '*': case '?': case '[': case ']': case '\\':
            return false;
        default:
            break;
        }
    }
    infix = inner;
    return true;
}

/** QRegExp::exactMatch of \a pattern, through the infix that plainInfix() found when \a plain. */
inline bool matches(const QRegExp& pattern, bool plain, const QString& infix, const QString& text)
{
    if (plain)
        return infix.isEmpty() || text.contains(infix, Qt::CaseSensitive);
    return pattern.exactMatch(text);
}

} // namespace QPropertyViewPattern

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWPATTERN_P_H

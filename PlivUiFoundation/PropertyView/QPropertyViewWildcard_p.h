// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWWILDCARD_P_H
#define PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWWILDCARD_P_H

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <vector>

/**
 * A case-sensitive wildcard pattern with the rules of Qt 5's QRegExp::Wildcard, matched by the
 * library itself so that both Qt flavours find the same names (Qt 6 has no QRegExp, and its
 * QRegularExpression::wildcardToRegularExpression follows other rules).
 *
 * "*" matches any run of characters and "?" any one character (UTF-16 code unit), line breaks
 * included; "[...]" is a set as in a regular expression: a leading "^" negates it, a "]" right
 * after the opening bracket (or the "^") is a member, and "a-z" is a range, in either order.
 * Every other character, a backslash included, stands for itself. A backslash turns a "*",
 * "?", "[" or "]" right after it into a plain character and doubles itself before any other
 * character but a backslash. A pattern with a set left open or a "]" that closes none is
 * invalid and matches nothing.
 *
 * A pattern that is plain text between two asterisks, nearly every filter and search, is
 * answered by a substring search.
 */
class QPropertyViewWildcard
{
public:
    /** The empty pattern: matches the empty text only. */
    QPropertyViewWildcard() = default;
    explicit QPropertyViewWildcard(QStringView pattern);

    bool isValid() const { return valid; }
    /** Whether the whole of text matches. */
    bool exactMatch(QStringView text) const;

private:
    struct Range
    {
        char16_t first;
        char16_t last;
    };
    struct Token
    {
        enum Kind : unsigned char {
            Literal,
            AnyOne,
            AnyRun,
            Set
        } kind;
        bool negated = false;  // Set
        char16_t literal = 0;  // Literal
        size_t firstRange = 0; // Set: its ranges in ranges
        size_t rangeCount = 0;
    };

    // Reads a set whose opening bracket precedes pattern[pos]; false when it stays open.
    bool readSet(QStringView pattern, qsizetype& pos);
    void findInfix();
    bool matchesOne(const Token& token, char16_t c) const;

    std::vector<Token> tokens;
    std::vector<Range> ranges;
    QString infix; // of a plain pattern
    bool plain = false;
    bool valid = true;
};

#endif // PLIVUIFOUNDATION_PROPERTYVIEW_QPROPERTYVIEWWILDCARD_P_H

// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivUiFoundation/PropertyView/QPropertyViewWildcard_p.h"

#include <algorithm>

// Turns a pattern into tokens once, so that texts can be matched without reading it again. Sets go
// to readSet, which stores their members in the shared ranges list; an error empties both lists
// and leaves the pattern invalid. findInfix runs last, since it needs the finished tokens, and
// picks out patterns that exactMatch can answer with a substring search. The rest are matched
// token by token, going back to the latest "*" on a mismatch.
QPropertyViewWildcard::QPropertyViewWildcard(QStringView pattern)
{
    const auto add = [this](Token::Kind kind, char16_t literal = 0) {
        // Runs in a row match what one run matches.
        if (kind == Token::AnyRun && !tokens.empty() && tokens.back().kind == Token::AnyRun)
            return;
        Token token;
        token.kind = kind;
        token.literal = literal;
        tokens.push_back(token);
    };
    // After a backslash the next character reads differently (see the class comment).
    bool afterBackslash = false;
    qsizetype pos = 0;
    while (pos < pattern.size()) {
        const char16_t c = pattern[pos++].unicode();
        const bool escaped = afterBackslash;
        afterBackslash = false;
        switch (c) {
        case u'\\':
            // The backslash stays as a literal of its own, so "\*" matches a backslash followed by
            // an asterisk.
            add(Token::Literal, c);
            afterBackslash = true;
            break;
        case u'*':
            add(escaped ? Token::Literal : Token::AnyRun, c);
            break;
        case u'?':
            add(escaped ? Token::Literal : Token::AnyOne, c);
            break;
        case u'[':
            if (escaped)
                add(Token::Literal, c);
            else if (!readSet(pattern, pos))
                valid = false;
            break;
        case u']':
            if (escaped)
                add(Token::Literal, c);
            else
                valid = false;
            break;
        default:
            // "\d" becomes three literals: the backslash added before, this second one, and the
            // "d".
            if (escaped)
                add(Token::Literal, u'\\');
            add(Token::Literal, c);
            break;
        }
        if (!valid) {
            tokens.clear();
            ranges.clear();
            return;
        }
    }
    findInfix();
}

void QPropertyViewWildcard::findInfix()
{
    const size_t n = tokens.size();
    // Runs are already merged, so "**" is a single token and leaves here; the check also keeps n -
    // 2 below from wrapping around.
    if (n < 2 || tokens.front().kind != Token::AnyRun || tokens.back().kind != Token::AnyRun)
        return;
    QString text;
    text.reserve(int(n - 2));
    for (size_t i = 1; i + 1 < n; ++i) {
        // A "?" or a set between the asterisks needs the full matcher. "*abc*" has five tokens and
        // gives the infix "abc".
        if (tokens[i].kind != Token::Literal)
            return;
        text.append(QChar(tokens[i].literal));
    }
    infix = text;
    plain = true;
}

bool QPropertyViewWildcard::readSet(QStringView pattern, qsizetype& pos)
{
    Token set;
    set.kind = Token::Set;
    // An index and not an iterator, because ranges may reallocate as more members are added.
    set.firstRange = ranges.size();
    const qsizetype size = pattern.size();
    if (pos < size && pattern[pos] == u'^') {
        set.negated = true;
        ++pos;
    }
    // The first member is exempt from closing the set: "[]a]" holds "]" and "a", while "[]" stays
    // open and fails.
    for (bool first = true;; first = false) {
        if (pos == size)
            return false;
        const char16_t c = pattern[pos++].unicode();
        if (c == u']' && !first)
            break;
        char16_t last = c;
        // A "-" makes a range unless it is the set's last member.
        if (pos + 1 < size && pattern[pos] == u'-' && pattern[pos + 1] != u']') {
            last = pattern[pos + 1].unicode();
            pos += 2;
        }
        // Sorting the ends lets "z-a" work like "a-z"; a single character is stored as a range
        // with equal ends.
        ranges.push_back(Range{std::min(c, last), std::max(c, last)});
    }
    set.rangeCount = ranges.size() - set.firstRange;
    tokens.push_back(set);
    return true;
}

bool QPropertyViewWildcard::matchesOne(const Token& token, char16_t c) const
{
    switch (token.kind) {
    case Token::Literal:
        return token.literal == c;
    case Token::AnyOne:
        return true;
    case Token::Set: {
        const auto begin = ranges.begin() + std::ptrdiff_t(token.firstRange);
        const bool member = std::any_of(begin, begin + std::ptrdiff_t(token.rangeCount),
                                        [c](const Range& range) { return range.first <= c && c <= range.last; });
        // For "[^0-9]", "5" is a member and negated is set, so it fails; "x" is no member and
        // passes.
        return member != token.negated;
    }
    // exactMatch handles runs before it calls this method.
    case Token::AnyRun:
        break;
    }
    return false;
}

bool QPropertyViewWildcard::exactMatch(QStringView text) const
{
    if (!valid)
        return false;
    if (plain)
        return text.contains(infix, Qt::CaseSensitive);
    // Every token but "*" takes exactly one character, so on a mismatch it is enough to let
    // the latest "*" take one character more and go on from there.
    const size_t none = tokens.size() + 1;
    size_t token = 0;
    // none lies beyond tokens.size(), which is a real value of afterRun when the pattern ends in
    // "*".
    size_t afterRun = none;
    qsizetype runEnd = 0;
    qsizetype pos = 0;
    while (pos < text.size()) {
        if (token < tokens.size() && tokens[token].kind == Token::AnyRun) {
            // The run starts out empty; runEnd marks where it ends in the text.
            afterRun = ++token;
            runEnd = pos;
        } else if (token < tokens.size() && matchesOne(tokens[token], text[pos].unicode())) {
            ++token;
            ++pos;
        } else if (afterRun != none) {
            // With "*ab" on "aab", "b" fails on the second "a"; the run then takes the first "a"
            // and "ab" is tried again from position 1.
            token = afterRun;
            pos = ++runEnd;
        } else {
            return false;
        }
    }
    // The text is used up, so only runs, which may be empty, can still match: "a*" matches "a".
    while (token < tokens.size() && tokens[token].kind == Token::AnyRun)
        ++token;
    return token == tokens.size();
}

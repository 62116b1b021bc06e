// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyViewFixture.h"

#ifdef PLIV_TEST_WILDCARD_AGAINST_QREGEXP
#include <PlivUiFoundation/PropertyView/QPropertyViewWildcard_p.h>

#include <QtCore/QRandomGenerator>
#include <QtCore/QRegExp>
#endif

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The rows the proxy shows, as "Group(child,Group(child))", names by alias.
QString shownRows(QAbstractItemModel* proxy, const QModelIndex& parent = QModelIndex())
{
    // Recurses depth first, and a row gets brackets only if it has visible children. A group left
    // without any would look like a leaf in the result.
    QStringList rows;
    for (int row = 0; row < proxy->rowCount(parent); ++row) {
        const QModelIndex index = proxy->index(row, 0, parent);
        // The item behind a row is reached through the filter's view, so the proxy must be a
        // filter that has one. The cast is not checked.
        auto* filter = qobject_cast<QPropertyViewFilter*>(proxy);
        QString text = filter->view()->getModelItem(index, true)->aliasName();
        if (proxy->rowCount(index) > 0)
            text += QLatin1Char('(') + shownRows(proxy, index) + QLatin1Char(')');
        rows << text;
    }
    return rows.join(QLatin1Char(','));
}

// Compares the filter's parent of every row and cell below parent with the base class's
// answer, asking the filter first so that it remembers them; false at the first difference.
bool parentsAgree(QPropertyViewFilter* filter, const QModelIndex& parent = QModelIndex())
{
    // Walks through the cells in every column but descends from column 0 alone, where a tree model
    // keeps its children.
    for (int row = 0; row < filter->rowCount(parent); ++row) {
        for (int column = 0; column < filter->columnCount(parent); ++column) {
            const QModelIndex index = filter->index(row, column, parent);
            // The qualified call skips the filter's own parent() and reaches the base class. Both
            // answers are compared with the parent that the index was made from.
            if (filter->parent(index) != parent || filter->QSortFilterProxyModel::parent(index) != parent)
                return false;
        }
        if (!parentsAgree(filter, filter->index(row, 0, parent)))
            return false;
    }
    return true;
}

} // namespace

// Checks which rows the filter shows, how it matches wildcards and whether what it remembers stays
// right while the model changes. Most tests fill the tree with populate(), apply a filter and
// compare the rows written out by shownRows().
class tst_PropertyViewFilter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void decoratesPattern_data();
    void decoratesPattern();
    void filtersRows_data();
    void filtersRows();
    void wildcardTable_data();
    void wildcardTable();
    void wildcardAgreesWithQRegExp();
    void expandsAfterSetFilter();
    void keepsResultsAcrossAliasChanges();
    void matchPathTakesEffectAtSetFilter();
    void dropsResultsWithDeletedItems_data();
    void dropsResultsWithDeletedItems();
    void mutationsKeepModelsConsistent();
    void directQueries();
    void parentsFollowChanges();

private:
    void populate();
    // Declared before the tree, so it outlives it. It is also kept from test to test, so written
    // values stay.
    Sample sample;
    std::unique_ptr<ShownTree> shown;
    // A shortcut into the fixture. It is valid until the next init() replaces the tree.
    QPropertyViewTree* tree = nullptr;
};

// The first reset() destroys the old tree before the new one is built. With the second line alone,
// both would exist for a moment, since the new one is made before the old one is deleted.
void tst_PropertyViewFilter::init()
{
    shown.reset();
    shown.reset(new ShownTree);
    tree = &shown->tree;
}

// Gives Geometry(width,Size(ratio)) and Text(label,Form), where Form is the alias of shape. Empty
// has a root but no properties, and none of the expected results lists it, not even those without
// a filter.
void tst_PropertyViewFilter::populate()
{
    tree->addProperty(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
    tree->addProperty(QStringLiteral("Geometry/Size"), &sample, QStringLiteral("ratio"));
    tree->addProperty(QStringLiteral("Text"), &sample, QStringLiteral("label"));
    tree->addProperty(QStringLiteral("Text"), &sample, QStringLiteral("shape"),
                      QStringLiteral("Form"));
    tree->propertyModel()->setObjectRoot(QStringLiteral("Empty"), &sample);
    tree->propertyModel()->reset();
}

void tst_PropertyViewFilter::decoratesPattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");

    // Empty text stays empty and means no filter, instead of becoming a pattern that matches
    // everything.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("plain") << "abc"
                           << "*abc*";
    // An asterisk already present at either end is not doubled.
    QTest::newRow("trailing asterisk") << "abc*"
                                       << "*abc*";
    QTest::newRow("leading asterisk") << "*abc"
                                      << "*abc*";
    QTest::newRow("lone asterisk") << "*"
                                   << "*";
}

// Reads the pattern back through the getter and through the Qt property, which must agree.
void tst_PropertyViewFilter::decoratesPattern()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    tree->setFilter(text);
    QCOMPARE(tree->filterModel()->filter(), stored);
    QCOMPARE(tree->filterModel()->property("filter").toString(), stored);
}

void tst_PropertyViewFilter::filtersRows_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("matchPath");
    QTest::addColumn<QString>("rows");

    QTest::newRow("no filter") << "" << true << "Geometry(width,Size(ratio)),Text(label,Form)";
    QTest::newRow("property name") << "width" << true << "Geometry(width)";
    // Rows are matched by their whole path, so a group's name keeps everything below it, down to
    // ratio in the inner group.
    QTest::newRow("group name by path") << "Geometry" << true << "Geometry(width,Size(ratio))";
    // With names alone, no property contains the word. A group does not stay for its own name, so
    // nothing is left.
    QTest::newRow("group name without path") << "Geometry" << false << "";
    QTest::newRow("inner group") << "Size" << true << "Geometry(Size(ratio))";
    QTest::newRow("case-sensitive") << "WIDTH" << true << "";
    QTest::newRow("question mark") << "r?tio" << true << "Geometry(Size(ratio))";
    // One character out of the set is enough: width has a w and label has an l, while the paths of
    // ratio and Form have neither.
    QTest::newRow("character set") << "[lw]" << true << "Geometry(width),Text(label)";
    QTest::newRow("alias") << "Form" << true << "Text(Form)";
    // The alias takes the place of the name for matching, so the property name behind it is not
    // found.
    QTest::newRow("name behind alias") << "shape" << true << "";
    // Of the four names width, ratio, label and Form, two contain an a. Their groups stay visible
    // as the way to them.
    QTest::newRow("own name without path") << "a" << false << "Geometry(Size(ratio)),Text(label)";
}

void tst_PropertyViewFilter::filtersRows()
{
    QFETCH(QString, filter);
    QFETCH(bool, matchPath);
    QFETCH(QString, rows);

    populate();
    // Has to come before setFilter(), because the switch is taken up when a filter is set.
    tree->filterModel()->setMatchPath(matchPath);
    tree->setFilter(filter);
    QCOMPARE(shownRows(tree->model()), rows);
}

namespace {

// The names of the wildcard table: the characters a pattern can take literally or otherwise,
// "/", a line break, characters beyond the first plane (two UTF-16 units) and Chinese.
QStringList wildcardNames()
{
    // No name may contain a comma, since results are joined with commas and compared as one text.
    // The table lists its finds in this order.
    return {"a.b", "axb", "x$y", "p(q)", "pq", "m+n", "^n", "{b}|c", "line\nbreak", "back\\slash",
            "backslash", "ab", "a/b", "dir/file.txt", "[x]", "x]", "a-c", "!b", "k\\*",
            QStringLiteral("😀"), QStringLiteral("x😀"), QStringLiteral("名字")};
}

// The second UTF-16 unit of the emoji in the list above. On its own it is half a character, which
// tests whether matching goes by units.
const QString LowSurrogate(QChar(0xde00));

} // namespace

// One table for the wildcards of both the filter and the search: every pattern with the names
// it finds, as Qt 5's QRegExp::Wildcard finds them. Qt 6's own wildcard translation differs
// ("*" stops at "/", "[!...]" negates, a backslash escapes), and the answers must not.
void tst_PropertyViewFilter::wildcardTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");

    const QString all = wildcardNames().join(QLatin1Char(','));
    // Texts without inner wildcards, which a substring search answers.
    QTest::newRow("dot") << "."
                         << "a.b,dir/file.txt";
    QTest::newRow("dollar") << "$y"
                            << "x$y";
    QTest::newRow("parentheses") << "p(q)"
                                 << "p(q)";
    QTest::newRow("plus") << "+n"
                          << "m+n";
    QTest::newRow("braces and bar") << "{b}|"
                                    << "{b}|c";
    QTest::newRow("line break") << "e\nb"
                                << "line\nbreak";
    QTest::newRow("slash") << "a/b"
                           << "a/b";
    QTest::newRow("lone slash") << "/"
                                << "a/b,dir/file.txt";
    QTest::newRow("exclamation mark") << "!b"
                                      << "!b";
    QTest::newRow("beyond the first plane") << QStringLiteral("😀") << QStringLiteral("😀,x😀");
    // Backslashes: a plain character, but one that changes the character after it.
    QTest::newRow("backslash before letter") << "k\\s"
                                             << "";
    // The text is stored as "*k\*", where the backslash makes the added asterisk an ordinary
    // character. That is why "back\slash" is not found although it contains "k\".
    QTest::newRow("trailing backslash") << "k\\"
                                        << "k\\*";
    // This text ends with an asterisk already, so just the front is completed. The backslash
    // before it again makes it stand for itself.
    QTest::newRow("backslash asterisk") << "\\*"
                                        << "k\\*";
    QTest::newRow("name with backslash asterisk") << "k\\*"
                                                  << "k\\*";
    QTest::newRow("any then backslash") << "?\\"
                                        << "k\\*";
    QTest::newRow("backslash bracket") << "\\[x]"
                                       << "";
    // Asterisks and question marks: any run, any one UTF-16 unit, "/" and line breaks included.
    QTest::newRow("lone asterisk") << "*" << all;
    // The run may be empty, so "ab" is found too. In "backslash" no b follows an a, so it is left
    // out.
    QTest::newRow("inner asterisk") << "a*b"
                                    << "a.b,axb,ab,a/b";
    QTest::newRow("asterisks around slash") << "*/*"
                                            << "a/b,dir/file.txt";
    // One unit is enough, and the surrounding asterisks take the rest, so any name that is not
    // empty fits.
    QTest::newRow("question mark") << "?" << all;
    QTest::newRow("inner question mark") << "a?b"
                                         << "a.b,axb,a/b";
    QTest::newRow("one unit") << "x?" << QStringLiteral("axb,x$y,dir/file.txt,[x],x],x😀");
    // The emoji counts as two units, so it fills both question marks. In "axb" just one unit
    // follows the x.
    QTest::newRow("two units") << "x??" << QStringLiteral("x$y,x😀");
    // The question mark takes the first half of the emoji and the pattern's last unit the second
    // half.
    QTest::newRow("half of a pair") << QStringLiteral("x?") + LowSurrogate << QStringLiteral("x😀");
    QTest::newRow("lone low half") << LowSurrogate << QStringLiteral("😀,x😀");
    QTest::newRow("Chinese") << QStringLiteral("名?") << QStringLiteral("名字");
    // Sets.
    QTest::newRow("set") << "[ab]"
                         << "a.b,axb,{b}|c,line\nbreak,back\\slash,backslash,ab,a/b,a-c,!b";
    QTest::newRow("range") << "[a-c]"
                           << "a.b,axb,{b}|c,line\nbreak,back\\slash,backslash,ab,a/b,a-c,!b";
    // The ends of a range may come in either order, with the same finds as above.
    QTest::newRow("reversed range") << "[c-a]"
                                    << "a.b,axb,{b}|c,line\nbreak,back\\slash,backslash,ab,a/b,a-c,!b";
    // One character outside a to z is enough. The four names made of small letters alone drop out:
    // "axb", "pq", "backslash" and "ab".
    QTest::newRow("negated range") << "[^a-z]"
                                   << QStringLiteral("a.b,x$y,p(q),m+n,^n,{b}|c,line\nbreak,back\\slash,a/b,"
                                                     "dir/file.txt,[x],x],a-c,!b,k\\*,😀,x😀,名字");
    // A closing bracket directly after the opening one belongs to the set, so the set holds "]"
    // and "x".
    QTest::newRow("bracket first") << "[]x]" << QStringLiteral("axb,x$y,dir/file.txt,[x],x],x😀");
    // Of all the names, "x]" alone consists of nothing but the two excluded characters. "[x]"
    // stays because of its opening bracket.
    QTest::newRow("negated bracket first") << "[^]x]"
                                           << QStringLiteral("a.b,axb,x$y,p(q),pq,m+n,^n,{b}|c,line\nbreak,"
                                                             "back\\slash,backslash,ab,a/b,dir/file.txt,[x],"
                                                             "a-c,!b,k\\*,😀,x😀,名字");
    // The exclamation mark is an ordinary member here, so "!b" is found and "a-c", which has
    // neither character, is not.
    QTest::newRow("exclamation mark in set") << "[!b]"
                                             << "a.b,axb,{b}|c,line\nbreak,back\\slash,backslash,ab,a/b,!b";
    QTest::newRow("slash in set") << "[/]"
                                  << "a/b,dir/file.txt";
    QTest::newRow("opening bracket in set") << "[[]"
                                            << "[x]";
    // Inside a set the backslash does not affect the bracket after it, which still closes the set.
    QTest::newRow("backslash in set") << "[\\]"
                                      << "back\\slash,k\\*";
    // Broken sets match nothing.
    QTest::newRow("open set") << "[x"
                              << "";
    // Two names contain this text literally, yet a closing bracket without an opening one makes
    // the whole pattern invalid.
    QTest::newRow("bracket closing nothing") << "x]"
                                             << "";
}

// Runs the same text through the filter and then through the search, and holds both to one
// expected list. The properties are added without a group, so path and name are the same.
void tst_PropertyViewFilter::wildcardTable()
{
    QFETCH(QString, text);
    QFETCH(QString, found);

    const QStringList names = wildcardNames();
    for (const QString& name : names)
        tree->addProperty(QString(), &sample, name);
    tree->setFilter(text);
    QCOMPARE(shownRows(tree->model()), found);

    // The filter is cleared first, so that the search has all the names to look through again.
    tree->setFilter(QString());
    tree->search(text);
    QModelIndexList selected = tree->selectionModel()->selectedIndexes();
    // Selected indexes come in no promised order. Sorting puts them in row order, the order in
    // which the names were added.
    std::sort(selected.begin(), selected.end());
    QStringList searched;
    for (const QModelIndex& index : selected)
        searched << tree->getModelItem(index, true)->aliasName();
    QCOMPARE(searched.join(QLatin1Char(',')), found);
}

// Random patterns and texts of the characters that matter to either side, and texts made to
// fit the pattern: the library must answer as QRegExp::Wildcard does, which only Qt 5 has.
void tst_PropertyViewFilter::wildcardAgreesWithQRegExp()
{
#ifdef PLIV_TEST_WILDCARD_AGAINST_QREGEXP
    // Both halves of a surrogate pair are listed as separate characters, so random texts contain
    // whole pairs as well as lone halves.
    const QString characters = QStringLiteral("ab-^]\\[*?.$({|}+)x\n") + QChar(0xd83d) + QChar(0xde00);
    // The fixed seed gives the same sequence in every run, so a mismatch can be repeated.
    QRandomGenerator random(20240607);
    const auto randomText = [&](int maxLength) {
        QString text;
        // bounded() excludes its upper limit, so the 1 is needed to reach maxLength. A length of 0
        // occurs too and covers empty patterns and texts.
        for (int i = random.bounded(maxLength + 1); i > 0; --i)
            text += characters.at(random.bounded(characters.size()));
        return text;
    };
    // Wildcards replaced by what they may match, a set by one of its characters.
    const auto fitting = [&](const QString& pattern) {
        QString text;
        for (int i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern.at(i);
            // Starts two places on, because a bracket directly after the opening one is a member
            // of the set. In "[]x]" the close is thus at 3 and not at 1.
            const int close = pattern.indexOf(QLatin1Char(']'), i + 2);
            if (c == QLatin1Char('*')) {
                text += randomText(2);
            } else if (c == QLatin1Char('?')) {
                text += characters.at(random.bounded(characters.size()));
            } else if (c == QLatin1Char('[') && close > i) {
                // Picks a place strictly between the brackets: for "[ab]" at 0 the close is 3, and
                // 1 + bounded(2) gives 1 or 2. It may pick "^" or "-" as well, so the text need
                // not match; what counts is that both sides answer alike.
                text += pattern.at(i + 1 + random.bounded(close - i - 1));
                i = close;
            } else {
                text += c;
            }
        }
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const QString pattern = randomText(8);
        const QRegExp expected(pattern, Qt::CaseSensitive, QRegExp::Wildcard);
        const QPropertyViewWildcard wildcard(pattern);
        // Validity is compared before any text, because a pattern that both sides reject may hide
        // a different reading of it.
        if (wildcard.isValid() != expected.isValid())
            QFAIL(qPrintable(QStringLiteral("validity of \"%1\"").arg(pattern)));
        // The pattern is also tried as a text, which tells literal characters from wildcards. The
        // two fitted texts make real matches frequent, which purely random texts would seldom
        // give.
        const QString texts[] = {pattern, randomText(6), randomText(6), fitting(pattern), fitting(pattern)};
        for (const QString& text : texts) {
            if (wildcard.exactMatch(text) != expected.exactMatch(text))
                QFAIL(qPrintable(QStringLiteral("\"%1\" on \"%2\"").arg(pattern, text)));
        }
    }
#else
    QSKIP("QRegExp is a Qt 5 class; the wildcard table holds its answers");
#endif
}

// Everything is collapsed before each filter, so an expanded group can only come from setFilter().
// With "ratio" the first child of Geometry is Size, since width is filtered out.
void tst_PropertyViewFilter::expandsAfterSetFilter()
{
    populate();
    tree->collapseAll();
    tree->setFilter(QStringLiteral("ratio"));
    const QModelIndex geometry = shown->proxyRow(0);
    QVERIFY(tree->isExpanded(geometry));
    QVERIFY(tree->isExpanded(tree->model()->index(0, 0, geometry)));
    tree->collapseAll();
    tree->setFilter(QString());
    // Clearing the filter must expand the groups as well, including Text, which was not shown
    // before.
    QVERIFY(tree->isExpanded(shown->proxyRow(0)));
    QVERIFY(tree->isExpanded(shown->proxyRow(1)));
}

void tst_PropertyViewFilter::keepsResultsAcrossAliasChanges()
{
    populate();
    tree->setFilter(QStringLiteral("width"));
    QCOMPARE(shownRows(tree->model()), QStringLiteral("Geometry(width)"));

    QPropertyViewItem* width = tree->propertyModel()->propertyItem(
        &sample, QStringLiteral("Geometry.width"), true);
    // The path is now Geometry.breadth and no longer contains the filter text, but the earlier
    // answer has to stand until a filter is set again.
    width->setAlias(QStringLiteral("breadth"));
    // A value change makes the proxy decide the row again, from the kept result.
    QVERIFY(tree->setProperty(&sample, QStringLiteral("Geometry.breadth"), 5));
    QCOMPARE(shownRows(tree->model()), QStringLiteral("Geometry(breadth)"));

    // The same text as before, yet setting it discards the kept answers, so the row is judged by
    // its new alias and disappears.
    tree->setFilter(QStringLiteral("width"));
    QCOMPARE(shownRows(tree->model()), QString());
}

// The switch alone must change nothing, even when rows are decided anew. Other(width) stays out
// because its path lacks the word, while Geometry is still kept by path. Setting the same text
// once more then matches by names and leaves no row.
void tst_PropertyViewFilter::matchPathTakesEffectAtSetFilter()
{
    populate();
    tree->setFilter(QStringLiteral("Geometry"));
    tree->filterModel()->setMatchPath(false);
    // The proxy decides every row again after the addition, still by paths.
    tree->addProperty(QStringLiteral("Other"), &sample, QStringLiteral("width"));
    QCOMPARE(shownRows(tree->model()), QStringLiteral("Geometry(width,Size(ratio))"));
    tree->setFilter(QStringLiteral("Geometry"));
    QCOMPARE(shownRows(tree->model()), QString());
}

void tst_PropertyViewFilter::dropsResultsWithDeletedItems_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("rows");

    QTest::newRow("removed and re-added") << "remove"
                                          << "Geometry(width)";
    QTest::newRow("cleared and rebuilt") << "clear"
                                         << "Geometry(width)";
    QTest::newRow("added beside") << "add"
                                  << "Geometry(width),Other(width)";
}

// Kept answers must not outlive their items. If they were remembered by address, a new width
// placed where an old label was could inherit its rejection.
void tst_PropertyViewFilter::dropsResultsWithDeletedItems()
{
    QFETCH(QString, change);
    QFETCH(QString, rows);

    populate();
    tree->setFilter(QStringLiteral("width"));
    QPropertyViewModel* model = tree->propertyModel();
    if (change == QLatin1String("remove")) {
        // The new items may well take the addresses of the deleted ones.
        model->removeProperties(QStringLiteral("Text"), &sample);
        model->removeProperties(QStringLiteral("Geometry"), &sample);
        tree->addProperty(QStringLiteral("Text"), &sample, QStringLiteral("label"));
        tree->addProperty(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
        // Text is removed again so that the old and new items mix once more after the answers for
        // the new ones have been given.
        model->removeProperties(QStringLiteral("Text"), &sample);
    } else if (change == QLatin1String("clear")) {
        tree->clear();
        tree->addProperty(QStringLiteral("Geometry"), &sample, QStringLiteral("width"));
        tree->addProperty(QStringLiteral("Text"), &sample, QStringLiteral("label"));
    } else {
        // Here nothing is deleted: the new row needs an answer of its own, while the old ones stay
        // in use.
        tree->addProperty(QStringLiteral("Other"), &sample, QStringLiteral("width"));
    }
    QCOMPARE(shownRows(tree->model()), rows);
}

void tst_PropertyViewFilter::mutationsKeepModelsConsistent()
{
    // The fixture's testers check both models after every step.
    auto* other = new Sample;
    populate();
    tree->addProperty(QStringLiteral("Other"), other, QStringLiteral("width"));
    tree->expandAll();
    tree->setFilter(QStringLiteral("width"));
    // Hiding the group takes its matching width with it, so after the reset just the row of the
    // second object is left.
    tree->propertyModel()->hideProperty(QStringLiteral("Geometry"), &sample);
    tree->propertyModel()->reset();
    QCOMPARE(shownRows(tree->model()), QStringLiteral("Other(width)"));
    tree->setShowHidden(true);
    tree->setFilter(QStringLiteral("width"));
    QCOMPARE(shownRows(tree->model()), QStringLiteral("Geometry(width),Other(width)"));
    delete other;
    // The calls from here on work on a tree that has lost one of its objects. They check no rows
    // themselves and rely on the testers to report trouble.
    tree->setFilter(QStringLiteral("*"));
    tree->setShowHidden(false);
    tree->propertyModel()->refresh();
    tree->setFilter(QString());
    tree->propertyModel()->removeProperties(QStringLiteral("Text"), &sample);
    tree->setFilter(QStringLiteral("ratio"));
    // Clearing removes the rows but keeps the filter, so after populate() the tree shows ratio
    // alone.
    tree->clear();
    QCOMPARE(tree->model()->rowCount(), 0);
    populate();
    QCOMPARE(shownRows(tree->model()), QStringLiteral("Geometry(Size(ratio))"));
    tree->setFilter(QString());
    // Geometry and Text: Empty stays out, and the group of the deleted object does not come back.
    QCOMPARE(tree->model()->rowCount(), 2);
}

// Asks the filter itself, with indexes of the source model and not of the proxy.
void tst_PropertyViewFilter::directQueries()
{
    populate();
    QPropertyViewFilter* filter = tree->filterModel();
    QPropertyViewModel* model = tree->propertyModel();
    filter->setFilter(QStringLiteral("ratio"));
    const QModelIndex geometry = model->index(0, 0);
    const QModelIndex width = model->index(0, 0, geometry);
    QVERIFY(filter->acceptsItem(geometry)); // group items always pass on their own
    QVERIFY(!filter->acceptsItem(width));
    QVERIFY(filter->anyChildMatch(geometry));
    // The invalid index stands for the root, so this asks whether anything at all matches.
    QVERIFY(filter->anyChildMatch(QModelIndex()));
    QVERIFY(!filter->anyChildMatch(model->index(1, 0)));

    QVERIFY(!filter->isMatchParent());
    // QObject::setProperty() returns true only for a declared property, so this also checks that
    // the name exists.
    QVERIFY(filter->setProperty("matchParent", true));
    QVERIFY(filter->isMatchParent());
    QVERIFY(filter->setProperty("matchPath", false));
    QVERIFY(!filter->isMatchPath());
    QCOMPARE(filter->view(), tree);

    // Setting the same source twice must still follow its destruction.
    QPropertyViewFilter standalone(nullptr);
    auto* source = new QPropertyViewModel;
    source->addProperty(QString(), &sample, QStringLiteral("width"));
    standalone.setSourceModel(source);
    standalone.setSourceModel(source);
    standalone.setFilter(QStringLiteral("width"));
    QCOMPARE(standalone.rowCount(), 1);
    delete source;
    QCOMPARE(standalone.rowCount(), 0);
}

// Runs a chain of changes in which each step starts from the state the last one left, so their
// order is part of the test.
void tst_PropertyViewFilter::parentsFollowChanges()
{
    // Every step changes rows after the filter has answered for the old ones.
    Sample other;
    QPropertyViewFilter* filter = tree->filterModel();
    QPropertyViewModel* model = tree->propertyModel();
    // The lambdas capture by reference and run within this function, while the objects they use
    // still exist.
    const QList<std::function<void()>> steps = {
        [&] { populate(); },
        [&] { tree->expandAll(); },
        [&] { tree->setFilter(QStringLiteral("width")); },
        [&] { tree->addProperty(QStringLiteral("Geometry"), &other, QStringLiteral("width"), QStringLiteral("w2")); },
        [&] { model->hideProperty(QStringLiteral("Geometry"), &sample); model->reset(); },
        [&] { tree->setShowHidden(true); },
        [&] { tree->setFilter(QStringLiteral("r*")); },
        [&] { model->removeProperties(QStringLiteral("Geometry/Size"), &sample); },
        [&] { tree->setFilter(QString()); },
        [&] { filter->sort(0, Qt::DescendingOrder); },
        [&] { filter->setFilterFixedString(QStringLiteral("nothing")); },
        [&] { tree->search(QStringLiteral("w")); },
        [&] { tree->clear(); },
        [&] { populate(); },
    };
    for (int i = 0; i < steps.size(); ++i) {
        // This pass also makes the filter remember its parents, so that the check after the step
        // can reveal ones that have gone stale.
        QVERIFY2(parentsAgree(filter), qPrintable(QStringLiteral("before step %1").arg(i)));
        steps[i]();
        QVERIFY2(parentsAgree(filter), qPrintable(QStringLiteral("after step %1").arg(i)));
    }

    // A source destroyed under the filter takes every row with it, announced or not.
    QPropertyViewFilter standalone(nullptr);
    auto* source = new QPropertyViewModel;
    source->addProperty(QStringLiteral("Group/Inner"), &sample, QStringLiteral("width"));
    standalone.setSourceModel(source);
    QVERIFY(parentsAgree(&standalone));
    delete source;
    QCOMPARE(standalone.rowCount(), 0);
    // A second source on the same filter: nothing remembered from the destroyed one may be used
    // for the new rows.
    auto* next = new QPropertyViewModel;
    next->addProperty(QStringLiteral("Other"), &sample, QStringLiteral("ratio"));
    standalone.setSourceModel(next);
    QVERIFY(parentsAgree(&standalone));
    delete next;
}

QTEST_MAIN(tst_PropertyViewFilter)
#include "tst_propertyviewfilter.moc"

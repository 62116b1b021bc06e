// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_PROPERTYVIEW_PROPERTYVIEWFIXTURE_H
#define TESTS_PROPERTYVIEW_PROPERTYVIEWFIXTURE_H

#include <PlivUiFoundation/PropertyView/QPropertyViewFilter.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewTree.h>

#include "common/TagType.h"

#include <QtCore/QObject>
#include <QtGui/QColor>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <cstdio>
#include <iostream>
#include <unistd.h>

// One property of each kind the view handles on its own or through the built-in types.
class Sample : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool locked READ isLocked)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(double ratio READ ratio WRITE setRatio)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(Sides sides READ sides WRITE setSides)
    Q_PROPERTY(Tag tag READ tag WRITE setTag)

public:
    // Nested in Sample, so these are Sample::Shape and Sample::Circle, distinct from any classes
    // of those names at namespace scope.
    enum Shape {
        Circle,
        Square,
        Triangle
    };
    Q_ENUM(Shape)
    enum Side {
        // Powers of two, so that Sides can hold several at once: Left | Top is 5.
        Left = 1,
        Right = 2,
        Top = 4
    };
    Q_DECLARE_FLAGS(Sides, Side)
    Q_FLAG(Sides)

    explicit Sample(QObject* parent = nullptr)
        : QObject(parent) {}

    // The property has no WRITE accessor, so setProperty() cannot change it.
    bool isLocked() const { return true; }
    bool isVisible() const { return m_visible; }
    // Like the other setters here, this only stores the value; no property of Sample has a NOTIFY
    // signal to announce a change.
    void setVisible(bool v) { m_visible = v; }
    int width() const { return m_width; }
    void setWidth(int w) { m_width = w; }
    double ratio() const { return m_ratio; }
    void setRatio(double r) { m_ratio = r; }
    QString label() const { return m_label; }
    void setLabel(const QString& l) { m_label = l; }
    QColor color() const { return m_color; }
    void setColor(const QColor& c) { m_color = c; }
    Shape shape() const { return m_shape; }
    void setShape(Shape s) { m_shape = s; }
    Sides sides() const { return m_sides; }
    void setSides(Sides s) { m_sides = s; }
    Tag tag() const { return m_tag; }
    void setTag(const Tag& t) { m_tag = t; }

private:
    bool m_visible = true;
    int m_width = 42;
    double m_ratio = 1.5;
    QString m_label = QStringLiteral("hello");
    QColor m_color = QColor(0, 255, 0);
    Shape m_shape = Square;
    Sides m_sides = Left;
    Tag m_tag{QStringLiteral("t1")};
};

inline void registerSampleTypes()
{
    registerTagType();
}

// A shown tree with its proxy checked by QAbstractItemModelTester for its whole life.
struct ShownTree
{
    // The members are built before this body runs, so both testers are already attached when the
    // tree is shown. A timeout only warns and the test goes on.
    ShownTree()
    {
        tree.resize(400, 300);
        tree.show();
        if (!QTest::qWaitForWindowExposed(&tree))
            qWarning("tree not exposed");
    }
    // Must stay declared before the testers: their initialisers use it, and reverse destruction
    // removes them first.
    QPropertyViewTree tree;
    QAbstractItemModelTester modelTester{tree.propertyModel()};
    QAbstractItemModelTester proxyTester{tree.filterModel()};

    QModelIndex proxyIndex(QPropertyViewItem* item, int column)
    {
        QPropertyViewModel* model = tree.propertyModel();
        return tree.filterModel()->mapFromSource(model->indexFromItem(item, column));
    }
    QPoint cellCenter(QPropertyViewItem* item, int column)
    {
        const QModelIndex index = proxyIndex(item, column);
        // Scroll first, because visualRect() depends on the scroll position. The result is in
        // viewport coordinates, as contextMenuAt() expects.
        tree.scrollTo(index);
        return tree.visualRect(index).center();
    }
    QModelIndex proxyRow(int row, const QModelIndex& parent = QModelIndex(), int column = 0)
    {
        return tree.filterModel()->index(row, column, parent);
    }
};

// Takes pos in viewport coordinates. sendEvent() delivers synchronously and does not take
// ownership, so the event can live on the stack.
inline void contextMenuAt(QPropertyViewTree& tree, const QPoint& pos)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(tree.viewport(), &event);
}

// Stays at its defaults, not shown and with empty lists, when no menu popped up.
struct MenuRun
{
    bool shown = false;
    QStringList texts;   // separators as "-"
    QList<bool> enabled; // one per entry of texts
};

// Opens the context menu at pos, lists it and triggers the entry named trigger (if any).
inline MenuRun runMenu(QPropertyViewTree& tree, const QPoint& pos, const QString& trigger = QString())
{
    MenuRun run;
    // Context object for the timer: if the call is still pending on return, destroying guard
    // cancels it before run, captured by reference, goes away.
    QObject guard;
    // Queued before the menu opens, since a menu run with exec() blocks in its own event loop and
    // only a timer firing there can reach it.
    QTimer::singleShot(0, &guard, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        run.shown = true;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            run.texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            run.enabled << action->isEnabled();
            // Needs the exact action text; if several entries match, the last one is chosen.
            if (!trigger.isEmpty() && action->text() == trigger)
                chosen = action;
        }
        // Triggered only after the loop, so the listing is complete before the action has any
        // effect.
        if (chosen)
            chosen->trigger();
        // Ends a blocking menu's event loop so that contextMenuAt() can return.
        menu->close();
    });
    contextMenuAt(tree, pos);
    // Lets the timer fire if no menu loop has already run it.
    QCoreApplication::processEvents();
    return run;
}

// Collects what is written to the standard error stream while it lives.
class StderrCapture
{
public:
    StderrCapture()
    {
        // Flush first, so text buffered earlier goes to the old target and not into the capture.
        std::cerr.flush();
        std::fflush(stderr);
        // Keeps a duplicate of the original descriptor for restore() to put back.
        saved = ::dup(2);
        file = std::tmpfile();
        ::dup2(::fileno(file), 2);
    }
    ~StderrCapture()
    {
        // Descriptor 2 is put back before the file closes; this does nothing if text() already did
        // so.
        restore();
        std::fclose(file);
    }
    // Ends the capture: later output goes to the original stream, and a second call returns the
    // same text.
    QString text()
    {
        restore();
        // Descriptor 2 shared this file's offset, so reading would otherwise start at the end of
        // the captured output.
        std::rewind(file);
        QByteArray bytes;
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, int(n));
        // Decoded only once all chunks are joined, so a UTF-8 character split at the 4096-byte
        // boundary stays whole.
        return QString::fromUtf8(bytes);
    }

private:
    void restore()
    {
        if (saved < 0)
            return;
        // Flush while descriptor 2 still points at the file, or the buffered tail would miss the
        // capture.
        std::cerr.flush();
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        // Marks the stream as restored, making further calls return early.
        saved = -1;
    }
    int saved = -1;
    std::FILE* file = nullptr;
};

#endif // TESTS_PROPERTYVIEW_PROPERTYVIEWFIXTURE_H

// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_ROBUSTNESS_ROBUSTNESSOBJECTS_H
#define TESTS_ROBUSTNESS_ROBUSTNESSOBJECTS_H

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtGui/QColor>
#include <QtGui/QFont>

// An object a host would show: one property of each kind the view edits differently.
class Shape : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int width MEMBER m_width NOTIFY changed)
    Q_PROPERTY(double scale MEMBER m_scale NOTIFY changed)
    Q_PROPERTY(QString label MEMBER m_label NOTIFY changed)
    Q_PROPERTY(bool filled MEMBER m_filled NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(QPoint origin MEMBER m_origin NOTIFY changed)
    Q_PROPERTY(Kind kind MEMBER m_kind NOTIFY changed)
    Q_PROPERTY(int area READ area)

public:
    // A fixed underlying type: the random steps write any number to it, as a host may.
    enum Kind : int {
        Line,
        Arc,
        Spline
    };
    Q_ENUM(Kind)

    int area() const { return m_width * 2; }

signals:
    void changed();

private:
    int m_width = 10;
    double m_scale = 1.5;
    QString m_label = QStringLiteral("shape");
    bool m_filled = false;
    QColor m_color = Qt::red;
    QPoint m_origin;
    Kind m_kind = Arc;
};

// A shape with values the view can show as field rows and flag rows.
class FieldShape : public Shape
{
    Q_OBJECT
    Q_PROPERTY(QRectF bounds MEMBER m_bounds NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY changed)
    Q_PROPERTY(Ends ends READ ends WRITE setEnds NOTIFY changed)

public:
    enum End {
        Plain = 0,
        Start = 1,
        Finish = 2,
        Both = Start | Finish,
        Arrow = 4
    };
    Q_DECLARE_FLAGS(Ends, End)
    Q_FLAG(Ends)

    Ends ends() const { return m_ends; }
    void setEnds(Ends ends)
    {
        m_ends = ends;
        emit changed();
    }

private:
    QRectF m_bounds{0, 0, 10, 5};
    QFont m_font{QStringLiteral("Sans"), 9};
    Ends m_ends = Start;
};

#endif // TESTS_ROBUSTNESS_ROBUSTNESSOBJECTS_H

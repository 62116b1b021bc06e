// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_ROBUSTNESS_ROBUSTNESSOBJECTS_H
#define TESTS_ROBUSTNESS_ROBUSTNESSOBJECTS_H

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtGui/QColor>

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

#endif // TESTS_ROBUSTNESS_ROBUSTNESSOBJECTS_H
